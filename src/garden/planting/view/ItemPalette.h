/*
 * Declares the component that ties the seed panels, the tooltip and the garden's planting view
 * together. Init supplies the services and garden views, and ReadFields supplies the palette's own
 * nodes; both have to be done before Start, which uses them at once. Scene objects are held by
 * handles, while the services are plain pointers that the palette does not own.
 */
#pragma once

#include "garden/planting/view/ItemPaletteTab.h"
#include "garden/planting/view/ItemTooltip.h"
#include "garden/planting/view/SeedPanel.h"

namespace Quillmere {

class BeeViewManager;
class GameCore;
class GardenManager;
class GardenView;
class GridRenderer;
class GridView;
class Inventory;
class PlaceholderUISceneAssistant;
class TutorialManager;

// The seed palette over the garden: every kind of seed the player holds, to drag onto the grid. While it is
// open the garden shows its grid and hides its bees, markers and effects.
class ItemPalette final : public Component {
public:
    // The largest number of flowers in the garden at which the guidance arrow may still show.
    static constexpr int GUIDANCE_FLOWER_LIMIT = 4;

    void Init(GameCore& gameCore, Inventory& inventory, SeedPanel::Factory& seedPanelFactory,
              ItemTooltip::Factory& itemTooltipFactory, GardenManager& gardenManager,
              TutorialManager& tutorialManager, BeeViewManager& beeViewManager, GridView& gridView,
              GardenView& gardenView);

    // Needs the grid view and garden view from Init to be present, as it uses both without a test.
    void BuildItemPalette();
    void OnCloseRequested();
    void ClosePanel() { OnCloseRequested(); }

    // Null while no tooltip is open.
    const ItemTooltip* CurrentTooltip() const { return _currentTooltip.Get(); }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnDestroy() override;

    void PopulateScrollView();
    void ShowSoftGuidanceArrow();
    void RefreshItemPalette();
    void HandleItemTapped(SeedPanel* seedPanel);
    void HandleItemDragStart(SeedPanel* seedPanel);
    void CreateItemTooltip(const std::string& itemID);
    void DeleteItemTooltip();
    void SetGardenInPlantingMode(bool planting);

    GameCore* _gameCore = nullptr;
    Inventory* _inventory = nullptr;
    SeedPanel::Factory* _seedPanelFactory = nullptr;
    ItemTooltip::Factory* _itemTooltipFactory = nullptr;
    // Set by BuildItemPalette and not by Init, so it is empty until the first build.
    Handle<GridRenderer> _gridRenderer;
    Handle<GridView> _tilemapGridView;
    Handle<GardenView> _gardenView;
    GardenManager* _gardenManager = nullptr;
    TutorialManager* _tutorialManager = nullptr;
    Handle<BeeViewManager> _beeViewManager;

    Handle<PlaceholderUISceneAssistant> _sceneAssistant;
    Handle<ItemPaletteTab> _flowerTab;
    Handle<ItemPaletteTab> _decoTab;
    Handle<Node> _scrollViewContent;
    Handle<Node> _panelCollider;
    Handle<Node> _softGuidanceArrow;
    Handle<Node> _tooltipPosition;

    // Empty when no panel is selected. HandleItemTapped and HandleItemDragStart test it before
    // they deselect the old panel.
    Handle<SeedPanel> _currentSelectedSeedPanel;
    Handle<ItemTooltip> _currentTooltip;
};

}  // namespace Quillmere
