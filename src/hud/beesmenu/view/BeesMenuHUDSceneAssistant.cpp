/*
 * Runs the HUD button that toggles the collection book, and decides when the button shows, how its
 * canvas sorts and whether its badge calls. Creation records the canvas order and sets a first
 * state; once the game has loaded, listeners on the inventory, the tutorial and the scene loader
 * keep that state current. A tap goes through ToggleMenu, which remembers the scene it opened so
 * that the next tap can close it.
 */
#include "hud/beesmenu/view/BeesMenuHUDSceneAssistant.h"

#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "engine/scene/Fields.h"
#include "garden/bees/BeeManager.h"
#include "hud/collection/CollectionUIInformation.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/ViewContextManager.h"
#include "story/tutorial/Tutorial.h"
#include "story/tutorial/TutorialManager.h"

namespace Quillmere {

void BeesMenuHUDSceneAssistant::ReadFields(Fields& fields) {
    PlaceholderUISceneAssistant::ReadFields(fields);
    fields.Require("beeRoot", _beeRoot);
    fields.Require("beeInfoUIAttentionBadge", _beeInfoUIAttentionBadge);
    fields.Require("orderOverBook", _orderOverBook);
    fields.Offer("HandleBeeInfoUIButtonTapped", this,
                 &BeesMenuHUDSceneAssistant::HandleBeeInfoUIButtonTapped);
}

// The canvas's own order must be saved before the first sort. Sorted first with the book closed,
// the canvas would take the field's initial 0, and that 0 would then be saved as its order.
void BeesMenuHUDSceneAssistant::OnCreate() {
    _hudOrder = MainCanvas().SortingOrder();
    SortOverTheBook(GetSceneLoader().IsSceneLoaded(COLLECTION_SCENE_NAME));
    UpdateHUDVisibility();
}

Routine BeesMenuHUDSceneAssistant::StartSequence() {
    co_await PlaceholderUISceneAssistant::StartSequence();
    // The resolver holds a handle, not a pointer, so a lookup after the node has gone gives the
    // origin.
    _viewContextManager->Register("Bee", GetNode(), [anchor = _beeRoot] {
        const glm::vec2 place = anchor ? anchor->Position() : glm::vec2{};
        return ViewContext{place, place, false};
    });
    _gameCore->AddLoadListener(Bind(&BeesMenuHUDSceneAssistant::HandleGameLoaded));
}

void BeesMenuHUDSceneAssistant::HandleGameLoaded() {
    ShowAttentionBadgeForCollectionPanelUI();
    UpdateHUDVisibility();
    Listen(_inventory->OnItemChanged, [this] { ShowAttentionBadgeForCollectionPanelUI(); });
    // With no main tutorial there is nothing to listen to, and UpdateHUDVisibility keeps the
    // button hidden.
    if (Tutorial* tutorial = _tutorialManager->MainTutorial())
        Listen(tutorial->OnTutorialComplete, [this] { UpdateHUDVisibility(); });
    Listen(GetSceneLoader().OnSceneAdded, [this](const std::string& sceneName) {
        if (sceneName == ITEM_PALETTE_SCENE_NAME) UpdateHUDVisibility();
        if (sceneName == COLLECTION_SCENE_NAME) SortOverTheBook(true);
    });
    // Closing the book refreshes the badge too, since bees and flowers may have been viewed while
    // it was open.
    Listen(GetSceneLoader().OnSceneRemoved, [this](const std::string& sceneName) {
        if (sceneName == ITEM_PALETTE_SCENE_NAME) UpdateHUDVisibility();
        if (sceneName == COLLECTION_SCENE_NAME) {
            SortOverTheBook(false);
            ShowAttentionBadgeForCollectionPanelUI();
        }
    });
}

void BeesMenuHUDSceneAssistant::SortOverTheBook(bool isBookOpen) {
    MainCanvas().SetSortingOrder(isBookOpen ? _orderOverBook : _hudOrder);
}

// A missing tutorial counts as unfinished. The button shows only when the tutorial is complete and
// the item palette is not loaded.
void BeesMenuHUDSceneAssistant::UpdateHUDVisibility() {
    const Tutorial* tutorial = _tutorialManager->MainTutorial();
    const bool isTutorialOver = tutorial && tutorial->IsComplete();
    _beeRoot->SetActive(isTutorialOver && !GetSceneLoader().IsSceneLoaded(ITEM_PALETTE_SCENE_NAME));
}

void BeesMenuHUDSceneAssistant::ShowAttentionBadgeForCollectionPanelUI() {
    const bool isCalling = _beeManager->DoAnyBeesHavesChoresToClaim() ||
                           _collectionUIInformation->AreAnyBeesUnviewed() ||
                           _collectionUIInformation->AreAnyFlowersUnviewed();
    _beeInfoUIAttentionBadge->SetAttentionBadgeLevel(isCalling ? AttentionLevel::High : AttentionLevel::None);
}

// A menu that was closed some other way is forgotten, and the one asked for opens.
void BeesMenuHUDSceneAssistant::ToggleMenu(const std::string& menuName) {
    // A remembered scene that is no longer loaded skips this block, and its name is overwritten
    // below.
    if (_currentlyOpenScene && GetSceneLoader().IsSceneLoaded(*_currentlyOpenScene)) {
        GetSceneLoader().RemoveSceneAsync(*_currentlyOpenScene,
                                          Bind([this](bool) { ShowAttentionBadgeForCollectionPanelUI(); }));
        // The exchange empties the memory before the names are compared, so it must follow the
        // removal, which still reads the name. Asking for the same menu ends here with it closed;
        // asking for another goes on to open that one.
        const bool isSameMenu = *std::exchange(_currentlyOpenScene, std::nullopt) == menuName;
        if (isSameMenu) return;
    }
    GetSceneLoader().AddSceneAsync(menuName,
                                   Bind([this](bool) { ShowAttentionBadgeForCollectionPanelUI(); }));
    _currentlyOpenScene = menuName;
    GetAudioController().FireAndForget("event:/SFX/HUD/HUDButtons_BeePanel");
}

}  // namespace Quillmere
