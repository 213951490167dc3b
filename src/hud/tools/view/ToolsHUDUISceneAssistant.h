/*
 * Declares the assistant behind the seed and inventory buttons. Both taps lead into ToggleMenu,
 * which uses a menu's scene name as its identity for loading, for finding its button and for
 * remembering what is open. The refresh methods derive visibility, marks and badges from the
 * managers and the scene loader, and little is stored here besides handles, manager pointers and
 * that one name.
 */
#pragma once

#include <optional>

#include "engine/ui/Text.h"
#include "hud/tools/view/ToolButton.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/scenes/PlaceholderUISceneAssistant.h"
#include "shell/widgets/AttentionBadgeUI.h"

namespace Quillmere {

class ForestFriendFunctionGeneric;
class ForestFriendManager;
class GameCore;
class GardenManager;
class Inventory;
class MilestoneManager;
class TutorialManager;
class ViewContextManager;

// The game scenes' two tool buttons: seeds, which opens the seed palette, and the inventory. It keeps at most
// one of the two menus open, counts the seeds held and calls the player to either when there is reason.
class ToolsHUDUISceneAssistant final : public PlaceholderUISceneAssistant {
public:
    // Also the name that loader events carry, so it must match the scene's own name.
    static constexpr const char* ITEM_PALETTE = "ItemPalette";
    static constexpr const char* INVENTORY_MENU = "InventoryMenu";
    // The first player level at which the seed button can show.
    static constexpr int SEED_BUTTON_LEVEL = 3;
    // Inclusive: 4 flowers still count as few, 5 do not.
    static constexpr int FEW_FLOWERS = 4;

    // Must run before OnCreate, which uses several of these without a null check. The assistant
    // keeps bare pointers and owns none of them.
    void Init(GardenManager& gardenManager, Inventory& inventory, ViewContextManager& viewContextManager,
              GameCore& gameCore, MilestoneManager& milestoneManager, AudioController& audioController,
              AnalyticsManager& analyticsManager, TutorialManager& tutorialManager,
              ForestFriendManager& forestFriendManager);

    void HandleSeedButtonTapped() { ToggleMenu(ITEM_PALETTE); }
    void HandleInventoryButtonTapped() { ToggleMenu(INVENTORY_MENU); }
    ToolButton* GetToolButtonForMenuName(std::string_view menuName) const;

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    Routine StartSequence() override;

    void SetupHUD();
    void FindForestFriendScene();
    void RefreshShowToolsButtons();
    void ShowAttentionBadgeForItemPalette();
    void RefreshAttentionBadgeForInventory();
    void RefreshBadges();
    void HandleSceneChangeComplete();
    void ToggleMenu(const std::string& menuName);
    bool IsPlantingStep() const;

    Handle<Node> _inventoryRoot;
    Handle<Node> _flowerRoot;
    Handle<ToolButton> _inventoryToolButton;
    Handle<ToolButton> _flowerToolButton;
    Handle<AttentionBadgeUI> _itemPaletteAttentionBadge;
    Handle<AttentionBadgeUI> _inventoryMenuAttentionBadge;
    Handle<Node> _flowerButtonQuanityBacking;
    Handle<Text> _flowerButtonQuanityText;
    // Looked up again after a scene change; empty when the scene has no such component.
    Handle<ForestFriendFunctionGeneric> _forestFriendFunctionGeneric;
    // The menu last opened by a tap. It stays set when something else closes that menu, so
    // ToggleMenu checks with the loader before trusting it.
    std::optional<std::string> _currentlyOpenScene;

    GardenManager* _gardenManager = nullptr;
    Inventory* _inventory = nullptr;
    ViewContextManager* _viewContextManager = nullptr;
    GameCore* _gameCore = nullptr;
    MilestoneManager* _milestoneManager = nullptr;
    AudioController* _audioController = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    TutorialManager* _tutorialManager = nullptr;
    ForestFriendManager* _forestFriendManager = nullptr;
};

}  // namespace Quillmere
