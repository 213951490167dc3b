/*
 * Slides two bars in and out by animating their anchors, and holds one HUD guard for each running
 * moment. OnCreate records the shown anchors and tucks the bars away. Once the game has loaded,
 * HandleGameLoaded ties pairs of start and end events to ShowBars and EndMoment.
 */
#include "hud/letterbox/view/LetterboxingViewManager.h"

#include "core/lifecycle/GameCore.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "garden/grid/GardenManager.h"
#include "shell/camera/CameraController.h"
#include "shell/scenes/HudManager.h"
#include "world/overworld/OverworldManager.h"

namespace Quillmere {
namespace {

// Just past the edge, so that no sliver of the top bar stays on screen.
constexpr float TOP_BAR_HIDDEN_ANCHOR = 1.01f;

}  // namespace

void LetterboxingViewManager::ShowBars() {
    _hudHides.push_back(_hudManager->HideScoped(true));
    // A slide still under way would fight the new one over the same anchors.
    KillTweens(*_barTopScreen);
    KillTweens(*_barBottomScreen);
    Play(AnchorMinTo(*_barTopScreen, _barTopScreenAnchorMin, BAR_ANIMATION_TIME));
    Play(AnchorMaxTo(*_barBottomScreen, _barBottomScreenAnchorMax, BAR_ANIMATION_TIME));
}

void LetterboxingViewManager::HideBars(float duration, bool unhideHud) {
    if (unhideHud) {
        // With no moment open there is no guard to give back, and the bars are left alone too.
        // With two open, the pop below leaves one guard, which still holds the HUD hidden.
        if (_hudHides.empty()) return;
        _hudHides.pop_back();
    }
    KillTweens(*_barTopScreen);
    KillTweens(*_barBottomScreen);
    // Just the heights change: the top bar's lower edge goes up to 1.01 and the bottom bar's upper
    // edge down to 0, while x keeps its recorded value.
    const glm::vec2 topHidden{_barTopScreenAnchorMin.x, TOP_BAR_HIDDEN_ANCHOR};
    const glm::vec2 bottomHidden{_barBottomScreenAnchorMax.x, 0};
    if (duration <= 0) {
        _barTopScreen->SetAnchorMin(topHidden);
        _barBottomScreen->SetAnchorMax(bottomHidden);
        return;
    }
    Play(AnchorMinTo(*_barTopScreen, topHidden, duration));
    Play(AnchorMaxTo(*_barBottomScreen, bottomHidden, duration));
}

void LetterboxingViewManager::ReadFields(Fields& fields) {
    fields.Require("barTopScreen", _barTopScreen);
    fields.Require("barBottomScreen", _barBottomScreen);
}

void LetterboxingViewManager::OnCreate() {
    // These must be read before HideBars moves the anchors, or ShowBars would slide to the hidden
    // position.
    _barTopScreenAnchorMin = _barTopScreen->AnchorMin();
    _barBottomScreenAnchorMax = _barBottomScreen->AnchorMax();
    // Passing true would return early on the empty guard list and leave the bars where they stand.
    HideBars(0, false);
}

void LetterboxingViewManager::Start() {
    _gameCore->AddLoadListener(Bind(&LetterboxingViewManager::HandleGameLoaded));
}

void LetterboxingViewManager::HandleGameLoaded() {
    Listen(_gardenManager->OnFlowerDiscovered, [this] { ShowBars(); });
    Listen(_gardenManager->OnFlowerDiscoveredAnimationComplete, [this] { EndMoment(); });
    Listen(_overworldManager->FogUnlockAnimationStarted, [this] { ShowBars(); });
    Listen(_overworldManager->FogUnlockAnimationFinished, [this] { EndMoment(); });
    Listen(_overworldManager->OnDiscoverLocationAnimationStarted, [this] { ShowBars(); });
    Listen(_overworldManager->OnDiscoverLocationAnimationEnded, [this] { EndMoment(); });
    // There may be no main camera, and then panning brings no bars.
    if (CameraController* camera = _gameCore->MainCameraController()) {
        Listen(camera->OnPanningStarted, [this] { ShowBars(); });
        Listen(camera->OnPanningFinished, [this] { EndMoment(); });
    }
}

}  // namespace Quillmere
