/*
 * Fills a scroll list with a panel for each flower seed in stock and puts the garden into a
 * planting view around it. Start hides the garden's own markers and leaves the first build to a
 * load listener of the game core; later inventory changes empty the list and fill it again. Taps
 * and drag starts on the panels work on one shared selection and one tooltip: a tap sets both, a
 * drag start clears both. OnDestroy undoes the changes made to the garden.
 */
#include "garden/planting/view/ItemPalette.h"

#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "garden/bees/view/BeeViewManager.h"
#include "garden/grid/GardenManager.h"
#include "garden/grid/view/EntityStatusPanel.h"
#include "garden/grid/view/GardenView.h"
#include "garden/grid/view/GridRenderer.h"
#include "garden/grid/view/GridView.h"
#include "shell/scenes/PlaceholderUISceneAssistant.h"
#include "story/tutorial/TutorialManager.h"

namespace Quillmere {

void ItemPalette::Init(GameCore& gameCore, Inventory& inventory, SeedPanel::Factory& seedPanelFactory,
                       ItemTooltip::Factory& itemTooltipFactory, GardenManager& gardenManager,
                       TutorialManager& tutorialManager, BeeViewManager& beeViewManager, GridView& gridView,
                       GardenView& gardenView) {
    _gameCore = &gameCore;
    _inventory = &inventory;
    _seedPanelFactory = &seedPanelFactory;
    _itemTooltipFactory = &itemTooltipFactory;
    _gardenManager = &gardenManager;
    _tutorialManager = &tutorialManager;
    _beeViewManager = &beeViewManager;
    _tilemapGridView = &gridView;
    _gardenView = &gardenView;
}

void ItemPalette::ReadFields(Fields& fields) {
    fields.Require("sceneAssistant", _sceneAssistant);
    fields.Require("flowerTab", _flowerTab);
    fields.Require("decoTab", _decoTab);
    fields.Require("scrollViewContent", _scrollViewContent);
    fields.Require("panelCollider", _panelCollider);
    fields.Require("softGuidanceArrow", _softGuidanceArrow);
    fields.Require("tooltipPosition", _tooltipPosition);
    fields.Offer("OnCloseRequested", this, &ItemPalette::OnCloseRequested);
    fields.Offer("ClosePanel", this, &ItemPalette::ClosePanel);
}

void ItemPalette::Start() {
    _gameCore->AddLoadListener(Bind(&ItemPalette::BuildItemPalette));
    Listen(_inventory->OnItemChanged,
           [this](const std::string&, const std::string&, int, int) { RefreshItemPalette(); });
    // Both tabs are inert: there is one list.
    for (ItemPaletteTab* tab : {_flowerTab.Get(), _decoTab.Get()})
        Listen(tab->OnClick, [](const std::string&) {});
    SetGardenInPlantingMode(true);
}

void ItemPalette::OnDestroy() {
    // The garden views are tested first, since they belong to the garden and may already be gone
    // when the palette is destroyed. This switches off what BuildItemPalette switched on.
    if (_gridRenderer) _gridRenderer->GetNode().SetActive(false);
    if (_tilemapGridView) _tilemapGridView->ActivateTileRenderer(false);
    SetGardenInPlantingMode(false);
}

void ItemPalette::SetGardenInPlantingMode(bool planting) {
    if (_gardenView) {
        // A generic lambda, so that the flower and mine collections can both pass through it even
        // if their view types differ. Entries with no view are skipped.
        const auto setActive = [planting](const auto& views) {
            for (const auto& [id, view] : views) {
                if (view) view->SetEntityUIActive(!planting);
            }
        };
        setActive(_gardenView->AllFlowers());
        setActive(_gardenView->AllMines());
        _gardenView->SetFlowerEffectsVisibility(!planting);
    }
    if (_beeViewManager) _beeViewManager->SetBeesVisibility(!planting);
}

void ItemPalette::BuildItemPalette() {
    // The grid renderer is looked up here and not injected. A scene without one is accepted, both
    // below and in OnDestroy.
    _gridRenderer = GetEngine().Scenes().Find<GridRenderer>();
    if (_gardenView->ActiveEntityStatusPanel) _gardenView->ActiveEntityStatusPanel->GetNode().Destroy();
    if (_gridRenderer) _gridRenderer->GetNode().SetActive(true);
    _tilemapGridView->ActivateTileRenderer(true);
    _tilemapGridView->ColourAvailableTiles();
    PopulateScrollView();
    ShowSoftGuidanceArrow();
}

void ItemPalette::PopulateScrollView() {
    for (const auto& [itemID, count] : _inventory->GetItems("Flower")) {
        // Entries with a count below one get no panel, so a kind whose last seed has been planted
        // drops out at the next refresh.
        if (count < 1) continue;
        SeedPanel& panel = _seedPanelFactory->Create(itemID, *_panelCollider);
        Listen(panel.OnSeedPanelTapped, &ItemPalette::HandleItemTapped);
        Listen(panel.OnSeedPanelDragStarted, &ItemPalette::HandleItemDragStart);
    }
}

void ItemPalette::ShowSoftGuidanceArrow() {
    const bool holdsSeeds =
        std::ranges::any_of(_inventory->GetItems("Flower"), [](const auto& item) { return item.second > 0; });
    // The limit is inclusive: with 4 flowers in the garden and one seed in stock the arrow shows,
    // with 5 flowers or no seeds it is hidden.
    _softGuidanceArrow->SetActive(std::ssize(_gardenManager->AllFlowers()) <= GUIDANCE_FLOWER_LIMIT &&
                                  holdsSeeds);
}

void ItemPalette::RefreshItemPalette() {
    // The old panels must go first, or PopulateScrollView would add a second panel for each kind
    // still in stock.
    _scrollViewContent->DestroyAllChildren();
    PopulateScrollView();
    ShowSoftGuidanceArrow();
}

void ItemPalette::HandleItemTapped(SeedPanel* seedPanel) {
    const Tutorial* tutorial = _tutorialManager->MainTutorial();
    // While the main tutorial is unfinished a tap changes nothing: no tooltip opens and the
    // selection stays as it was. Drag starts are not held back by this.
    if (tutorial && !tutorial->IsComplete()) return;
    // The old panel is deselected before the new one is selected. In this order a second tap on
    // the same panel switches it off and on again and leaves it selected.
    if (_currentSelectedSeedPanel) _currentSelectedSeedPanel->SetSelected(false);
    CreateItemTooltip(seedPanel->SeedID());
    _currentSelectedSeedPanel = seedPanel;
    seedPanel->SetSelected(true);
}

void ItemPalette::HandleItemDragStart(SeedPanel*) {
    DeleteItemTooltip();
    if (_currentSelectedSeedPanel) _currentSelectedSeedPanel->SetSelected(false);
    _currentSelectedSeedPanel = {};
}

void ItemPalette::CreateItemTooltip(const std::string& itemID) {
    // Removing the old tooltip first keeps the palette to one tooltip at a time.
    DeleteItemTooltip();
    ItemTooltip& tooltip = _itemTooltipFactory->Create(itemID);
    tooltip.GetNode().SetParent(*_tooltipPosition);
    _currentTooltip = &tooltip;
}

void ItemPalette::DeleteItemTooltip() {
    if (_currentTooltip) _currentTooltip->GetNode().Destroy();
    // Emptying the handle makes CurrentTooltip report none from here on, whenever the node itself
    // goes.
    _currentTooltip = {};
}

void ItemPalette::OnCloseRequested() {
    // This only asks for the close. The garden's normal look comes back in OnDestroy.
    _sceneAssistant->RequestClose();
}

}  // namespace Quillmere
