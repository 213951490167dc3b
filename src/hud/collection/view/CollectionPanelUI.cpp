/*
 * Runs the collection book: a bee page grouped by job, a flower page, and a tab with a badge for
 * each. Nothing is built until the game has loaded; HandleGameLoaded then fills both pages, opens
 * on the bees and starts listening for tab choices, scene changes and cutscenes. Detail pages are
 * separate scenes, so the book watches the scene loader to hide its close button while one is
 * open, and removes them when it is destroyed itself.
 */
#include "hud/collection/view/CollectionPanelUI.h"

#include "core/data/DataStore.h"
#include "core/lifecycle/GameCore.h"
#include "engine/scene/Fields.h"
#include "garden/bees/BeeData.h"
#include "garden/bees/BeeManager.h"
#include "garden/grid/GardenManager.h"
#include "hud/collection/CollectionUIInformation.h"
#include "hud/collection/view/CollectionUISceneAssistant.h"
#include "shell/scenes/SceneLoader.h"
#include "story/cutscenes/CutsceneManager.h"

namespace Quillmere {

void CollectionUISceneAssistant::ReadFields(Fields& fields) {
    PlaceholderUISceneAssistant::ReadFields(fields);
    // Optional, unlike the fields that the panel below requires.
    fields.Read("blockerColour", _blockerColour);
}

void CollectionPanelUI::ReadFields(Fields& fields) {
    fields.Require("beePanel", _beePanel);
    fields.Require("flowerPanel", _flowerPanel);
    fields.Require("closeButton", _closeButton);
    fields.Require("collectionUISceneAssistant", _collectionUISceneAssistant);
    fields.Require("beeTab", _beeTab);
    fields.Require("flowerTab", _flowerTab);
    fields.Require("gardenerBeesContentHolder", _gardenerBeesContentHolder);
    fields.Require("explorerBeesContentHolder", _explorerBeesContentHolder);
    fields.Require("crafterBeesContentHolder", _crafterBeesContentHolder);
    fields.Require("flowersContentHolder", _flowersContentHolder);
    fields.Offer("OnCloseRequested", this, &CollectionPanelUI::OnCloseRequested);
}

void CollectionPanelUI::Start() {
    _gameCore->AddLoadListener(Bind(&CollectionPanelUI::HandleGameLoaded));
}

void CollectionPanelUI::HandleGameLoaded() {
    // Pairs each tab with its page for SwitchTabs, so it must be filled before a tab can be
    // chosen.
    _collectionTabs = {{Handle<CollectionTab>(_beeTab.Get()), _beePanel},
                       {Handle<CollectionTab>(_flowerTab.Get()), _flowerPanel}};
    BuildBeePage();
    BuildFlowerPage();
    UpdateTabAttentionBadges();
    // Both pages are built first, and then only the bee page is left active.
    _flowerPanel->SetActive(false);
    _beePanel->SetActive(true);
    _beeTab->SetTabSelected(true);
    _flowerTab->SetTabSelected(false);

    Listen(_sceneLoader->OnSceneAdded,
           [this](const std::string& sceneName) { HandleSceneAddedOrRemoved(sceneName, true); });
    Listen(_sceneLoader->OnSceneRemoved,
           [this](const std::string& sceneName) { HandleSceneAddedOrRemoved(sceneName, false); });
    // A cutscene closes the book as the close button would.
    Listen(_cutsceneManager->OnCutsceneStart, [this] { OnCloseRequested(); });
    Listen(_beeTab->OnTabSelected, &CollectionPanelUI::SwitchTabs);
    Listen(_flowerTab->OnTabSelected, &CollectionPanelUI::SwitchTabs);
}

void CollectionPanelUI::BuildBeePage() {
    // Clears whatever the scene already had in the holders, so that only real entries remain.
    for (Node* holder :
         {&*_gardenerBeesContentHolder, &*_explorerBeesContentHolder, &*_crafterBeesContentHolder})
        holder->DestroyAllChildren();
    for (const auto& [id, bee] : _beeManager->BeesCollection()) {
        PanelButtonBee& entry = _beeEntryFactory->Create(*bee, true);
        // A job that is neither gardener nor explorer lands in the crafter group, so a new job
        // would appear there until it has a case of its own.
        Node& holder = bee->Job() == BeeData::JOB_ID_GARDENER   ? *_gardenerBeesContentHolder
                       : bee->Job() == BeeData::JOB_ID_EXPLORER ? *_explorerBeesContentHolder
                                                                : *_crafterBeesContentHolder;
        entry.GetNode().SetParent(holder);
    }
}

void CollectionPanelUI::BuildFlowerPage() {
    _flowersContentHolder->DestroyAllChildren();
    // The page lists every flower in the data, found or not, and tells each entry which it is.
    for (const FlowerData& flower : _dataStore->FlowerData().Items()) {
        PanelButtonFlower& entry =
            _flowerEntryFactory->Create(flower, _gardenManager->GetIsFlowerDiscovered(flower.ID));
        entry.GetNode().SetParent(*_flowersContentHolder);
    }
}

void CollectionPanelUI::HandleSceneAddedOrRemoved(const std::string& sceneName, bool isAdded) {
    // The book's close button gives way while a bee's or flower's page is open, and returns when
    // that page is removed.
    if (sceneName == PanelButtonBee::DETAIL_SCENE_NAME || sceneName == PanelButtonFlower::DETAIL_SCENE_NAME)
        _closeButton->SetActive(!isAdded);
    // Refreshed on any scene change, because a detail page may have marked something as viewed or
    // had a chore claimed.
    UpdateTabAttentionBadges();
}

void CollectionPanelUI::SwitchTabs(CollectionTab* tab) {
    for (auto& [other, page] : _collectionTabs) {
        if (!other || !page) continue;
        const bool isChosen = other.Get() == tab;
        // Only the other tabs are deselected; the chosen tab's own state is not touched here.
        // Choosing flowers deselects the bee tab, hides its page and shows the flower page.
        if (!isChosen) other->SetTabSelected(false);
        page->SetActive(isChosen);
    }
}

void CollectionPanelUI::UpdateTabAttentionBadges() {
    // The bee tab calls for a claimable chore or an unviewed bee, the flower tab only for an
    // unviewed flower.
    const bool beesCalling =
        _beeManager->DoAnyBeesHavesChoresToClaim() || _collectionUIInformation->AreAnyBeesUnviewed();
    _beeTab->AttentionBadge().SetAttentionBadgeLevel(beesCalling ? AttentionLevel::High
                                                                 : AttentionLevel::None);
    _flowerTab->AttentionBadge().SetAttentionBadgeLevel(
        _collectionUIInformation->AreAnyFlowersUnviewed() ? AttentionLevel::High : AttentionLevel::None);
}

void CollectionPanelUI::OnCloseRequested() {
    GetNode().Destroy();
    // The handle is checked because the assistant may already have gone.
    if (_collectionUISceneAssistant) _collectionUISceneAssistant->RequestClose();
}

void CollectionPanelUI::OnDestroy() {
    // The detail pages are scenes of their own and would otherwise stay open after the book. The
    // loader is checked for null in case Init never ran.
    for (const char* detail : {PanelButtonBee::DETAIL_SCENE_NAME, PanelButtonFlower::DETAIL_SCENE_NAME}) {
        if (_sceneLoader && _sceneLoader->IsSceneLoaded(detail)) _sceneLoader->RemoveSceneAsync(detail);
    }
}

}  // namespace Quillmere
