/*
 * Shows one bee: Start picks her skeleton, skin, scale and place by her name and the loaded scene,
 * and later calls change her clip, flight and height. A flight is a routine that moves the bee's
 * own node, while the working height is a tween on the skeleton's node beneath it, so the two can
 * run together. Each new flight or height change stops the one before it.
 */
#include "garden/bees/view/BeeView.h"

#include "engine/Engine.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "garden/bees/Bee.h"
#include "garden/bees/BeeManager.h"
#include "garden/bees/view/BeeAI.h"
#include "garden/grid/view/InWorldHiveView.h"
#include "garden/plants/Flower.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {

void BeeView::Init(BeeManager& beeManager, SceneLoader& sceneLoader, InWorldHiveView& inWorldHiveView) {
    _beeManager = &beeManager;
    _sceneLoader = &sceneLoader;
    _inWorldHiveView = &inWorldHiveView;
}

void BeeView::ReadFields(Fields& fields) {
    fields.Require("skeleton", _beeSkeletonAnimation);
    fields.Require("shadow", _shadowRenderer);
    fields.Require("beeAI", _beeAI);
    fields.Require("gardenerSkeleton", _skeletonDataAssetGardener);
    fields.Require("explorerSkeleton", _skeletonDataAssetExplorer);
    fields.Read("gardenScale", _beeScaleInGardenScene);
    fields.Read("overworldScale", _beeScaleInOverworldScene);
    fields.Read("hiveScale", _beeScaleInHiveScene);
}

Node& BeeView::SkeletonTransfrorm() const {
    return _beeSkeletonAnimation->GetNode();
}

void BeeView::Start() {
    SortedView::Start();
    // The save data carries the ID of the bee this view shows, taken from the model.
    _saveData.EntityID = _bee->EntityID();
    const std::string& name = _bee->Name();
    const SkeletonData* data = nullptr;
    // The name chooses the skeleton and is then used as the skin's name. A name on neither list
    // leaves the skeleton as it was set up.
    if (std::ranges::find(GARDENER_SKINS, name) != std::end(GARDENER_SKINS)) {
        data = _skeletonDataAssetGardener;
    } else if (std::ranges::find(EXPLORER_SKINS, name) != std::end(EXPLORER_SKINS)) {
        data = _skeletonDataAssetExplorer;
    }
    if (data) {
        _beeSkeletonAnimation->SetData(data);
        _beeSkeletonAnimation->SetSkin(name);
        _beeSkeletonAnimation->Play("Idle_Neutral", true);
        SkeletonTransfrorm().SetLocalPosition(GetFlightHeightTargetPosition());
    }
    // The first loaded scene in this order decides, so with both the garden and the overworld
    // loaded she gets the garden's scale and a garden place.
    if (_sceneLoader->IsSceneLoaded("GardenScene")) {
        GetNode().SetScale(_beeScaleInGardenScene);
        GetNode().SetPosition(_beeAI->GetRandomGardenLocation());
    } else if (_sceneLoader->IsSceneLoaded("OverworldScene")) {
        GetNode().SetScale(_beeScaleInOverworldScene);
        GetNode().SetPosition(_inWorldHiveView->GetNode().Position());
    } else if (_sceneLoader->IsSceneLoaded("HiveView")) {
        GetNode().SetScale(_beeScaleInHiveScene);
    }
    UpdateZPosition();
}

std::string BeeView::CheckedClip(const std::string& name, const char* fallback) const {
    // A missing clip costs a warning and the fallback, not an error; the fallback itself is not
    // checked here.
    if (_beeSkeletonAnimation->HasClip(name)) return name;
    GetLog().Warning("Animation: {} not found on Bee: {}. Defaulting to Idle animation.", name, _bee->Name());
    return fallback;
}

void BeeView::SetBeeAnimation(const std::string& name, bool loop) {
    // Without the neutral clip there is nothing to fall back on, so the call does nothing.
    if (!_beeSkeletonAnimation->HasClip("Idle_Neutral")) return;
    _beeSkeletonAnimation->Play(CheckedClip(name, "Idle_Neutral"), loop);
}

void BeeView::QueueBeeAnimation(const std::string& name, bool loop) {
    if (!_beeSkeletonAnimation->HasClip("Idle-Neutral")) return;
    _beeSkeletonAnimation->Queue(CheckedClip(name, "Idle-Neutral"), loop);
}

void BeeView::MoveToTarget(glm::vec2 target, float duration) {
    // Two flights at once would both add their steps to her position.
    _moveRoutine.Stop();
    _moveRoutine = StartRoutine(Move(target, duration));
}

Routine BeeView::Move(glm::vec2 target, float duration) {
    Node& node = GetNode();
    const glm::vec2 whole = target - node.Position();
    // Turns her only when there is some way to go, as a target on the spot gives no direction.
    if (glm::dot(whole, whole) >= 1e-10f) {
        const glm::vec2 scale = node.Scale();
        // The sign of the x scale is her facing: at -0.5, flying right makes it 0.5 and flying
        // left keeps it. Taking the absolute value first stops repeated flights from flipping her
        // back and forth.
        const float facing = node.Position().x < target.x ? std::abs(scale.x) : -std::abs(scale.x);
        node.SetScale({facing, scale.y});
    }
    glm::vec2 done{};
    const float wholeLength = glm::length(whole);
    // Squared lengths are compared with a margin of 0.01, so a flight of length 2 may end once
    // about 1.9975 is covered.
    while (std::abs(glm::dot(done, done) - glm::dot(whole, whole)) > 0.01f) {
        // Each frame covers its share of the way: with a duration of 2 seconds, a frame of 0.5
        // covers a quarter. A duration of 0 takes the whole way in one step.
        glm::vec2 step = duration > 0 ? whole * (GetEngine().Time().delta / duration) : whole;
        // Cuts the last step to what remains, so a long frame can't carry her past the target.
        if (glm::length(done + step) > wholeLength) step = whole - done;
        done += step;
        node.SetPosition(node.Position() + step);
        UpdateZPosition();
        // A bee in flight passes in front of what she flies over.
        node.SetDepth(node.Depth() - 0.1f);
        co_await NextFrame();
    }
    // The loop leaves her with the flight offset, so her depth is worked out afresh on landing.
    UpdateZPosition();
}

void BeeView::AnimateBeeFlightHeight(float duration) {
    _heightTween.Kill();
    _heightTween =
        Play(LocalMoveTo(SkeletonTransfrorm(), GetFlightHeightTargetPosition(), duration, Ease::InOutSine));
}

// Gives the skeleton's offset from the bee's node. She comes down only for a flower task with a
// known action; otherwise she keeps flying height.
glm::vec2 BeeView::GetFlightHeightTargetPosition() const {
    constexpr glm::vec2 FLYING{0, 0.38f};
    if (!_bee || !_bee->HasTask() || !CurrentPerformAction) return FLYING;
    if (_beeManager->GetTaskType(*_bee->CurrentTask()) != BeeManager::TaskType::Flower) return FLYING;
    const std::string& action = *CurrentPerformAction;
    if (action.find("Massage") != std::string::npos) {
        const std::shared_ptr<Flower> flower = _beeManager->GetTaskFlower(*_bee->CurrentTask());
        const int done = flower ? flower->CurrentStageProgressIndex() : -1;
        static constexpr float HEIGHTS[] = {0.0f, 0.05f, 0.05f, 0.1f};
        // Massage follows the flower's progress: index 2 gives a height of 0.05, while an index
        // past 3 or a missing flower gives 0.38.
        return {-0.1f, done >= 0 && done < 4 ? HEIGHTS[done] : 0.38f};
    }
    if (action.find("Coo") != std::string::npos) return {-0.2f, 0.1f};
    if (action.find("Sing") != std::string::npos) return {-0.25f, 0.1f};
    if (action.find("Harvest") != std::string::npos) return {-0.18f, 0.15f};
    return FLYING;
}

void BeeView::SetVisibility(bool visible) {
    // Needs both figure and shadow, so that one is never switched without the other.
    if (!_beeSkeletonAnimation || !_shadowRenderer) return;
    _beeSkeletonAnimation->SetEnabled(visible);
    _shadowRenderer->SetEnabled(visible);
}

void BeeView::OnDestroy() {
    // The tween moves the skeleton's node, so it is stopped before that node goes.
    _heightTween.Kill();
}

}  // namespace Quillmere
