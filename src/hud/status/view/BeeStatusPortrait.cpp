/*
 * Draws one bee's portrait and reacts to a tap on it. SetupBeePortraitFromData ties the portrait
 * to a bee's ID, UpdateBeePortrait asks for the picture that fits her state, and OnSpriteLoaded
 * reveals it when it arrives. A tap opens the tooltip scene and, where the camera is free, pans to
 * the bee. Each step that needs the bee looks her up again through CurrentBee and copes with her
 * being gone.
 */
#include "hud/status/view/BeeStatusPortrait.h"

#include "core/lifecycle/GameCore.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "garden/bees/Bee.h"
#include "garden/bees/BeeData.h"
#include "garden/bees/BeeManager.h"
#include "garden/bees/view/BeeView.h"
#include "garden/bees/view/BeeViewManager.h"
#include "garden/plants/Flower.h"
#include "shell/camera/CameraController.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/widgets/Tooltip.h"

namespace Quillmere {

// Has to run before UpdateBeePortrait, which does nothing without the loader stored here. It
// returns the portrait itself so that the factory can pass it straight on.
BeeStatusPortrait& BeeStatusPortrait::SetupBeePortraitFromData(Bee& bee, AssetLoader& assetLoader) {
    _beeID = bee.EntityID();
    _assetLoader = &assetLoader;
    // The bee is asked for by her ID each time: a restart can take her away while the portrait still stands.
    Listen(bee.OnTaskSet, [this] { UpdateBeePortrait(); });
    // Hidden until the first sprite has loaded, so no empty frame shows meanwhile.
    _portraitHolder->SetActive(false);
    return *this;
}

// Null once the bee has left the collection, so callers test the result before using it. The
// pointer is good for immediate use only and isn't stored.
const Bee* BeeStatusPortrait::CurrentBee() const {
    const auto& bees = _beeManager->BeesCollection();
    const auto found = bees.find(_beeID);
    return found == bees.end() ? nullptr : found->second.get();
}

void BeeStatusPortrait::UpdateBeePortrait() {
    const Bee* bee = CurrentBee();
    if (!bee || !_assetLoader) return;
    const bool isBusy = bee->HasTask();
    _assetLoader->LoadBeeStatusPortraitSpriteAsync(_beeID, isBusy ? "BUSY" : "FREE",
                                                   Bind(&BeeStatusPortrait::OnSpriteLoaded));
    // The timer mark switches at once, while the picture follows when its load completes.
    _timerImage->GetNode().SetActive(isBusy);
}

void BeeStatusPortrait::OnSpriteLoaded(const Sprite* sprite) {
    // The strip can be emptied while a load is under way, and a dying portrait must not be touched
    // up.
    if (GetNode().IsDying()) return;
    _portraitHolder->SetActive(true);
    _beeStatusImage->SetSprite(sprite);
}

// An empty string means the bee is gone. An idle crafter is "Tending to the Hive." and any other
// idle bee is "Waiting for a task."; a bee with a task is described by its type.
std::string BeeStatusPortrait::GetBeeTaskDescription() const {
    const Bee* bee = CurrentBee();
    if (!bee) return {};
    if (!bee->CurrentTask()) {
        return bee->Job() == BeeData::JOB_ID_CRAFTER ? "Tending to the Hive." : "Waiting for a task.";
    }
    const std::string& task = *bee->CurrentTask();
    switch (_beeManager->GetTaskType(task)) {
        case BeeManager::TaskType::Expedition: return "On Expedition.";
        case BeeManager::TaskType::Flower: {
            const std::shared_ptr<Flower> flower = _beeManager->GetTaskFlower(task);
            // A task without its flower leaves the switch and ends at the throw below, as does a
            // stage other than the three handled here.
            if (!flower) break;
            switch (flower->GetFlowerStage()) {
                case Flower::FlowerStage::Nurturing: return "Nurturing Flower.";
                case Flower::FlowerStage::Harvesting: return "Collecting Nectar.";
                case Flower::FlowerStage::Clearing: return "Clearing Flower.";
            }
            break;
        }
        // Only a save brings trees, and only a save puts a bee on a mine; a tap on her must not stop the
        // game.
        case BeeManager::TaskType::Tree: return "Nurturing Tree.";
        case BeeManager::TaskType::Mine: return "Clearing Mine.";
        default: throw InvalidOperationError("Unknown task type");
    }
    throw InvalidOperationError("No task type for  current {} task assigned", _beeID);
}

// The tooltip is requested before the camera is looked at, so the early returns below skip only
// the pan and the text still appears.
void BeeStatusPortrait::HandleTap() {
    const glm::vec2 anchor = GetNode().Position();
    if (_sceneLoader->IsSceneLoaded(Tooltip::SCENE_NAME)) _sceneLoader->RemoveSceneAsync(Tooltip::SCENE_NAME);
    _sceneLoader->AddSceneAsync(Tooltip::SCENE_NAME, Bind([this, anchor](bool success) {
                                    if (success) SetUpTooltip(anchor);
                                }));

    CameraController* camera = _gameCore->MainCameraController();
    // No pan without a bee view manager, which Start looks up, without a main camera, or while the
    // garden camera is locked.
    if (!_beeViewManager || !camera || camera->GardenCameraLocked()) return;
    const auto& views = _beeViewManager->AllBeeViews();
    const auto view = views.find(_beeID);
    // A bee can be in the collection without a view to pan to.
    if (view == views.end() || !view->second) return;
    camera->PanToPoint(view->second->SkeletonTransfrorm().Position());
}

void BeeStatusPortrait::SetUpTooltip(glm::vec2 anchor) {
    Scene* scene = GetEngine().Scenes().FindScene(Tooltip::SCENE_NAME);
    Tooltip* tooltip = scene ? scene->Root().Find<Tooltip>() : nullptr;
    const Bee* bee = CurrentBee();
    // The scene loads after the tap, so the bee may have been removed in between.
    if (!tooltip || !bee) return;
    tooltip->Setup(bee->Name(), GetBeeTaskDescription(), anchor, {0, TOOLTIP_DROP * _canvasScaleFactor});
}

void BeeStatusPortrait::ReadFields(Fields& fields) {
    fields.Require("beeStatusImage", _beeStatusImage);
    fields.Require("timerImage", _timerImage);
    fields.Require("portraitHolder", _portraitHolder);
    fields.Offer("HandleTap", this, &BeeStatusPortrait::HandleTap);
}

// The scale is measured once here and kept for later tooltips; 1 stands in when no canvas is found
// above the portrait.
void BeeStatusPortrait::Start() {
    _beeViewManager = GetEngine().Scenes().Find<BeeViewManager>();
    const Canvas* canvas = GetNode().FindAbove<Canvas>();
    _canvasScaleFactor = canvas ? canvas->ScaleFactor() : 1.0f;
}

}  // namespace Quillmere
