/*
 * Sends the game to the background and back, and checks which reminders the fake notifier holds in
 * between. Pausing schedules them, and resuming, starting or restarting clears them. The last test
 * leaves reminders aside and checks at which level and on which devices the notification
 * permission is asked for.
 */
#include "core/items/CurrencyType.h"
#include "support/WithHive.h"
#include "support/WithWorld.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class NotificationManagerTest : public WithWorld<WithHive<>> {
protected:
    // Goes to the background and back. Gives each reminder's title, and the seconds it had to wait.
    std::vector<std::pair<std::string, double>> Reminders() {
        // The list has to be read while the game is paused, as resuming empties it.
        engine.SetPaused(true);
        std::vector<std::pair<std::string, double>> reminders;
        for (const Notifier::Notification& pending : device.notifier.pending) {
            EXPECT_EQ(pending.channel, device.notifier.channels.at(0).id);
            // Measured on the device's clock, since that is the one a notification is delivered
            // by.
            reminders.emplace_back(pending.title, TotalSeconds(pending.deliveryTime - device.clock.UtcNow()));
        }
        engine.SetPaused(false);
        EXPECT_THAT(device.notifier.pending, IsEmpty());
        return reminders;
    }

    // Due after a day and expected on each trip to the background, even with nothing else going
    // on.
    const std::pair<std::string, double> news{"Breaking Bee News!", 86'400};
};

TEST_F(NotificationManagerTest, EachReminderIsDueOnTheDevicesClockWhenTheLastOfItsKindIsReady) {
    // The two durations sit on either side of a limit: a trip of 300 seconds brings no reminder,
    // one of 301 does.
    AddData("ExpeditionData", R"({"ID": "STORY_HILL", "ExpeditionTime": 300, "BeePower": 50},
                                 {"ID": "STORY_MEADOW", "ExpeditionTime": 301, "BeePower": 50})");
    Launch();
    // Puts the game's clock three days ahead of the device's. A delivery time taken from the
    // game's clock would show up as 72 hours too much.
    Services().timeManager.CheatTime(72h);
    AdoptExplorers();
    OpenMeadow();
    Expeditions().AddCampaign("C002");
    SendOut("STORY_HILL", Explorers(1));
    EXPECT_THAT(Reminders(), ElementsAre(news));

    SendOut("STORY_MEADOW", Explorers(1, 2));
    UnlockAndVisitHive();
    Hive().GiveHoneyBundle();
    Services().inventory.RemoveAmount(CurrencyType::Energy, 3);
    // With both expeditions out, the reminder waits for the longer one. Three missing energy take
    // 360 seconds, or 120 each.
    EXPECT_THAT(Reminders(), ElementsAre(Pair("Expeditions Complete!", 301), news,
                                         Pair("New Bundles Ready!", 3600), Pair("Energy Replenished", 360)));
    // The seeds are ready later than the honey, so the bundle reminder moves from 3600 to 7200
    // seconds.
    Hive().GiveSeedsBundle();
    EXPECT_THAT(Reminders(), testing::Contains(Pair("New Bundles Ready!", 7200)));
}

TEST_F(NotificationManagerTest, AStartOrARestartCancelsThemAndTheNextTripSchedulesOneSet) {
    device.notifier.Schedule({.title = "From the last run"});
    Launch();
    EXPECT_THAT(device.notifier.pending, IsEmpty());

    engine.SetPaused(true);
    // Restarts while paused, when the reminders are already scheduled. Left in place, they would
    // come a second time on the next trip.
    Restart();
    EXPECT_THAT(device.notifier.pending, IsEmpty());
    engine.SetPaused(false);
    EXPECT_THAT(Reminders(), ElementsAre(news));
}

struct PermissionCase {
    int sdkLevel;
    int savedLevel;
    int levelsGained;
    bool isAsked;
};

class NotificationPermissionTest : public GameTest, public testing::WithParamInterface<PermissionCase> {};

TEST_P(NotificationPermissionTest, IsAskedForOnReachingLevelSevenAfterAStartAndAfterARestart) {
    const auto [sdkLevel, savedLevel, levelsGained, isAsked] = GetParam();
    device.system.sdkLevel = sdkLevel;
    // The second pass writes the save again and restarts, so the question must also come in a game
    // that has asked before.
    for (const bool isRestart : {false, true}) {
        WriteSave(SaveWith(savedLevel));
        isRestart ? Restart() : Launch();
        EXPECT_THAT(device.system.permissions, IsEmpty());
        Services().inventory.AddAmount(CurrencyType::XP, 10 * levelsGained);
        EXPECT_EQ(device.system.HasPermission(PlatformPermissionManager::NOTIFICATIONS_PERMISSION), isAsked);
        // Takes the permission back, or the second pass would start with it granted.
        device.system.permissions.clear();
    }
}

// Only the step from 6 to 7 on SDK level 33 asks. Reaching 6 is too early, starting at 7 is too
// late, and level 32 does not ask.
INSTANTIATE_TEST_SUITE_P(Devices, NotificationPermissionTest,
                         testing::Values(PermissionCase{33, 6, 1, true}, PermissionCase{33, 5, 1, false},
                                         PermissionCase{33, 7, 1, false}, PermissionCase{32, 6, 1, false}));

}  // namespace
}  // namespace Quillmere
