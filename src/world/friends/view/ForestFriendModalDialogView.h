#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/assets/AssetLoader.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/dialogs/ModalDialogView.h"

namespace Quillmere {

class DataStore;
class GameCore;
class SceneLoader;
struct ForestFriendData;

// A friend's visit: portrait, note, and either "Continue" or a trip to the friend's home on the map. Closing
// it either way pays the visit's gift.
class ForestFriendModalDialogView final : public ModalDialogView {
public:
    void Init(AssetLoader& assetLoader, const DataStore& dataStore,
              HapticFeedbackManager& hapticFeedbackManager, SceneLoader& sceneLoader, GameCore& gameCore);

    void BuildDialog(const ModalDialog& modalDialog, ModalDialogButtonCallback callback) override;
    void HandleButtonClicked();
    void HandleForestFriendVisitButtonClick();

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    // Only the first press counts: the dialog is on its way out.
    bool TakeAnswer();
    Routine PanToFriendsHome();

    AssetLoader* _assetLoader = nullptr;
    const DataStore* _dataStore = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    GameCore* _gameCore = nullptr;

    Handle<Text> _noteText;
    Handle<Image> _forestFriendImage;
    Handle<Text> _forestFriendText;
    Handle<Button> _continueButton;
    Handle<Button> _visitFriendButton;
    Handle<Text> _forestFriendButtonText;
    const ForestFriendData* _forestFriendData = nullptr;
    std::string _targetID;
    bool _isAnswered = false;
};

}  // namespace Quillmere
