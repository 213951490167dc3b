#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Quillmere {

class BeeManager;
class BeeView;
class Expedition;
class GridView;
class InWorldHiveView;
class Random;
struct BeeActionsDurations;
struct BeeAnimations;

// The clips chosen for each phase of one action. An empty name shows nothing in that phase.
struct ActionAnimationData {
    std::string StartAnimationName, TravelAnimationName, PerformAnimationName, ReturnAnimationName,
        EndAnimationName, FinalAnimationName;
};

// Turns a bee's task into a small flight plan: where she starts, where she flies, how long she travels,
// works and flies back, and what she plays in each phase. Her behaviour routine walks the phases.
class BeeAI final : public Component {
public:
    enum class DesiredAction { Idle, Nurture, Harvest, Clear, Expedition };
    enum class IdleAction { IdleForage, IdleInteraction, IdleHiveHang, IdleInspection };

    Event<> OnDesiredActionStart;
    Event<> OnDesiredActionFinish;

    bool BeeIsBusy = false;
    int RandomNumber = 0;
    bool IsIdleBeeForageAvailable = true;
    float ActionStartDuration = 0, TravelDuration = 0, PerformDuration = 0, ReturnDuration = 0,
          ActionEndDuration = 0, ActionFinalDuration = 0;
    glm::vec2 StartingPosition{}, PositionToTravelTo{}, PositionToReturnTo{};
    int ActionLoops = 1;

    // The map has no garden grid: there she only flies her expeditions, and keeps no idle cell.
    void Init(BeeManager& beeManager, GridView* gridView, InWorldHiveView& inWorldHiveView,
              const BeeAnimations& beeAnimations, const BeeActionsDurations& beeActionsDurations);

    DesiredAction CurrDesiredAction() const { return _currDesiredAction; }
    IdleAction CurrIdleAction() const { return _currIdleAction; }
    // Counts the plans made, so that whoever walks one can tell when it was replaced.
    int PlanNumber() const { return _planNumber; }
    const std::string& CurrentSubAction() const { return _currentSubAction; }
    const ActionAnimationData& AnimationData() const { return _actionAnimationData; }

    void CheckToChangeBeeAI();
    void ChangeBeeSubAction(const std::string& subAction);
    void IdleActionItemForage();
    void IdleActionHiveHang();
    void IdleActionHiveHangGetNewPosition();
    void IdleActionInspection();
    void IdleActionInteraction() {}
    void StartItemForageCooldownTimer();
    void SetRandomBeeInteractionLocation() { PositionToTravelTo = {-0.1f, -1.0f}; }
    glm::vec2 GetRandomHiveLocation();
    glm::vec2 GetRandomGardenLocation();

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    Routine ResumeAfterTwoFrames();
    Routine ForageCooldown();
    void PlanFlowerAction(DesiredAction action, float travel);
    // Where the bee in that place of an expedition's list waits at its marker: the first five stand round it.
    static glm::vec2 ExpeditionSiteOffset(int place);
    glm::vec2 GetExpeditionSitePosition(const Expedition& expedition) const;
    void SetSubActionsDurations(float total, float travel, float perform);
    void SetAnimationDataForAction(const std::vector<std::string>* const (&pool)[6]);
    const std::string& BeeID() const;
    Random& Rolls() const;
    void ReleaseIdleCell();

    BeeView* _beeView = nullptr;
    BeeManager* _beeManager = nullptr;
    GridView* _gridView = nullptr;
    InWorldHiveView* _inWorldHiveView = nullptr;
    const BeeAnimations* _beeAnimations = nullptr;
    const BeeActionsDurations* _durations = nullptr;
    DesiredAction _currDesiredAction = DesiredAction::Idle;
    IdleAction _currIdleAction = IdleAction::IdleForage;
    bool _actionsDataHasBeenSet = false;
    bool _isResuming = false;
    float _cooldownTimeLeft = 0;
    float _actionSecondsElapsed = 0;
    std::string _currentSubAction;
    ActionAnimationData _actionAnimationData;
    int _planNumber = 0;
    Subscription _taskSet;
};

}  // namespace Quillmere
