/*
 * Puts saves with dated energy timers through a launch, then lets time pass in a running game, to
 * pin down how much energy comes back. The saves take effect through WriteSave and Restart, after
 * a first Launch. Both tests then compare the held amount and the state of the timer.
 */
#include "support/GameTest.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;

struct Energy : GameTest {
    PlayerSaveData SaveWithTimer(int level, int energy, TimeSpan startedAgo, double duration = 120,
                                 bool repeats = true) {
        PlayerSaveData save = SaveWith(level, {{"ITEM_ENERGY", energy}});
        save.EnergyManagerSaveData.TimerData = {{device.clock.UtcNow() - startedAgo}, duration, repeats};
        return save;
    }
};

TEST_F(Energy, WhatASavedTimerPaysAtLaunch) {
    struct Case {
        const char* what;
        PlayerSaveData save;
        int energy;
    };
    // 370 s hold three whole periods of 120 s. Level 10 gets 1 for a period, 50 + 3 = 53, while
    // level 9 gets 4, 50 + 12 = 62.
    const Case cases[] = {
        {"rapid below level 10", SaveWithTimer(9, 50, 370s), 62},
        {"plain from level 10", SaveWithTimer(10, 50, 370s), 53},
        {"never past the cap", SaveWithTimer(4, 95, 370s), 100},
        {"countless periods", SaveWithTimer(4, 1, std::chrono::years(2000), 0.001), 100},
        {"a timer that does not repeat is replaced", SaveWithTimer(4, 50, 370s, 120, false), 50},
        {"so is one without a duration", SaveWithTimer(4, 50, 370s, 0), 50},
    };
    Launch();
    for (const Case& each : cases) {
        WriteSave(each.save);
        Restart();
        EXPECT_EQ(Held("ITEM_ENERGY"), each.energy) << each.what;
        const Timer* timer = Services().energyManager.Timer();
        // Both sides must agree: a repeating 120 s timer runs while energy is below 100, and at
        // 100 there is no such timer.
        EXPECT_EQ(timer && timer->IsRepeating() && timer->Duration() == 120, each.energy < 100) << each.what;
    }
}

TEST_F(Energy, RegeneratesOnlyBelowTheCapAndRapidlyOnlyAfterAReturn) {
    Launch();
    Inventory& inventory = Services().inventory;
    inventory.AddAmount("ITEM_MAXENERGY", 50);
    EXPECT_FALSE(Services().energyManager.Timer());

    inventory.RemoveAmount("ITEM_ENERGY", 10);
    Skip(120s);
    EXPECT_EQ(Held("ITEM_ENERGY"), 91);

    engine.SetPaused(true);
    engine.SetPaused(false);
    // Three plain periods would lead from 91 to no more than 94, so reaching 100 takes the rapid
    // rate after the return.
    Skip(240s);
    Skip(120s);
    EXPECT_EQ(Held("ITEM_ENERGY"), 100);

    inventory.AddAmount("ITEM_ENERGY", 50);
    EXPECT_FALSE(Services().energyManager.GetSaveData().TimerData);
}

}  // namespace
}  // namespace Quillmere
