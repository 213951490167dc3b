/*
 * Takes a won token from the confirming click to the map in two stages. Begin runs at once: it
 * picks the token, parks a dialog hold and sets flags on the overworld manager. HandOver then runs
 * over many frames, waiting, changing scene if needed and calling the manager. Whether the parked
 * hold has been taken tells it if the map accepted; if not, its guard undoes what Begin set.
 */
#include "world/overworld/OverworldHandOff.h"

#include "core/data/DataStore.h"
#include "core/lifecycle/GameCore.h"
#include "engine/base/Log.h"
#include "shell/camera/CameraController.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/SceneLoader.h"
#include "story/cutscenes/CutsceneManager.h"
#include "world/expeditions/Expedition.h"
#include "world/overworld/OverworldManager.h"
#include "world/overworld/view/OverworldSceneAssistant.h"

namespace Quillmere {
namespace {

constexpr std::string_view FOG_TOKEN = "UPGRADE_CLEARFOG";
constexpr std::string_view DISCOVERY_TOKEN = "DISCOVERY";

}  // namespace

OverworldHandOff::Token OverworldHandOff::FindToken(const Expedition& expedition) {
    if (!expedition.WasSuccessful()) return {};
    // Rewards are read in order and the first match of either kind ends the search, so a discovery
    // listed before a fog token wins. The texts may stand anywhere in the item's ID.
    for (const ItemAmount& reward : expedition.RewardItems()) {
        if (reward.ItemID.find(FOG_TOKEN) != std::string::npos) return {Kind::Fog, reward.ItemID};
        if (reward.ItemID.find(DISCOVERY_TOKEN) != std::string::npos) return {Kind::Discovery, reward.ItemID};
    }
    return {};
}

bool OverworldHandOff::Begin(const Expedition& expedition) {
    OverworldManager& overworld = _overworldManager;
    const Token token = FindToken(expedition);
    if (token.kind == Kind::None) {
        overworld.DiscoveryAnimationPlayingID.reset();
        return false;
    }
    // This has to come before HandOver starts, which counts the pending holds as its first step.
    overworld.KeepHandOffHold(_modalDialogManager.Hold());
    // Set before the map opens, so that it keeps the section fogged, or the place unknown, for its sequence.
    if (token.kind == Kind::Fog) {
        overworld.FogSectionTranstionPlayingID = token.itemID;
    } else {
        overworld.DiscoveryAnimationPlaying = true;
        overworld.DiscoveryAnimationPlayingID = expedition.LocationID();
    }
    const auto* story = _dataStore.ExpeditionStoryData().TryGet(expedition.ExpeditionID());
    // An expedition may have no story, or a story without a cutscene; either way the cutscene
    // flags stay as they are.
    if (story && !story->CutsceneData.CutsceneID.empty()) {
        overworld.DiscoverAnimationCutscene = true;
        overworld.DiscoverAnimationCutsceneExpeditionID = expedition.ExpeditionID();
    }
    // HandOver takes its arguments by value, so it does not need the expedition after this call.
    _gameCore.StartRoutine(HandOver(token, expedition.ExpeditionID(), expedition.LocationID()));
    return true;
}

Routine OverworldHandOff::HandOver(Token token, std::string expeditionID, std::string locationID) {
    OverworldManager& overworld = _overworldManager;
    // If one hold is pending now and none after the manager's call, 0 is less than 1 and the
    // hand-off counts as done.
    const int holdsBefore = overworld.PendingHandOffHolds();
    // Declared before the guard that refers to it, so it is still alive when the guard runs.
    bool isHandedOver = false;
    // Should the map not take the hold over, this gives it back, with the flags set for it.
    const Guard abandon(_sceneLoader.CurrentRun(), _log, [&overworld, &isHandedOver, &token] {
        if (isHandedOver) return;
        overworld.TakeHandOffHold().Release();
        if (token.kind == Kind::Fog) {
            overworld.FogSectionTranstionPlayingID = "";
        } else {
            overworld.DiscoveryAnimationPlaying = false;
            overworld.DiscoveryAnimationPlayingID.reset();
        }
        overworld.DiscoverAnimationCutscene = false;
        overworld.DiscoverAnimationCutsceneExpeditionID.reset();
    });

    co_await NextFrame();
    // A missing camera counts as ready, so its absence does not block the wait.
    co_await Until([this] {
        const CameraController* camera = _gameCore.MainCameraController();
        // A scene change under way, such as the way back from the story's cutscene, ends first.
        return !_cutsceneManager.IsCutscenePlaying() && (!camera || camera->HasAppliedSceneCameraSettings());
    });
    if (_sceneLoader.CurrentSceneName() != OverworldSceneAssistant::SCENE_NAME) {
        // Shared with the callback, so the result has a place to go even if this routine ends
        // first. An empty optional means no answer yet, which a plain bool could not tell from
        // failure.
        const auto arrived = std::make_shared<std::optional<bool>>();
        _sceneLoader.NavigateToSceneAsync(OverworldSceneAssistant::SCENE_NAME,
                                          [arrived](bool success) { *arrived = success; });
        co_await Until([arrived] { return arrived->has_value(); });
        // The cutscene flags are cleared once the trip ends, whatever its outcome.
        overworld.DiscoverAnimationCutscene = false;
        overworld.DiscoverAnimationCutsceneExpeditionID.reset();
        // The scene now showing decides, not the reported success. Leaving here keeps isHandedOver
        // false, so the guard returns the hold.
        if (_sceneLoader.CurrentSceneName() != OverworldSceneAssistant::SCENE_NAME) co_return;
    }
    // Fog is unlocked by the token's item ID, whereas a discovery goes by the expedition's
    // location.
    co_await (token.kind == Kind::Fog
                  ? overworld.UnlockFogSectionAsync(token.itemID, expeditionID)
                  : overworld.SetDiscoverLocationForAnimationAsync(expeditionID, locationID));
    // The map's sequence takes the hold as the manager's event reaches it.
    isHandedOver = overworld.PendingHandOffHolds() < holdsBefore;
}

}  // namespace Quillmere
