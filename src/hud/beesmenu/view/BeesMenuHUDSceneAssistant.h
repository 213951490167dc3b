#pragma once

#include "shell/scenes/PlaceholderUISceneAssistant.h"
#include "shell/widgets/AttentionBadgeUI.h"

namespace Quillmere {

class BeeManager;
class CollectionUIInformation;
class GameCore;
class Inventory;
class TutorialManager;
class ViewContextManager;

// The button that opens and closes the collection book, once the tutorial is over. Its badge calls when a
// chore can be claimed or a bee or flower is still unseen, and gained bees fly to it. It sorts among the HUD,
// so that other panels' blockers dim it as they dim the rest, and over the book while the book is open, so
// that the same button closes it.
class BeesMenuHUDSceneAssistant final : public PlaceholderUISceneAssistant {
public:
    static constexpr const char* COLLECTION_SCENE_NAME = "CollectionUI";

    void Init(ViewContextManager& viewContextManager, GameCore& gameCore, Inventory& inventory,
              BeeManager& beeManager, TutorialManager& tutorialManager,
              CollectionUIInformation& collectionUIInformation) {
        _viewContextManager = &viewContextManager;
        _gameCore = &gameCore;
        _inventory = &inventory;
        _beeManager = &beeManager;
        _tutorialManager = &tutorialManager;
        _collectionUIInformation = &collectionUIInformation;
    }

    void HandleBeeInfoUIButtonTapped() { ToggleMenu(COLLECTION_SCENE_NAME); }

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    Routine StartSequence() override;
    void HandleGameLoaded();

    void UpdateHUDVisibility();
    void SortOverTheBook(bool isBookOpen);
    void ShowAttentionBadgeForCollectionPanelUI();
    void ToggleMenu(const std::string& menuName);

    ViewContextManager* _viewContextManager = nullptr;
    GameCore* _gameCore = nullptr;
    Inventory* _inventory = nullptr;
    BeeManager* _beeManager = nullptr;
    TutorialManager* _tutorialManager = nullptr;
    CollectionUIInformation* _collectionUIInformation = nullptr;

    Handle<Node> _beeRoot;
    Handle<AttentionBadgeUI> _beeInfoUIAttentionBadge;
    std::optional<std::string> _currentlyOpenScene;
    int _hudOrder = 0;       // the canvas's own order, among the HUD
    int _orderOverBook = 0;  // above the book's canvas, and below the blockers of what opens over it
};

}  // namespace Quillmere
