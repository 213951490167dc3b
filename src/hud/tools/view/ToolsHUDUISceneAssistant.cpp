/*
 * Runs the two tool buttons: when they show, what their badges say and which menu scene is open.
 * Init and ReadFields have to come before OnCreate, which already uses the managers and the nodes.
 * Once the base sequence is done, SetupHUD is registered for the game's load, and it subscribes to
 * the garden, the inventory, the tutorial, the scene loader and the forest friends. The refresh
 * methods take no arguments and recompute from current state, so they can be called in excess
 * without harm. Taps go through ToggleMenu, whose scene changes come back as loader events.
 */
#include "hud/tools/view/ToolsHUDUISceneAssistant.h"

#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "core/progress/MilestoneManager.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "garden/grid/GardenManager.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/scenes/ViewContextManager.h"
#include "story/tutorial/TutorialManager.h"
#include "world/friends/ForestFriendManager.h"
#include "world/friends/view/ForestFriendFunctionGeneric.h"

namespace Quillmere {

void ToolsHUDUISceneAssistant::Init(GardenManager& gardenManager, Inventory& inventory,
                                    ViewContextManager& viewContextManager, GameCore& gameCore,
                                    MilestoneManager& milestoneManager, AudioController& audioController,
                                    AnalyticsManager& analyticsManager, TutorialManager& tutorialManager,
                                    ForestFriendManager& forestFriendManager) {
    _gardenManager = &gardenManager;
    _inventory = &inventory;
    _viewContextManager = &viewContextManager;
    _gameCore = &gameCore;
    _milestoneManager = &milestoneManager;
    _audioController = &audioController;
    _analyticsManager = &analyticsManager;
    _tutorialManager = &tutorialManager;
    _forestFriendManager = &forestFriendManager;
}

// Gives null for a name that belongs to neither button, so callers test the result before using
// it.
ToolButton* ToolsHUDUISceneAssistant::GetToolButtonForMenuName(std::string_view menuName) const {
    if (menuName == ITEM_PALETTE) return _flowerToolButton.Get();
    if (menuName == INVENTORY_MENU) return _inventoryToolButton.Get();
    return nullptr;
}

void ToolsHUDUISceneAssistant::ReadFields(Fields& fields) {
    // The base class binds its own fields from the same source, so this call has to stay.
    PlaceholderUISceneAssistant::ReadFields(fields);
    fields.Require("inventoryRoot", _inventoryRoot);
    fields.Require("flowerRoot", _flowerRoot);
    fields.Require("inventoryToolButton", _inventoryToolButton);
    fields.Require("flowerToolButton", _flowerToolButton);
    fields.Require("itemPaletteAttentionBadge", _itemPaletteAttentionBadge);
    fields.Require("inventoryMenuAttentionBadge", _inventoryMenuAttentionBadge);
    // The string is the key that is looked up, spelling included; renaming it here alone would
    // break the binding.
    fields.Require("flowerButtonQuanityBacking", _flowerButtonQuanityBacking);
    fields.Require("flowerButtonQuanityText", _flowerButtonQuanityText);
    fields.Offer("HandleSeedButtonTapped", this, &ToolsHUDUISceneAssistant::HandleSeedButtonTapped);
    fields.Offer("HandleInventoryButtonTapped", this, &ToolsHUDUISceneAssistant::HandleInventoryButtonTapped);
}

void ToolsHUDUISceneAssistant::OnCreate() {
    // The position is read when the context is asked for, not now, so it follows the root if the
    // layout moves it. A root that is gone gives the zero vector.
    _viewContextManager->Register("Item", GetNode(), [root = _inventoryRoot] {
        const glm::vec2 position = root ? root->Position() : glm::vec2();
        return ViewContext{.Position = position, .FeedbackPosition = position, .IsWorldSpace = false};
    });
    // Sets the buttons before the load has been reported. Without a main tutorial yet, the
    // inventory button is hidden.
    RefreshShowToolsButtons();
}

Routine ToolsHUDUISceneAssistant::StartSequence() {
    co_await PlaceholderUISceneAssistant::StartSequence();
    // Badges and subscriptions wait for the load, because they read the inventory, the garden and
    // the player's progress.
    _gameCore->AddLoadListener(Bind(&ToolsHUDUISceneAssistant::SetupHUD));
}

void ToolsHUDUISceneAssistant::SetupHUD() {
    // Comes first because the inventory badge depends on the forest friend found here. The state
    // is then computed once by hand, so the HUD is right without waiting for a first event.
    FindForestFriendScene();
    ShowAttentionBadgeForItemPalette();
    RefreshAttentionBadgeForInventory();
    RefreshShowToolsButtons();

    Listen(_gardenManager->OnFlowerCreated, [this](const auto&) { ShowAttentionBadgeForItemPalette(); });
    Listen(_gardenManager->OnFlowerDestroyed, [this](const auto&) { ShowAttentionBadgeForItemPalette(); });
    // Seeds are filed under "Flower", so the seed count is redone for that category alone, while
    // the buttons are refreshed for a change in any.
    Listen(_inventory->OnItemChanged, [this](const std::string& category, const std::string&, int, int) {
        if (category == "Flower") ShowAttentionBadgeForItemPalette();
        RefreshShowToolsButtons();
    });
    // There may be no main tutorial. When there is one, its completion is what lets the inventory
    // button appear.
    if (Tutorial* tutorial = _tutorialManager->MainTutorial()) {
        Listen(tutorial->OnTutorialComplete, &ToolsHUDUISceneAssistant::RefreshShowToolsButtons);
    }
    SceneLoader& loader = GetSceneLoader();
    // Loading the palette hides the inventory button. The inventory menu needs no refresh here, as
    // ToggleMenu sets its close mark on the tap.
    Listen(loader.OnSceneAdded, [this](const std::string& scene) {
        if (scene == ITEM_PALETTE) RefreshShowToolsButtons();
    });
    // Both menus count here, since either may be closed by something other than its button and the
    // mark has to go then too.
    Listen(loader.OnSceneRemoved, [this](const std::string& scene) {
        if (scene == ITEM_PALETTE || scene == INVENTORY_MENU) RefreshShowToolsButtons();
    });
    // This HUD outlives a change of game scene: what it showed, and the scene it read, belong to the old one.
    Listen(loader.OnSceneChangeComplete,
           [this](const std::string&, const std::string&) { HandleSceneChangeComplete(); });
    // Takes any arguments, so one lambda serves three events whatever they carry.
    const auto inventoryBadge = [this](const auto&...) { RefreshAttentionBadgeForInventory(); };
    Listen(_forestFriendManager->OnForestFriendRequestAdded, inventoryBadge);
    Listen(_forestFriendManager->OnForestFriendRequestCompleted, inventoryBadge);
    Listen(_forestFriendManager->OnForestFriendRequestRemoved, inventoryBadge);
}

void ToolsHUDUISceneAssistant::HandleSceneChangeComplete() {
    // The new scene's forest friend has to be found before the badges are refreshed, or the
    // inventory badge would still go by the old one.
    FindForestFriendScene();
    RefreshBadges();
    RefreshShowToolsButtons();
}

void ToolsHUDUISceneAssistant::FindForestFriendScene() {
    // Empty in a scene without such a component, which turns the inventory badge off.
    _forestFriendFunctionGeneric = GetEngine().Scenes().Find<ForestFriendFunctionGeneric>();
}

void ToolsHUDUISceneAssistant::RefreshShowToolsButtons() {
    const SceneLoader& loader = GetSceneLoader();
    const Tutorial* tutorial = _tutorialManager->MainTutorial();
    const bool paletteLoaded = loader.IsSceneLoaded(ITEM_PALETTE);
    // Needs a finished main tutorial and no palette on screen; a missing tutorial counts as
    // unfinished.
    _inventoryRoot->SetActive(tutorial && tutorial->IsComplete() && !paletteLoaded);
    // With SEED_BUTTON_LEVEL at 3 the test is level > 2: level 2 hides the button, level 3 shows
    // it, and in both cases the garden must be loaded.
    _flowerRoot->SetActive(_milestoneManager->PlayerLevel() > SEED_BUTTON_LEVEL - 1 &&
                           loader.IsSceneLoaded(GARDEN_SCENE_NAME));
    // The mark follows the scenes that are really loaded and not _currentlyOpenScene, which can
    // still name a menu that something else has closed.
    _inventoryToolButton->SetCloseImageActive(loader.IsSceneLoaded(INVENTORY_MENU));
    // Closed by its own button or by leaving the garden, the palette takes its mark with it.
    _flowerToolButton->SetCloseImageActive(paletteLoaded);
}

// Sets both the badge and the seed counter. Two kinds of seed with 3 and 2 held give a counter of
// 5. With 4 flowers in the garden those seeds also raise the badge to High, unless the palette is
// already open; with 5 flowers the badge is None and the counter still shows.
void ToolsHUDUISceneAssistant::ShowAttentionBadgeForItemPalette() {
    const auto& seeds = _inventory->GetItems("Flower");
    int held = 0;
    for (const auto& [id, count] : seeds) held += count;
    const bool fewFlowers = std::ssize(_gardenManager->AllFlowers()) <= FEW_FLOWERS;
    _itemPaletteAttentionBadge->SetAttentionBadgeLevel(fewFlowers && seeds.Count() > 0 &&
                                                               !GetSceneLoader().IsSceneLoaded(ITEM_PALETTE)
                                                           ? AttentionLevel::High
                                                           : AttentionLevel::None);
    _flowerButtonQuanityBacking->SetActive(seeds.Count() > 0);
    // Without seeds the text keeps its last number and just the backing is switched off.
    if (seeds.Count() > 0) _flowerButtonQuanityText->SetText(std::to_string(held));
}

void ToolsHUDUISceneAssistant::RefreshAttentionBadgeForInventory() {
    // No forest friend in the scene means nobody to bring items to, and an open inventory needs no
    // pointer to itself. The test also guards the dereference below.
    if (!_forestFriendFunctionGeneric || GetSceneLoader().IsSceneLoaded(INVENTORY_MENU)) {
        _inventoryMenuAttentionBadge->SetAttentionBadgeLevel(AttentionLevel::None);
        return;
    }
    _inventoryMenuAttentionBadge->SetAttentionBadgeLevel(
        _forestFriendManager->GetInventoryAttentionLevelForForestFriend(
            _forestFriendFunctionGeneric->ForestFriendID()));
}

void ToolsHUDUISceneAssistant::RefreshBadges() {
    ShowAttentionBadgeForItemPalette();
    RefreshAttentionBadgeForInventory();
}

// With the palette open, a tap on the inventory button takes the mark off the seed button, removes
// the palette and goes on to add the inventory. A second tap on the inventory button removes it
// and returns early, leaving nothing open.
void ToolsHUDUISceneAssistant::ToggleMenu(const std::string& menuName) {
    SceneLoader& loader = GetSceneLoader();
    if (_currentlyOpenScene) {
        // Moves the name out and clears the member in one step, so the early return below leaves
        // no menu recorded as open.
        const std::string open = *std::exchange(_currentlyOpenScene, std::nullopt);
        if (ToolButton* button = GetToolButtonForMenuName(open)) button->SetCloseImageActive(false);
        // Read before the removal is requested, because the decision below needs the state from
        // before the tap.
        const bool wasLoaded = loader.IsSceneLoaded(open);
        if (wasLoaded) loader.RemoveSceneAsync(open, Bind([this](bool) { RefreshBadges(); }));
        // The button closes its own menu; one that something else closed opens again at once.
        if (open == menuName && wasLoaded) return;
    }
    // The name is captured by value: the tap handlers pass a temporary string, which is gone by
    // the time a later callback runs.
    loader.AddSceneAsync(menuName, Bind([this, menuName](bool) {
                             if (menuName == ITEM_PALETTE && IsPlantingStep()) {
                                 _analyticsManager->LogEvent("OpenFlowerPanel",
                                                             {{"SceneOpened", ITEM_PALETTE}});
                             }
                             // Badges depend on which menus are loaded, so they are recomputed
                             // once the request has been answered.
                             RefreshBadges();
                         }));
    // Recorded with the request and not in the callback, so the next tap already knows which menu
    // to close.
    _currentlyOpenScene = menuName;
    _audioController->FireAndForget("event:/SFX/HUD/HUDButtons_Menu");
    if (ToolButton* button = GetToolButtonForMenuName(menuName)) button->SetCloseImageActive(true);
}

bool ToolsHUDUISceneAssistant::IsPlantingStep() const {
    const Tutorial* tutorial = _tutorialManager->MainTutorial();
    // The order matters: the current step is looked at only when a tutorial exists and is still
    // running. The title is compared as text, so rewording that step would stop the analytics
    // event.
    return tutorial && !tutorial->IsComplete() && tutorial->CurrentStep()->TitleText == "Planting Seedlings";
}

}  // namespace Quillmere
