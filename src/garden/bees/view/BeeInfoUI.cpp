/*
 * Fills the bee panel from the data store and the bee manager. Init stores the services, Start
 * waits for the game to load, and the load handler makes the input blocker, builds the three
 * sections and begins listening for cutscenes. Tapping a portrait changes the selected ID and runs
 * the same build again, so the sections follow that one ID.
 */
#include "garden/bees/view/BeeInfoUI.h"

#include "core/data/DataStore.h"
#include "core/lifecycle/GameCore.h"
#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "garden/bees/BeeManager.h"
#include "garden/bees/view/BeeViewManager.h"
#include "garden/grid/view/EntityStatusPanel.h"
#include "garden/grid/view/GardenView.h"
#include "garden/grid/view/GridRenderer.h"
#include "garden/grid/view/GridView.h"
#include "shell/scenes/PlaceholderUISceneAssistant.h"
#include "shell/scenes/SceneLoader.h"
#include "story/cutscenes/CutsceneManager.h"

namespace Quillmere {

void BeeInfoUI::Init(DataStore& dataStore, GameCore& gameCore, Inventory& inventory, BeeManager& beeManager,
                     AssetLoader& assetLoader, CutsceneManager& cutsceneManager, EventBus& eventBus,
                     ViewContextManager& viewContextManager, BeePortraitDisplay::Factory& beePortraitFactory,
                     BeeRankBadgeElement::Factory& beeRankBadgeElementFactory,
                     AudioController& audioController, InputBlocker::Factory& inputBlockerFactory,
                     SceneLoader& sceneLoader) {
    _dataStore = &dataStore;
    _gameCore = &gameCore;
    _inventory = &inventory;
    _beeManager = &beeManager;
    _assetLoader = &assetLoader;
    _cutsceneManager = &cutsceneManager;
    _eventBus = &eventBus;
    _viewContextManager = &viewContextManager;
    _beePortraitFactory = &beePortraitFactory;
    _beeRankBadgeElementFactory = &beeRankBadgeElementFactory;
    _audioController = &audioController;
    _inputBlockerFactory = &inputBlockerFactory;
    _sceneLoader = &sceneLoader;
    // Stays empty when no garden view is found, which is why Start tests it before use.
    _gardenView = GetEngine().Scenes().Find<GardenView>();
}

void BeeInfoUI::ReadFields(Fields& fields) {
    fields.Require("sceneAssistant", _sceneAssistant);
    fields.Require("mainCanvas", _mainCanvas);
    fields.Require("rootBeeUIPanel", _rootBeeUIPanel);
    fields.Require("beeSelectionContent", _beeSelectionContent);
    fields.Require("beeRoleText", _beeRoleText);
    fields.Require("beeCurrentBonusText", _beeCurrentBonusText);
    fields.Require("beeRankBadgesContent", _beeRankBadgesContent);
    fields.Require("selectedBeeNameText", _selectedBeeNameText);
    fields.Require("selectedBeeImage", _selectedBeeImage);
    fields.Require("selectedBeeDescriptionText", _selectedBeeDescriptionText);
    fields.Offer("ClosePanel", this, &BeeInfoUI::ClosePanel);
}

void BeeInfoUI::Start() {
    // Clears what the scene laid in the roster, since BuildPortraitRow compares the number of
    // children with the number of bees.
    _beeSelectionContent->DestroyAllChildren();
    _gameCore->AddLoadListener(Bind(&BeeInfoUI::HandleGameLoaded));
    // The entity status panel and the item palette give way to this panel; either may be absent.
    if (_gardenView && _gardenView->ActiveEntityStatusPanel)
        _gardenView->ActiveEntityStatusPanel->GetNode().Destroy();
    if (_sceneLoader->IsSceneLoaded(ITEM_PALETTE_SCENE_NAME))
        _sceneLoader->RemoveSceneAsync(ITEM_PALETTE_SCENE_NAME);
}

void BeeInfoUI::HandleGameLoaded() {
    // The blocker gets ClosePanel as its callback, so it holds a pointer to this panel and must
    // not outlive it; OnDestroy sees to that.
    InputBlocker& blocker = _inputBlockerFactory->Create([this] { ClosePanel(); }, 0.5f);
    blocker.SetSourceCanvas(*_mainCanvas);
    _inputBlocker = &blocker;
    BuildBeeInfoUI();
    Listen(_cutsceneManager->OnCutsceneStart, &BeeInfoUI::CheckCutscene);
    Listen(_cutsceneManager->OnCutsceneEnd, &BeeInfoUI::CheckCutscene);
}

void BeeInfoUI::OnDestroy() {
    // The handle is empty if the panel goes before the game has loaded.
    if (_inputBlocker) _inputBlocker->GetNode().Destroy();
}

void BeeInfoUI::BuildBeeInfoUI() {
    BuildPortraitRow();
    BuildDetailPanel();
    BuildRankPanel();
}

void BeeInfoUI::SelectBee(const std::string& beeID) {
    _audioController->FireAndForget("event:/SFX/SelectBee");
    // Set before the rebuild, because the sections read the ID from this field and not from a
    // parameter.
    _currentlySelectedBeeID = beeID;
    BuildBeeInfoUI();
}

void BeeInfoUI::ClosePanel() {
    _sceneAssistant->RequestClose();
}

void BeeInfoUI::BuildPortraitRow() {
    const BeeManager::Bees& bees = _beeManager->BeesCollection();
    // Only the counts are compared: with 4 portraits and 5 bees the row is laid afresh, while with
    // 5 and 5 the portraits stay and only their marks below are refreshed.
    if (std::ssize(_beeSelectionContent->Children()) != std::ssize(bees)) {
        // A bee who joined while the panel was open: the roster is laid again, not added to.
        _beeSelectionContent->DestroyAllChildren();
        for (const auto& [id, bee] : bees) {
            BeePortraitDisplay& portrait = _beePortraitFactory->Create(*bee, *_assetLoader);
            portrait.GetNode().SetParent(*_beeSelectionContent);
            // The ID is copied into the listener, which outlives this pass of the loop.
            Listen(portrait.OnBeeTapped, [this, beeID = id](BeePortraitDisplay*) { SelectBee(beeID); });
        }
    }
    for (BeePortraitDisplay* portrait : _beeSelectionContent->FindAll<BeePortraitDisplay>()) {
        // A portrait destroyed just above may still be found here, so the dying ones are passed
        // over.
        if (portrait->GetNode().IsDying()) continue;
        const std::string& id = portrait->GetBee()->EntityID();
        const bool isSelected = id == _currentlySelectedBeeID;
        portrait->SetDisplayAsFocus(isSelected);
        // The selected bee shows no attention badge, even when she has chores to claim.
        portrait->SetAttentionBadgeStatus(!isSelected && _beeManager->DoesBeeHaveChoresToClaim(id));
    }
}

void BeeInfoUI::BuildDetailPanel() {
    const BeeData* data = _dataStore->BeeData().TryGet(_currentlySelectedBeeID);
    // An unknown ID leaves the texts and picture as they were.
    if (!data) return;
    _selectedBeeNameText->SetText(data->FullName);
    _selectedBeeDescriptionText->SetText(data->Description);
    // The picture arrives later through the bound setter, so the texts can change before it does.
    _assetLoader->LoadBeeSpriteAsync(_currentlySelectedBeeID, _selectedBeeImage->Bind(&Image::SetSprite));
}

void BeeInfoUI::BuildRankPanel() {
    // Emptied first, since badges are made new on each build; otherwise each tap would add another
    // set.
    _beeRankBadgesContent->DestroyAllChildren();
    const BeeData* data = _dataStore->BeeData().TryGet(_currentlySelectedBeeID);
    if (!data || !_beeManager->IsBeeUnlocked(_currentlySelectedBeeID)) return;
    const Bee& bee = _beeManager->GetBee(_currentlySelectedBeeID);
    // Ranks count from 1 and index the list directly, so entry 0 is passed over: a list of 4
    // entries gives badges 1 to 3, one of 6 gives all five. A bee of rank 3 has the first three
    // marked as reached.
    for (int rank = 1; rank <= RANKS && rank < std::ssize(data->BeeRankLevelDataList); ++rank) {
        _beeRankBadgeElementFactory
            ->Create(data->Job, rank, data->BeeRankLevelDataList[rank].RankName, bee.Rank() >= rank)
            .GetNode()
            .SetParent(*_beeRankBadgesContent);
    }
    _beeRoleText->SetText("Role: " + ToTitleCase(data->Job));
    const std::string bonus =
        _beeManager->GetBeeBonusDescriptionForRank(_currentlySelectedBeeID, bee.Rank(), false);
    _beeCurrentBonusText->SetText(bonus);
    // With no bonus to describe, the text's node is hidden, and a later bee with a bonus shows it
    // again.
    _beeCurrentBonusText->GetNode().SetActive(!bonus.empty());
}

// Serves both the start and the end of a cutscene: it asks for the present state, so the panel
// hides or returns as that answer says.
void BeeInfoUI::CheckCutscene() {
    _rootBeeUIPanel->SetActive(!_cutsceneManager->IsCutscenePlaying());
}

}  // namespace Quillmere
