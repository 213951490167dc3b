/*
 * Shows a friend's profile with its texts, hearts and errands, and closes it once a request is
 * completed. SetupPanel only notes the friend's ID and registers Setup as a load listener; Setup
 * does the filling. Destroying the panel raises OnPanelClose, through which the panel button
 * learns that the profile has gone. The scene assistant adds an input blocker after the opening
 * sequence, and the installer provides the factory for the errand rows.
 */
#include "world/friends/view/ForestFriendProfilePanel.h"

#include "core/data/DataStore.h"
#include "core/lifecycle/GameCore.h"
#include "shell/scenes/SceneLoader.h"
#include "world/friends/ForestFriendManager.h"

namespace Quillmere {

void ForestFriendProfilePanel::Init(ForestFriendManager& forestFriendManager, const DataStore& dataStore,
                                    GameCore& gameCore,
                                    ForestFriendRequestElement::Factory& requestElementFactory,
                                    SceneLoader& sceneLoader) {
    _forestFriendManager = &forestFriendManager;
    _dataStore = &dataStore;
    _gameCore = &gameCore;
    _requestElementFactory = &requestElementFactory;
    _sceneLoader = &sceneLoader;
}

void ForestFriendProfilePanel::ReadFields(Fields& fields) {
    fields.Require("nameText", _forestFriendNameText);
    fields.Require("levelText", _forestFriendLevelText);
    fields.Require("descriptionText", _forestFriendDescriptionText);
    fields.Require("requestsHolder", _requestsHolder);
    fields.Require("activeRequestsHolder", _activeRequestsHolder);
    fields.Require("hearts", _forestFriendHeartList);
    fields.Require("sceneAssistant", _uiSceneAssistant);
}

void ForestFriendProfilePanel::SetupPanel(ForestFriend& forestFriend) {
    // Keeps the ID rather than the reference, and Setup looks the friend up again when it runs.
    _forestFriendID = forestFriend.EntityID();
    _gameCore->AddLoadListener(Bind(&ForestFriendProfilePanel::Setup));
}

void ForestFriendProfilePanel::Setup() {
    if (_sceneLoader->IsSceneLoaded(INVENTORY_MENU_SCENE_NAME))
        _sceneLoader->RemoveSceneAsync(INVENTORY_MENU_SCENE_NAME);
    const ForestFriend& forestFriend = _forestFriendManager->GetForestFriend(_forestFriendID);
    const ForestFriendData& data = _dataStore->ForestFriendData().Get(forestFriend.EntityID());
    const FriendshipLevelData& level = forestFriend.LevelData();
    _forestFriendNameText->SetText(data.Name);
    _forestFriendLevelText->SetText(level.RelationshipTitle);
    _forestFriendDescriptionText->SetText(data.Description);
    SetupHeartsHolder(level);
    SetupRequestHolder();
    // Both arguments are ignored, so a completed request closes the profile whichever friend it
    // belongs to.
    Listen(_forestFriendManager->OnForestFriendRequestCompleted,
           [this](const std::string&, const std::string&) { CloseRequested(); });
}

void ForestFriendProfilePanel::SetupHeartsHolder(const FriendshipLevelData& levelData) {
    const ForestFriend& forestFriend = _forestFriendManager->GetForestFriend(_forestFriendID);
    const int level = forestFriend.FriendshipLevel();
    for (int i = 0; i < static_cast<int>(_forestFriendHeartList.size()); ++i) {
        ForestFriendHeart& heart = *_forestFriendHeartList[i];
        if (i < level) {
            heart.SetScale(1);
        } else if (i == level) {
            const float fill = static_cast<float>(forestFriend.FriendshipPoints()) /
                               static_cast<float>(levelData.TargetPoints);
            heart.SetScale(std::clamp(fill, LEAST_HEART, MOST_HEART));
        } else {
            heart.SetScale(0);
        }
    }
}

void ForestFriendProfilePanel::SetupRequestHolder() {
    // Old rows go first, so filling the list again does not show errands twice.
    _requestsHolder->DestroyAllChildren();
    const ForestFriend& forestFriend = _forestFriendManager->GetForestFriend(_forestFriendID);
    const auto& errands = forestFriend.ActiveRequests();
    _activeRequestsHolder->SetActive(!errands.empty());
    for (const ForestFriendRequest& errand : errands) {
        ForestFriendRequestElement& row = _requestElementFactory->Create(
            _forestFriendManager->GetGeneratedRequestTextForItemType(errand.RequestID), errand.RequestID,
            errand.IsStoryLineRequest, forestFriend.EntityID());
        row.GetNode().SetParent(*_requestsHolder);
    }
}

void ForestFriendProfilePanel::CloseRequested() {
    // Only the first call closes the panel; further completed requests find the flag set and
    // return.
    if (std::exchange(_isClosing, true)) return;
    GetNode().Destroy();
    _uiSceneAssistant->RequestClose();
}

void ForestFriendProfilePanel::OnDestroy() {
    // Raised here rather than in CloseRequested, so listeners also hear of a panel that goes
    // because its scene was removed.
    OnPanelClose.Raise();
}

Routine ForestFriendProfilePanelSceneAssistant::StartSequence() {
    // The base sequence has to finish before the blocker is built.
    co_await PlaceholderUISceneAssistant::StartSequence();
    BuildInputBlocker(true, 0.5f);
}

void ForestFriendProfilePanelSceneInstaller::ReadFields(Fields& fields) {
    fields.Require("requestsHolder", _requestsHolder);
    fields.Read("requestTemplate", _requestTemplate);
}

void ForestFriendProfilePanelSceneInstaller::InstallBindings(Scope& scope) {
    // The lambda copies this handle instead of capturing the installer, so it does not depend on
    // the installer's lifetime. The handle tests false once the node has gone, which turns a late
    // row into a clear error.
    Handle<Node> parent = _requestsHolder;
    scope.Own(
        std::make_unique<ForestFriendRequestElement::Factory>(scope, _requestTemplate, [parent]() -> Node& {
            if (!parent) throw InvalidOperationError("The profile's list of errands has gone.");
            return *parent;
        }));
}

}  // namespace Quillmere
