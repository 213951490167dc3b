/*
 * Declares a bee's figure in the world, made by its factory for one bee. The view borrows the bee
 * and the managers. Callers set the current action and ask for clips, flights and heights, while
 * the running flight and height tween are kept here so that a new request can replace them.
 */
#pragma once

#include "engine/scene/TemplateFactory.h"
#include "engine/tween/TweenHandle.h"
#include "garden/bees/BeeManagerSaveData.h"
#include "garden/grid/view/SortedView.h"

namespace Quillmere {

class Bee;
class BeeAI;
class BeeManager;
class InWorldHiveView;
class SceneLoader;
class Skeleton;
struct SkeletonData;
class SpriteRenderer;

// A bee in the world: her figure and skin, the clips her behaviour asks for, her flights, and the height at
// which she works. It never changes the game.
class BeeView final : public SortedView {
public:
    class Factory : public TemplateFactory<BeeView> {
    public:
        using TemplateFactory::TemplateFactory;
        BeeView& Create(Bee& bee) const {
            // Set inside Make's callback because Start reads the bee's ID and name through this
            // pointer.
            return Make([&](BeeView& view) { view._bee = &bee; });
        }
    };

    // These must match both the bees' names and the skin names in the skeleton, as one string
    // serves for both.
    static constexpr const char* GARDENER_SKINS[] = {"Beatrice", "Marie", "Raquel"};
    static constexpr const char* EXPLORER_SKINS[] = {"Vivian", "Dana", "Zala", "Samia"};

    // Searched for words such as Massage or Harvest to find her working height; while it is empty
    // she stays at flying height.
    std::optional<std::string> CurrentPerformAction;

    void Init(BeeManager& beeManager, SceneLoader& sceneLoader, InWorldHiveView& inWorldHiveView);

    Bee& BeeModel() const { return *_bee; }
    const BeeSaveData& SaveData() const { return _saveData; }
    Skeleton* BeeSkeleton() const { return _beeSkeletonAnimation.Get(); }
    Node& SkeletonTransfrorm() const;
    BeeAI& AI() const { return *_beeAI; }
    bool IsMoving() const { return _moveRoutine.IsRunning(); }

    void SetBeeAnimation(const std::string& name, bool loop);
    void QueueBeeAnimation(const std::string& name, bool loop);
    void MoveToTarget(glm::vec2 target, float duration);
    // Leaves her wherever the flight had brought her.
    void StopMove() { _moveRoutine.Stop(); }
    void AnimateBeeFlightHeight(float duration);
    glm::vec2 GetFlightHeightTargetPosition() const;
    void SetVisibility(bool visible);
    // Only records the target; it starts no flight.
    void SetBeeIdleTarget(glm::vec2 target) { _saveData.IdleTarget = target; }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnDestroy() override;
    Routine Move(glm::vec2 target, float duration);
    std::string CheckedClip(const std::string& name, const char* fallback) const;

    BeeSaveData _saveData;
    // Borrowed, so the bee must outlive her view.
    Bee* _bee = nullptr;
    Handle<Skeleton> _beeSkeletonAnimation;
    Handle<SpriteRenderer> _shadowRenderer;
    Handle<BeeAI> _beeAI;
    const SkeletonData* _skeletonDataAssetGardener = nullptr;
    const SkeletonData* _skeletonDataAssetExplorer = nullptr;
    // A scale of 1 stands unless the fields supply another.
    glm::vec2 _beeScaleInGardenScene{1}, _beeScaleInOverworldScene{1}, _beeScaleInHiveScene{1};
    BeeManager* _beeManager = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    InWorldHiveView* _inWorldHiveView = nullptr;
    RoutineHandle _moveRoutine;
    TweenHandle _heightTween;
};

}  // namespace Quillmere
