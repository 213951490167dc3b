/*
 * Fills a dialog about one friend and turns its two buttons into a single answer. BuildDialog has
 * to come first, since it sets the target ID and the callback. Both button handlers pass through
 * TakeAnswer, so only one of them goes on. Continue answers at once, while a visit answers after
 * the overworld has been opened if necessary and the camera sent to the friend's home.
 */
#include "world/friends/view/ForestFriendModalDialogView.h"

#include "core/data/DataStore.h"
#include "core/lifecycle/GameCore.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "shell/assets/AssetLoader.h"
#include "shell/camera/CameraController.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/scenes/SceneLoader.h"
#include "world/overworld/view/OverworldLocationView.h"
#include "world/overworld/view/OverworldView.h"

namespace Quillmere {

void ForestFriendModalDialogView::Init(AssetLoader& assetLoader, const DataStore& dataStore,
                                       HapticFeedbackManager& hapticFeedbackManager, SceneLoader& sceneLoader,
                                       GameCore& gameCore) {
    _assetLoader = &assetLoader;
    _dataStore = &dataStore;
    _hapticFeedbackManager = &hapticFeedbackManager;
    _sceneLoader = &sceneLoader;
    _gameCore = &gameCore;
}

void ForestFriendModalDialogView::ReadFields(Fields& fields) {
    fields.Require("noteText", _noteText);
    fields.Require("forestFriendImage", _forestFriendImage);
    fields.Require("titleText", _forestFriendText);
    fields.Require("continueButton", _continueButton);
    fields.Require("visitFriendButton", _visitFriendButton);
    fields.Require("visitFriendButtonText", _forestFriendButtonText);
}

void ForestFriendModalDialogView::OnCreate() {
    Listen(_continueButton->OnClick, &ForestFriendModalDialogView::HandleButtonClicked);
    Listen(_visitFriendButton->OnClick, &ForestFriendModalDialogView::HandleForestFriendVisitButtonClick);
}

void ForestFriendModalDialogView::BuildDialog(const ModalDialog& modalDialog,
                                              ModalDialogButtonCallback callback) {
    _targetID = modalDialog.TargetID.value_or("");
    _forestFriendText->SetText(modalDialog.TitleKey);
    _noteText->SetText(modalDialog.BodyKey);
    _forestFriendData = _dataStore->ForestFriendData().TryGet(_targetID);
    // Thrown before the callback is stored, so a dialog for an unknown friend never gets one.
    if (!_forestFriendData) throw InvalidOperationError("Cannot find " + _targetID + " data.");
    _forestFriendButtonText->SetText("Visit " + _forestFriendData->Name);
    // The portrait arrives through a callback and may appear after the texts. Without an image
    // path of its own, the dialog uses the friend's ID to find the icon.
    _assetLoader->LoadForestFriendIconSpriteAsync(
        modalDialog.ImagePath.value_or(_targetID),
        Bind([this](const Sprite* sprite) { _forestFriendImage->SetSprite(sprite); }));
    _callback = std::move(callback);
}

bool ForestFriendModalDialogView::TakeAnswer() {
    // The exchange returns the old flag, so the first caller gets true and later ones false, even
    // if a second click is already under way when the buttons are disabled.
    if (std::exchange(_isAnswered, true)) return false;
    _continueButton->SetInteractable(false);
    _visitFriendButton->SetInteractable(false);
    return true;
}

void ForestFriendModalDialogView::HandleButtonClicked() {
    if (!TakeAnswer()) return;
    _hapticFeedbackManager->PlayHapticPatternPreset(HapticPreset::MediumImpact);
    Answer(true);
}

void ForestFriendModalDialogView::HandleForestFriendVisitButtonClick() {
    if (!TakeAnswer()) return;
    if (_sceneLoader->IsSceneLoaded(OVERWORLD_SCENE_NAME)) {
        StartRoutine(PanToFriendsHome());
        return;
    }
    // The callback ignores its result and always starts the pan, which copes with a map that
    // cannot be found.
    _sceneLoader->NavigateToSceneAsync(OVERWORLD_SCENE_NAME,
                                       Bind([this](bool) { StartRoutine(PanToFriendsHome()); }));
}

Routine ForestFriendModalDialogView::PanToFriendsHome() {
    co_await NextFrame();
    const OverworldView* map = GetEngine().Scenes().Find<OverworldView>();
    if (map && map->IsOverworldLocationViewRegistered(_targetID)) {
        co_await NextFrame();
        // The map is looked up again because the pointer from before the wait may no longer be
        // valid a frame later.
        map = GetEngine().Scenes().Find<OverworldView>();
    }
    if (map && map->IsOverworldLocationViewRegistered(_targetID)) {
        const glm::vec2 home = map->GetOverworldLocationView(_targetID).GetNode().Position();
        if (CameraController* camera = _gameCore->MainCameraController()) camera->PanToPoint(home);
    }
    // Reached even without a map, a registered location or a camera. TakeAnswer has already
    // disabled both buttons, so no further press could answer the dialog.
    Answer(true);
}

}  // namespace Quillmere
