/*
 * Decides when a tutorial step is done. Each goal is called as its step begins: it either
 * completes the step at once, because the game is already where it should be, or subscribes
 * through Tutorial::Listen until the step ends. Counting goals raise the step's progress and move
 * on at its target, while the others call ProcessStepComplete directly. Since that call begins the
 * next goal before it returns, whatever must come before the next step has to run ahead of it.
 */
#include "story/tutorial/TutorialGoals.h"

#include "core/items/CurrencyType.h"
#include "core/items/Inventory.h"
#include "garden/grid/GardenManager.h"
#include "hive/bundles/HiveManager.h"
#include "hive/merge/MergeTableGridManager.h"
#include "hud/tools/view/ToolsHUDUISceneAssistant.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/scenes/SceneLoader.h"
#include "story/cutscenes/CutsceneManager.h"
#include "story/tutorial/TutorialManager.h"
#include "world/expeditions/ExpeditionManager.h"

namespace Quillmere::TutorialGoals {
namespace {

constexpr const char* FOG_MACHINE_ID = "SPECIAL_UNLOCKFOG_001";

// True once the target is reached.
bool CountOne(Tutorial& tutorial) {
    tutorial.IncrementCurrentStepProgress();
    return tutorial.IsCurrentStepComplete();
}

// CountOne is kept apart for goals that have something to do between reaching the target and
// moving on.
void Count(Tutorial& tutorial) {
    if (CountOne(tutorial)) tutorial.ProcessStepComplete();
}

void CountEach(Tutorial& tutorial, auto& event) {
    tutorial.Listen(event, [&tutorial] { Count(tutorial); });
}

// The listener takes the item's old amount and its new one.
void WatchItem(const TutorialServices& game, Tutorial& tutorial, std::string_view watchedID, auto listener) {
    tutorial.Listen(game.inventory.OnItemChanged,
                    [=](const std::string&, const std::string& itemID, int oldAmount, int newAmount) {
                        if (itemID == watchedID) listener(oldAmount, newAmount);
                    });
}

void CountNurtureReward(const TutorialServices& game, Tutorial& tutorial) {
    game.analyticsManager.LogEvent("CollectedNurtureReward");
    Count(tutorial);
}

// Tops the player up to requiredXP when the count is reached, unless they are already at the
// level. If requiredXP were 100 and the player held 80, 20 would be added; with 100 or more,
// nothing.
void CountTowardsLevel(const TutorialServices& game, Tutorial& tutorial, auto& event, int level,
                       int requiredXP) {
    tutorial.Listen(event, [=, &game, &tutorial] {
        if (!CountOne(tutorial)) return;
        const int missing = requiredXP - game.inventory.GetAmount(CurrencyType::XP);
        // Added before the step completes, so the next step begins with the experience in place.
        if (missing > 0 && game.milestoneManager.PlayerLevel() < level)
            game.inventory.AddAmount(CurrencyType::XP, missing);
        tutorial.ProcessStepComplete();
    });
}

void InAnyOf(const TutorialServices& game, Tutorial& tutorial, const std::vector<std::string>& sceneNames) {
    // Without this check, a player already in the scene would have to leave and come back for the
    // step to end.
    if (std::ranges::any_of(sceneNames, std::bind_front(&SceneLoader::IsSceneLoaded, &game.sceneLoader)))
        return tutorial.ProcessStepComplete();
    // The names are copied into the listener, because the callers pass a temporary vector.
    tutorial.Listen(game.sceneLoader.OnSceneChangeComplete,
                    [sceneNames, &tutorial](const std::string&, const std::string& newSceneName) {
                        if (std::ranges::count(sceneNames, newSceneName) > 0) tutorial.ProcessStepComplete();
                    });
}

// The unlocked merge table counts as well, so that a repaired hive stays covered whatever nectar
// is left.
bool IsRepairCovered(const TutorialServices& game) {
    return game.hiveManager.MergeTableUnlocked() ||
           game.inventory.HasAmount(CurrencyType::Nectar, TutorialManager::HIVE_UPGRADE_NECTAR_TARGET);
}

void IntroduceOverworld(const TutorialServices& game) {
    game.cutsceneManager.PlayCutscene("CUTSCENE_FOGMACHINE_OVERWORLDINTRO", true);
}

}  // namespace

void NurturesStarted(const TutorialServices& game, Tutorial& tutorial) {
    CountEach(tutorial, game.beeManager.OnNurtureStart);
}

void HarvestsStarted(const TutorialServices& game, Tutorial& tutorial) {
    CountEach(tutorial, game.beeManager.OnHarvestStart);
}

void HarvestsStartedForLevelFour(const TutorialServices& game, Tutorial& tutorial) {
    CountTowardsLevel(game, tutorial, game.beeManager.OnHarvestStart, 4,
                      TutorialManager::XP_REQUIRED_FOR_LEVEL_FOUR);
}

void NurturesStartedForLevelFive(const TutorialServices& game, Tutorial& tutorial) {
    CountTowardsLevel(game, tutorial, game.beeManager.OnNurtureStart, 5,
                      TutorialManager::XP_REQUIRED_FOR_LEVEL_FIVE);
}

// Takes any change of experience, downwards too, unlike ExperienceGained.
void ExperienceChanged(const TutorialServices& game, Tutorial& tutorial) {
    WatchItem(game, tutorial, CurrencyType::XP, [&](int, int) { CountNurtureReward(game, tutorial); });
}

void ExperienceGained(const TutorialServices& game, Tutorial& tutorial) {
    WatchItem(game, tutorial, CurrencyType::XP, [&](int oldAmount, int newAmount) {
        // An unchanged amount still counts: 5 to 5 does, 5 to 2 does not.
        if (newAmount >= oldAmount) CountNurtureReward(game, tutorial);
    });
}

void NectarCollected(const TutorialServices& game, Tutorial& tutorial) {
    WatchItem(game, tutorial, CurrencyType::Nectar, [&](int, int) { Count(tutorial); });
}

void SeedlingsPlanted(const TutorialServices& game, Tutorial& tutorial) {
    tutorial.Listen(game.gardenManager.OnFlowerCreated, [&game, &tutorial] {
        if (!CountOne(tutorial)) return;
        // The palette shuts through its own button, so that the button's close mark goes with it.
        if (game.sceneLoader.IsSceneLoaded(ToolsHUDUISceneAssistant::ITEM_PALETTE)) {
            // The cast gives null if the tools scene has no such assistant. The palette is then
            // left as it is and the step still completes.
            if (auto* tools = dynamic_cast<ToolsHUDUISceneAssistant*>(
                    game.sceneLoader.LoadedSceneAssistant("ToolsHUD")))
                tools->HandleSeedButtonTapped();
        }
        tutorial.ProcessStepComplete();
    });
}

// Progress mirrors the amount held, so spending nectar lowers it again, unlike a count of events.
void NectarHeld(const TutorialServices& game, Tutorial& tutorial) {
    const auto recount = [&] {
        tutorial.SetCurrentStepProgress(game.inventory.GetAmount(CurrencyType::Nectar));
        if (tutorial.IsCurrentStepComplete()) tutorial.ProcessStepComplete();
    };
    // Subscribed before the first recount on purpose. If that recount completes the step, this
    // listener goes with it; the other way round, it would be attached to the step that follows.
    // The lambda is copied in because the local one ends with this call.
    WatchItem(game, tutorial, CurrencyType::Nectar, [recount](int, int) { recount(); });
    recount();
}

void NectarHeldForRepair(const TutorialServices& game, Tutorial& tutorial) {
    IsRepairCovered(game) ? tutorial.ProcessStepComplete() : NectarHeld(game, tutorial);
}

void InGarden(const TutorialServices& game, Tutorial& tutorial) {
    InAnyOf(game, tutorial, {GARDEN_SCENE_NAME});
}

void InGardenUnlessRepairIsCovered(const TutorialServices& game, Tutorial& tutorial) {
    IsRepairCovered(game) ? tutorial.ProcessStepComplete() : InGarden(game, tutorial);
}

void InHive(const TutorialServices& game, Tutorial& tutorial) {
    InAnyOf(game, tutorial, {HIVE_SCENE_NAME, HIVE_WORKSHOP_SCENE_NAME});
}

void OnMap(const TutorialServices& game, Tutorial& tutorial) {
    InAnyOf(game, tutorial, {OVERWORLD_SCENE_NAME});
}

void HiveRepaired(const TutorialServices& game, Tutorial& tutorial) {
    if (game.hiveManager.MergeTableUnlocked()) return tutorial.ProcessStepComplete();
    // A drop to 0 is ignored, as only holding the upgrade ends the step.
    WatchItem(game, tutorial, MilestoneManager::STARTING_HIVE_UPGRADE_ID, [&](int, int newAmount) {
        if (newAmount > 0) tutorial.ProcessStepComplete();
    });
}

// A save does not say which of them has counted, so after a load either will do.
void BothCollectorsTapped(const TutorialServices& game, Tutorial& tutorial) {
    for (auto* onOpened : {&game.hiveManager.OnSeedBundleOpened, &game.hiveManager.OnHoneyBundleOpened}) {
        // Each listener has its own flag, so tapping one collector twice gives 1 of 2, and the
        // other is needed for the second.
        tutorial.Listen(*onOpened, [&tutorial, hasCounted = false]() mutable {
            if (!std::exchange(hasCounted, true)) Count(tutorial);
        });
    }
}

// Looks at the table once, when the step begins. If neither base honey nor base common seeds make
// up a full set, the step is passed over, so that the player is not left waiting for a merge.
// Otherwise any committed merge counts, whichever item it is of.
void ItemsMerged(const TutorialServices& game, Tutorial& tutorial) {
    const auto canMerge = [&](const char* itemID) {
        return game.mergeTableGridManager.GetCountForItemID(itemID) >= MergeTableGrid::MIN_MERGE_TILE_COUNT;
    };
    if (!canMerge(TutorialManager::BASE_HONEY_ITEMID) && !canMerge(TutorialManager::BASE_COMMON_SEED_ITEMID))
        return tutorial.ProcessStepComplete();
    CountEach(tutorial, game.mergeTableGridManager.OnMergeCommitted);
}

void FogMachineBuilt(const TutorialServices& game, Tutorial& tutorial) {
    // Asks what has been discovered and not what is held, so the step passes even if the machine
    // is no longer in the inventory.
    if (game.milestoneManager.DiscoveredItems().contains(FOG_MACHINE_ID)) {
        tutorial.ProcessStepComplete();
        return IntroduceOverworld(game);
    }
    WatchItem(game, tutorial, FOG_MACHINE_ID, [&](int, int newAmount) {
        if (newAmount <= 0) return;
        // The map step has begun by the time the panel is removed and the cutscene asked for.
        tutorial.ProcessStepComplete();
        if (game.sceneLoader.IsSceneLoaded(HIVE_CRAFTING_PANEL_SCENE_NAME))
            game.sceneLoader.RemoveSceneAsync(HIVE_CRAFTING_PANEL_SCENE_NAME);
        IntroduceOverworld(game);
    });
}

void ExpeditionStarted(const TutorialServices& game, Tutorial& tutorial) {
    // While the recipe is unused there is no machine to send out.
    if (game.inventory.HasAny(TutorialManager::FIRST_FOG_RESEARCH_RECIPE))
        return tutorial.ProcessStepComplete();
    tutorial.Listen(game.expeditionManager.OnExpeditionStarted, [&] { tutorial.ProcessStepComplete(); });
}

// The closing dialog is asked for only after the step has completed and its reward has been paid.
void OvergrowthCleared(const TutorialServices& game, Tutorial& tutorial) {
    tutorial.Listen(game.gardenManager.OnMineDestroyed, [&] {
        if (!CountOne(tutorial)) return;
        tutorial.ProcessStepComplete();
        game.tutorialManager.DisplayTutorialCompleteDialog();
    });
}

}  // namespace Quillmere::TutorialGoals
