/*
 * Hands the HUD's component types to a registry, from the status display through feedback, alerts,
 * tools and inventory to the collection book and the item guide. A single function makes all the
 * calls on the registry it is given and keeps no state of its own, so its caller decides when the
 * types become known. The types travel as template arguments, which is why the headers that
 * declare them are included here.
 */
#include "hud/HudComponents.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/items/ItemManager.h"
#include "core/lifecycle/EventBus.h"
#include "core/lifecycle/GameCore.h"
#include "core/lifecycle/PlayerState.h"
#include "core/progress/EnergyManager.h"
#include "core/progress/MilestoneManager.h"
#include "core/save/SaveManager.h"
#include "engine/platform/Devices.h"
#include "engine/scene/ComponentRegistry.h"
#include "garden/bees/BeeManager.h"
#include "garden/grid/GardenManager.h"
#include "hive/bundles/HiveManager.h"
#include "hud/beesmenu/view/BeesMenuHUDSceneAssistant.h"
#include "hud/collection/CollectionUIInformation.h"
#include "hud/collection/view/BeeInfoPanelUI.h"
#include "hud/collection/view/CollectionPanelUI.h"
#include "hud/collection/view/CollectionSceneInstaller.h"
#include "hud/collection/view/CollectionUISceneAssistant.h"
#include "hud/collection/view/FlowerInfoPanelUI.h"
#include "hud/feedback/view/ItemFeedbackViewManager.h"
#include "hud/inventory/view/InventoryMenu.h"
#include "hud/letterbox/view/IncomingAlertsHUDSceneAssistant.h"
#include "hud/letterbox/view/LetterboxingViewManager.h"
#include "hud/settings/view/SettingsPanel.h"
#include "hud/status/view/BeeStatusEntry.h"
#include "hud/status/view/BeeStatusPortrait.h"
#include "hud/status/view/EnergyGeneration.h"
#include "hud/status/view/StatusEntry.h"
#include "hud/status/view/StatusHUDSceneAssistant.h"
#include "hud/tools/view/ToolButton.h"
#include "hud/tools/view/ToolsHUDUISceneAssistant.h"
#include "shell/device/WebPages.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/HudManager.h"
#include "shell/scenes/ViewContextManager.h"
#include "shell/widgets/GuideTooltip.h"
#include "story/cutscenes/CutsceneManager.h"
#include "story/tutorial/TutorialManager.h"
#include "world/expeditions/ExpeditionManager.h"
#include "world/friends/ForestFriendManager.h"
#include "world/overworld/OverworldManager.h"

namespace Quillmere {

// A type left out of these lists is not made known by this function, so a new HUD component needs
// its name added here as well as its header above.
void RegisterHudComponents(ComponentRegistry& registry) {
    registry
        .AddBehaviours<StatusHUDSceneAssistant, StatusEntry, EnergyGeneration, BeesMenuHUDSceneAssistant>();
    registry.AddBehaviours<ItemFeedbackViewManager, ItemFeedbackElement, ItemFeedbackHUDInstaller>();
    registry.AddBehaviours<LetterboxingViewManager, IncomingAlertsHUDSceneAssistant, SettingsPanel>();
    registry.AddBehaviours<ToolButton, ToolsHUDUISceneAssistant>();
    // InventoryTab is the one type here that goes through AddBases; the tabs named in the next
    // call are added as behaviours.
    registry.AddBases<InventoryTab>();
    registry.AddBehaviours<InventoryMenu, InventoryMenuInstaller, DefaultInventoryTab, GiftableItemTab,
                           InventoryItemView, GiftItemTooltip>();
    registry.AddBehaviours<BeeStatusPortrait, BeeStatusEntry>();
    // The book and the pages that open over it use different scene assistants and installers, so
    // both sets are listed.
    registry.AddBehaviours<CollectionPanelUI, BeeCollectionTab, FlowerCollectionTab, PanelButtonBee,
                           PanelButtonFlower, CollectionUISceneAssistant, CollectionUISubPanelSceneAssistant,
                           CollectionSceneInstaller, CollectionSubPanelSceneInstaller>();
    // ChoreElement rows are made at run time by a factory, yet they read fields and offer a tap
    // handler by name as the panels do.
    registry.AddBehaviours<BeeInfoPanelUI, ChoreElement, FlowerInfoPanelUI>();
    // The item guide is the shell's, but needs to know the hive and the map.
    registry.AddBehaviours<GuideTooltip>();
}

}  // namespace Quillmere
