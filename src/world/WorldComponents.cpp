/*
 * Tells a component registry which classes of the game world it may work with: the map's views,
 * the off-screen indicators, the forest friends, the expedition panels and the status list. One
 * function does it all, with the classes as template arguments, so the headers above have to bring
 * in each class that it names. Within a group the bases go in before the behaviours. The landmark
 * view is the one class defined here, next to the call that registers it.
 */
#include "world/WorldComponents.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "engine/platform/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "hive/bundles/HiveManager.h"
#include "shell/assets/AssetLoader.h"
#include "shell/assets/Lookups.h"
#include "shell/device/DeviceManager.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/HudManager.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/ViewContextManager.h"
#include "story/cutscenes/CutsceneManager.h"
#include "story/tutorial/TutorialManager.h"
#include "world/expeditions/ExpeditionManager.h"
#include "world/expeditions/view/CollectExpeditionCompleteRewards.h"
#include "world/expeditions/view/ExpeditionCompletePanel.h"
#include "world/expeditions/view/ExpeditionInProgressPanel.h"
#include "world/expeditions/view/ExpeditionStartPanel.h"
#include "world/expeditions/view/ExpeditionViewMarker.h"
#include "world/friends/ForestFriendManager.h"
#include "world/friends/view/CollectForestFriendVisitRewards.h"
#include "world/friends/view/ForestFriendChatPanel.h"
#include "world/friends/view/ForestFriendFunctionGeneric.h"
#include "world/friends/view/ForestFriendModalDialogView.h"
#include "world/friends/view/ForestFriendPanelButton.h"
#include "world/friends/view/ForestFriendProfilePanel.h"
#include "world/friends/view/ForestFriendSceneInstaller.h"
#include "world/indicators/OffScreenIndicatorPanel.h"
#include "world/indicators/OffScreenIndicatorView.h"
#include "world/overworld/OverworldHandOff.h"
#include "world/overworld/OverworldManager.h"
#include "world/overworld/view/BuildingStatusPanel.h"
#include "world/overworld/view/FogView.h"
#include "world/overworld/view/NewLocationDiscoveredPanel.h"
#include "world/overworld/view/OverworldBuildingView.h"
#include "world/overworld/view/OverworldExpeditionSiteView.h"
#include "world/overworld/view/OverworldForestFriendView.h"
#include "world/overworld/view/OverworldLocationView.h"
#include "world/overworld/view/OverworldSceneAssistant.h"
#include "world/overworld/view/OverworldSceneInstaller.h"
#include "world/overworld/view/OverworldView.h"
#include "world/status/view/OWStatusPanel.h"
#include "world/status/view/OverworldStatusButtonHUDSceneAssistant.h"
#include "world/status/view/OverworldStatusHUDInstaller.h"

namespace Quillmere {

// A landmark: a place with a name and a picture, and nothing behind its door.
class OverworldLandmarkView final : public OverworldLocationView {
private:
    // Once the landmark is discovered the tap ends here and nothing opens. Before that the click
    // is passed on with the landmark's own _locationID, so a picture that covers an expedition
    // marker does not swallow the tap.
    void HandleTap() override {
        if (!IsDiscovered()) PassPointerClickToExpeditionMarker(_locationID);
    }
};

// The lists are kept by hand. A class that is renamed or removed breaks the build here, but a new
// one that is left out compiles without a word, so add it in the same change that creates it.
void RegisterWorldComponents(ComponentRegistry& registry) {
    registry.AddBases<OverworldLocationView>();
    registry.AddBehaviours<OverworldSceneAssistant, OverworldSceneInstaller, OverworldView, FogView>();
    // OverworldLandmarkView has no header, so this call must stay in this file and below the
    // class.
    registry.AddBehaviours<OverworldBuildingView, OverworldForestFriendView, OverworldExpeditionSiteView,
                           OverworldLandmarkView>();
    registry.AddBehaviours<ExpeditionViewMarker, BuildingStatusPanel, NewLocationDiscoveredPanel>();
    registry.AddBehaviours<OffScreenIndicatorPanel, OffScreenIndicatorView>();
    // Some of these, such as AnimationHeart, have no header of their own name and come in through
    // the headers of their neighbours.
    registry.AddBehaviours<ForestFriendFunctionGeneric, ForestFriendSceneAssistant,
                           ForestFriendSceneInstaller, ForestFriendChatPanel, ForestFriendPanelButton,
                           ForestFriendRequestElement, AnimationHeart>();
    registry.AddBehaviours<ForestFriendProfilePanel, ForestFriendHeart,
                           ForestFriendProfilePanelSceneAssistant, ForestFriendProfilePanelSceneInstaller,
                           ForestFriendModalDialogView, CollectForestFriendVisitRewards>();
    // The base goes in on its own, and then a panel for each state of an expedition: ready to
    // start, under way and complete.
    registry.AddBases<ExpeditionPanelViewBase>();
    registry.AddBehaviours<ExpeditionStartPanel, ExpeditionInProgressPanel, ExpeditionCompletePanel,
                           CollectExpeditionCompleteRewards>();
    // OWStatusPanel and OWStatusElementExpedition count as bases here, while the two panels and
    // the two expedition elements that follow count as behaviours.
    registry.AddBases<OWStatusElementBase, OWStatusElementExpedition, OWStatusPanel>();
    registry.AddBehaviours<OWStatusExpeditionPanel, OWStatusDizadirorPanel, OverworldStatusHUDInstaller,
                           OverworldStatusButtonHUDSceneAssistant>();
    registry.AddBehaviours<OWStatusElementTitle, OWStatusElementDivider, OWStatusElementBuilding,
                           OWStatusElementFriend, OWStatusElementExpeditionAvailable,
                           OWStatusElementExpeditionInProgress>();
}

}  // namespace Quillmere
