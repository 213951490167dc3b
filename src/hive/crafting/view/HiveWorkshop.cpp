/*
 * Runs the hive's top floor: which station opens on a tap, which badges show and which bee figures
 * are visible. OnCreate maps each bee ID to its figure, StartSequence waits for the base sequence
 * and then registers SetupScene, and SetupScene draws the first state before it starts to listen.
 * From then on inventory changes refresh the badges, while new bees and completed expeditions
 * update the figures.
 */
#include "hive/crafting/view/HiveWorkshop.h"

#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "garden/bees/BeeManager.h"
#include "hive/bundles/HiveManager.h"
#include "hive/crafting/RecipeManager.h"
#include "hive/crafting/view/HiveCraftingPanel.h"
#include "shell/camera/CameraController.h"
#include "shell/scenes/SceneLoader.h"
#include "world/expeditions/ExpeditionManager.h"

namespace Quillmere {

void HiveWorkshopBeeView::ReadFields(Fields& fields) {
    fields.Require("beeID", _beeID);
}

void HiveTopFloorStation::ReadFields(Fields& fields) {
    fields.Require("crafterBeeID", _crafterBeeID);
}

void HiveTopFloorStation::Start() {
    const glm::vec2 position = GetNode().Position();
    // Worked out once at Start from the position, so it does not follow a later move.
    GetNode().SetDepth(0.001f * position.x + 0.002f * position.y);
}

// A touch that moves from the station pans the camera; one that does not is a tap.
void HiveTopFloorStation::OnPointerDown(Pointer& pointer) {
    if (CameraController* controller = _gameCore->MainCameraController())
        controller->CameraInputHandler().GrabInProgressDrag(pointer);
}

void HiveTopFloorStation::HandleTap() {
    // The ID check comes first, so for any other station the bee manager isn't asked at all.
    if (_crafterBeeID != BeeManager::BEE_CRAFTER_02 || !_beeManager->IsBeeUnlocked(_crafterBeeID)) return;
    HiveCraftingPanel::Open(*_sceneLoader, GetEngine(),
                            HiveManager::GetCraftingStationIDForBeeID(BeeManager::BEE_CRAFTER_02));
}

void HiveWorkshopSceneAssistant::ReadFields(Fields& fields) {
    // The base class reads its own fields here; leaving the call out would skip them.
    PlaceholderGameSceneAssistant::ReadFields(fields);
    fields.Require("carpentryBadge", _carpentryBadge);
    fields.Require("bakingBadge", _bakingBadge);
    fields.Offer("SwitchToBee002Workshop", this, &HiveWorkshopSceneAssistant::SwitchToBee002Workshop);
}

void HiveWorkshopSceneAssistant::OnCreate() {
    for (HiveWorkshopBeeView* view : GetNode().GetScene().Root().FindAll<HiveWorkshopBeeView>()) {
        // emplace refuses a second figure with the same ID; without the throw that figure would be
        // missing from the map and its visibility never updated.
        if (!_beeViews.emplace(view->BeeID(), &view->GetNode()).second)
            throw InvalidOperationError("Two bee figures on the top floor are {}.", view->BeeID());
    }
}

Routine HiveWorkshopSceneAssistant::StartSequence() {
    co_await PlaceholderGameSceneAssistant::StartSequence();
    GetGameCore().AddLoadListener(Bind(&HiveWorkshopSceneAssistant::SetupScene));
}

void HiveWorkshopSceneAssistant::SetupScene() {
    RefreshStationBadges();
    for (const auto& [beeID, view] : _beeViews) UpdateSceneBeeState(beeID);
    Listen(_inventory->OnItemChanged,
           [this](const std::string&, const std::string&, int, int) { RefreshStationBadges(); });
    Listen(_beeManager->OnBeeCreated, [this](const std::string& beeID) {
        // Bees without a figure on this floor are ignored.
        if (_beeViews.contains(beeID)) UpdateSceneBeeState(beeID);
    });
    Listen(_expeditionManager->OnExpeditionCompleted,
           [this](const std::string& expeditionID) { StartRoutine(UpdateBeesOfExpedition(expeditionID)); });
}

void HiveWorkshopSceneAssistant::OnDestroy() {
    // Both overlays are scenes of their own, so any still loaded is removed along with the floor.
    for (const char* overlay : {HiveCraftingPanel::SCENE_NAME, "BeeInfoUI"}) {
        if (GetSceneLoader().IsSceneLoaded(overlay)) GetSceneLoader().RemoveSceneAsync(overlay);
    }
}

void HiveWorkshopSceneAssistant::RefreshStationBadges() {
    const auto levelOf = [this](const char* beeID) {
        // While its bee is locked a station's badge stays at None, and the recipe group isn't
        // asked.
        if (!_beeManager->IsBeeUnlocked(beeID)) return AttentionLevel::None;
        return _recipeManager->GetAttentionLevelForRecipeGroup(
            HiveManager::GetCraftingStationIDForBeeID(beeID));
    };
    _carpentryBadge->SetAttentionBadgeLevel(levelOf(BeeManager::BEE_CRAFTER_03));
    _bakingBadge->SetAttentionBadgeLevel(levelOf(BeeManager::BEE_CRAFTER_02));
}

void HiveWorkshopSceneAssistant::UpdateSceneBeeState(const std::string& beeID) {
    const auto view = _beeViews.find(beeID);
    // Skips an ID without a figure and a figure whose handle is empty.
    if (view == _beeViews.end() || !view->second) return;
    bool isHome = _beeManager->IsBeeUnlocked(beeID);
    if (isHome) {
        const Bee& bee = _beeManager->GetBee(beeID);
        // Away means an EXPLORER with a task. An EXPLORER without one is shown, and so is an
        // unlocked bee with another job and a task; a locked bee is hidden, and GetBee isn't
        // called for it.
        isHome = bee.Job() != "EXPLORER" || !bee.HasTask();
    }
    view->second->SetActive(isHome);
}

// The expedition frees its bees after it reports; a frame later they are home.
Routine HiveWorkshopSceneAssistant::UpdateBeesOfExpedition(std::string expeditionID) {
    // The ID is a by-value parameter, so the coroutine keeps its own copy across this wait, when
    // the event's string may be gone.
    co_await NextFrame();
    const auto expedition = _expeditionManager->AllExpeditions().find(expeditionID);
    // The expedition may have left the list during the wait.
    if (expedition == _expeditionManager->AllExpeditions().end()) co_return;
    for (const std::string& beeID : expedition->second->AssignedBees()) UpdateSceneBeeState(beeID);
}

void HiveWorkshopSceneAssistant::SwitchToBee002Workshop() {
    HiveCraftingPanel::Open(GetSceneLoader(), GetEngine(),
                            HiveManager::GetCraftingStationIDForBeeID(BeeManager::BEE_CRAFTER_02));
}

}  // namespace Quillmere
