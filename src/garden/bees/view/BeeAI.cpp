/*
 * Plans what a bee does on screen and plays it phase by phase. CheckToChangeBeeAI turns her task
 * into a plan: positions, a length for each phase and a clip for each phase, all worked out from
 * the time already spent on the task. The IdleAction methods fill the same fields for a bee with
 * nothing to do. ChangeBeeSubAction then plays one named phase from whatever plan is in place, so
 * a plan has to be made before its phases are asked for.
 */
#include "garden/bees/view/BeeAI.h"

#include "engine/Engine.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Error.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneManager.h"
#include "garden/bees/Bee.h"
#include "garden/bees/BeeActionsDurations.h"
#include "garden/bees/BeeAnimations.h"
#include "garden/bees/BeeManager.h"
#include "garden/bees/view/BeeView.h"
#include "garden/grid/view/GridView.h"
#include "garden/grid/view/InWorldHiveView.h"
#include "garden/plants/Flower.h"
#include "world/expeditions/Expedition.h"
#include "world/expeditions/view/ExpeditionViewMarker.h"
#include "world/overworld/view/OverworldView.h"

namespace Quillmere {

// Keeps pointers to everything it is given, so those objects must outlive the bee's behaviour. The
// grid view may be null: then no garden tiles are held, flower work gets no plan, and garden spots
// fall back to the hive's front door.
void BeeAI::Init(BeeManager& beeManager, GridView* gridView, InWorldHiveView& inWorldHiveView,
                 const BeeAnimations& beeAnimations, const BeeActionsDurations& beeActionsDurations) {
    _beeManager = &beeManager;
    _gridView = gridView;
    _inWorldHiveView = &inWorldHiveView;
    _beeAnimations = &beeAnimations;
    _durations = &beeActionsDurations;
}

void BeeAI::ReadFields(Fields&) {}

Random& BeeAI::Rolls() const {
    return GetEngine().EffectsRandom();
}

// Gives up the garden tile held under this bee's ID. Each new flower or idle plan calls it first,
// or the tile would stay taken after she has left.
void BeeAI::ReleaseIdleCell() {
    if (_gridView) _gridView->RemoveBeeLocation(BeeID());
}

const std::string& BeeAI::BeeID() const {
    return _beeView->BeeModel().EntityID();
}

void BeeAI::OnCreate() {
    _beeView = GetNode().Get<BeeView>();
}

void BeeAI::Start() {
    _taskSet = _beeView->BeeModel().OnTaskSet.Subscribe(Bind(&BeeAI::CheckToChangeBeeAI));
    // Until durations have been worked out, ChangeBeeSubAction ignores phases for a bee with a
    // task. The flag must be cleared before the check below, which may set it again.
    _actionsDataHasBeenSet = false;
    CheckToChangeBeeAI();
}

void BeeAI::OnDestroy() {
    _taskSet = {};
}

// Acts on the return from a pause. The plan is made anew because the task's timer may have moved
// on, which can also put her in a new place; the move under way is stopped so that it doesn't
// carry on towards the old target. The current phase is replayed two frames later.
void BeeAI::OnApplicationPause(bool paused) {
    if (paused || !_beeView) return;
    _isResuming = true;
    CheckToChangeBeeAI();
    _beeView->StopMove();
    StartRoutine(ResumeAfterTwoFrames());
}

Routine BeeAI::ResumeAfterTwoFrames() {
    co_await NextFrame();
    co_await NextFrame();
    // A bee whose behaviour has not run a phase yet has none to run again.
    if (_isResuming && !_currentSubAction.empty()) ChangeBeeSubAction(_currentSubAction);
    _isResuming = false;
}

// Builds the plan from scratch on start, on a task change and after a pause. All fields are reset
// first, so any early return leaves an idle plan with zero durations that keeps her where she is.
void BeeAI::CheckToChangeBeeAI() {
    ++_planNumber;
    ActionStartDuration = TravelDuration = PerformDuration = ReturnDuration = ActionEndDuration =
        ActionFinalDuration = 0;
    const glm::vec2 here = _beeView->GetNode().Position();
    StartingPosition = PositionToTravelTo = PositionToReturnTo = here;
    ActionLoops = 1;
    _actionAnimationData = {};
    BeeIsBusy = false;
    _currDesiredAction = DesiredAction::Idle;

    const Bee& bee = _beeView->BeeModel();
    if (!bee.HasTask()) return;
    const std::string& task = *bee.CurrentTask();
    switch (_beeManager->GetTaskType(task)) {
        case BeeManager::TaskType::Expedition: {
            // Set before the checks below: a bee whose expedition or timer can't be found counts
            // as busy although her desired action stays Idle.
            BeeIsBusy = true;
            const std::shared_ptr<Expedition> expedition = _beeManager->GetTaskExpedition(task);
            if (!expedition || !expedition->Timer()) return;
            const float elapsed = static_cast<float>(expedition->Timer()->SecondsElapsed());
            const float total = static_cast<float>(expedition->Duration());
            _actionSecondsElapsed = elapsed;
            // The trip starts and ends at the hive, wherever she is now, so her place on the way
            // depends on the elapsed time alone.
            StartingPosition = PositionToReturnTo = _inWorldHiveView->GetNode().Position();
            PositionToTravelTo = GetExpeditionSitePosition(*expedition);
            // Two fifths out, one fifth on site and two fifths back: an expedition of 100 seconds
            // gives 40, 20 and 40.
            SetSubActionsDurations(total, 0.4f * total, total - 0.8f * total);
            const BeeAnimations& clips = *_beeAnimations;
            SetAnimationDataForAction({&clips.ExpeditionStart, &clips.ExpeditionTravel,
                                       &clips.ExpeditionPerform, &clips.ExpeditionReturn,
                                       &clips.ExpeditionEnd, &clips.ExpeditionFinal});
            _currDesiredAction = DesiredAction::Expedition;
            return;
        }
        case BeeManager::TaskType::Flower: {
            BeeIsBusy = true;
            const std::shared_ptr<Flower> flower = _beeManager->GetTaskFlower(task);
            if (!flower) return;
            switch (flower->GetFlowerStage()) {
                // Clearing shares the travel time of harvesting; the clips differ.
                case Flower::FlowerStage::Clearing:
                    PlanFlowerAction(DesiredAction::Clear, _durations->Harvest_TravelToTargetDuration);
                    break;
                case Flower::FlowerStage::Harvesting:
                    PlanFlowerAction(DesiredAction::Harvest, _durations->Harvest_TravelToTargetDuration);
                    break;
                case Flower::FlowerStage::Nurturing:
                    PlanFlowerAction(DesiredAction::Nurture, _durations->Nurture_TravelToTargetDuration);
                    break;
            }
            return;
        }
        // Work on a tree marks her busy but brings no flight or clips of its own.
        case BeeManager::TaskType::Tree: BeeIsBusy = true; return;
        case BeeManager::TaskType::Mine: return;
    }
}

// Spreads the bees of one expedition around its marker so that they don't overlap. Place 0 and
// places above 4 get the marker's own position.
glm::vec2 BeeAI::ExpeditionSiteOffset(int place) {
    switch (place) {
        case 1: return {0, -0.3f};
        case 2: return {0, 0.3f};
        case 3: return {0.3f, 0};
        case 4: return {-0.3f, 0};
        default: return {};
    }
}

glm::vec2 BeeAI::GetExpeditionSitePosition(const Expedition& expedition) const {
    // Only the map shows where an expedition went; anywhere else she heads for the middle of the scene.
    const OverworldView* overworld = GetEngine().Scenes().Find<OverworldView>();
    if (!overworld) return {};
    const auto marker = overworld->ExpeditionMarkers().find(expedition.ExpeditionID());
    if (marker == overworld->ExpeditionMarkers().end() || !marker->second) return {};
    const std::vector<std::string>& bees = expedition.AssignedBees();
    const auto place = std::ranges::find(bees, BeeID());
    // The place is her index in the assigned list: the third bee has index 2 and hovers 0.3 above
    // the marker. A bee who isn't listed is treated as the first.
    return marker->second->GetNode().Position() +
           ExpeditionSiteOffset(place == bees.end() ? 0 : static_cast<int>(place - bees.begin()));
}

// Expects a task whose flower exists, which CheckToChangeBeeAI has made sure of. The idle tile is
// given up even when no timer or grid is there and the plan stays Idle.
void BeeAI::PlanFlowerAction(DesiredAction action, float travel) {
    const std::shared_ptr<Flower> flower = _beeManager->GetTaskFlower(*_beeView->BeeModel().CurrentTask());
    ReleaseIdleCell();
    if (!flower->Timer() || !_gridView) return;
    const float elapsed = static_cast<float>(flower->Timer()->SecondsElapsed());
    const float total = static_cast<float>(flower->Timer()->Duration());
    _actionSecondsElapsed = elapsed;
    StartingPosition = _beeView->GetNode().Position();
    PositionToTravelTo = _gridView->ConvertGridPositionToWorldPosition(flower->GridPosition());
    PositionToReturnTo = GetRandomHiveLocation();
    ActionLoops = 1;
    // Work fills the whole timer after the flight out, so the way home is extra. With a total of
    // 60 and a travel time of 5, a fresh task gives 5 out, 55 at work and 5 back.
    SetSubActionsDurations(total, travel, total - travel);
    const BeeAnimations& clips = *_beeAnimations;
    switch (action) {
        case DesiredAction::Nurture:
            SetAnimationDataForAction({&clips.NurtureStart, &clips.NurtureTravel, &clips.NurturePerform,
                                       &clips.NurtureReturn, &clips.NurtureEnd, &clips.NurtureFinal});
            break;
        case DesiredAction::Harvest:
            SetAnimationDataForAction({&clips.HarvestStart, &clips.HarvestTravel, &clips.HarvestPerform,
                                       &clips.HarvestReturn, &clips.HarvestEnd, &clips.HarvestFinal});
            break;
        default:
            SetAnimationDataForAction({&clips.ClearStart, &clips.ClearTravel, &clips.ClearPerform,
                                       &clips.ClearReturn, &clips.ClearEnd, &clips.ClearFinal});
            break;
    }
    _currDesiredAction = action;
}

// Cuts each phase down to what is left of it and puts the bee where she should be by now. Needs
// _actionSecondsElapsed and the three positions set beforehand. Take total 100, travel 40 and
// perform 20: after 10 seconds 30, 20 and 40 are left; after 50 seconds 0, 10 and 40; after 80
// seconds 0, 0 and 20.
void BeeAI::SetSubActionsDurations(float total, float travel, float perform) {
    const float elapsed = _actionSecondsElapsed;
    TravelDuration = std::clamp(travel - elapsed, 0.0f, travel);
    PerformDuration = std::clamp(travel + perform - elapsed, 0.0f, perform);
    // Once the time is overrun there is no flight home, and she isn't moved.
    if (total - elapsed < 0) {
        ReturnDuration = 0;
    } else {
        ReturnDuration = std::min(total - elapsed, travel);
        if (ReturnDuration != 0) {
            Node& view = _beeView->GetNode();
            if (PerformDuration == 0) {
                // On the way home the fraction is the share still to fly: 20 of 40 seconds left
                // puts her halfway between target and home.
                const float fraction = travel > 0 ? std::clamp(ReturnDuration / travel, 0.0f, 1.0f) : 0;
                view.SetPosition(glm::mix(PositionToReturnTo, PositionToTravelTo, fraction));
            } else if (TravelDuration == 0) {
                view.SetPosition(PositionToTravelTo);
                // The outward flight is over, so the target becomes her starting point too.
                StartingPosition = PositionToTravelTo;
            } else {
                // On the way out the fraction is again what remains: 30 of 40 seconds left keeps
                // her three quarters towards the start, a quarter of the way along.
                const float fraction = travel > 0 ? std::clamp(TravelDuration / travel, 0.0f, 1.0f) : 0;
                view.SetPosition(glm::mix(PositionToTravelTo, StartingPosition, fraction));
            }
        }
    }
    _actionsDataHasBeenSet = true;
}

// Picks a random clip for each phase. The six lists come in phase order: start, travel, perform,
// return, end, final. An empty list gives an empty name, which ChangeBeeSubAction takes as nothing
// to play.
void BeeAI::SetAnimationDataForAction(const std::vector<std::string>* const (&pool)[6]) {
    _actionAnimationData = {};
    const Skeleton* skeleton = _beeView->BeeSkeleton();
    auto pick = [&](int phase) -> std::string {
        const std::vector<std::string>& list = *pool[phase];
        return list.empty() ? std::string() : list[Rolls().Range(0, static_cast<int>(list.size()))];
    };
    auto lengthOf = [&](const std::string& name) {
        // Without a skeleton, or for a clip it lacks, the length is 0.
        return skeleton && skeleton->HasClip(name) ? skeleton->ClipLength(name) : 0.0f;
    };
    // The start clip is for a task that has just begun. With a clip of 2 seconds, a bee 5 seconds
    // into her task skips it, so the elapsed time must be set before this call.
    if (std::string start = pick(0); !start.empty() && _actionSecondsElapsed < lengthOf(start)) {
        ActionStartDuration = lengthOf(start);
        _actionAnimationData.StartAnimationName = std::move(start);
    }
    _actionAnimationData.TravelAnimationName = pick(1);
    _actionAnimationData.PerformAnimationName = pick(2);
    _beeView->CurrentPerformAction = _actionAnimationData.PerformAnimationName.empty()
                                         ? std::nullopt
                                         : std::optional(_actionAnimationData.PerformAnimationName);
    _actionAnimationData.ReturnAnimationName = pick(3);
    if (std::string end = pick(4); !end.empty()) {
        ActionEndDuration = lengthOf(end);
        _actionAnimationData.EndAnimationName = std::move(end);
    }
    if (std::string final = pick(5); !final.empty()) {
        ActionFinalDuration = lengthOf(final);
        _actionAnimationData.FinalAnimationName = std::move(final);
    }
}

// Plays one phase of the current plan. Phases with no time left or no clip are passed over without
// an error, but are still recorded as current. An unknown name throws and leaves the recorded
// phase as it was.
void BeeAI::ChangeBeeSubAction(const std::string& subAction) {
    if (_beeView->BeeModel().HasTask() && !_actionsDataHasBeenSet) return;
    const ActionAnimationData& clips = _actionAnimationData;
    if (subAction == "SubAction_Start") {
        if (!clips.StartAnimationName.empty()) {
            // Raised together with the start clip, so a task joined midway gives no start event,
            // while the finish event below comes with or without a clip.
            OnDesiredActionStart.Raise();
            _beeView->SetBeeAnimation(clips.StartAnimationName, false);
        }
    } else if (subAction == "SubAction_Travel") {
        if (TravelDuration != 0 && !clips.TravelAnimationName.empty()) {
            _beeView->SetBeeAnimation(clips.TravelAnimationName, true);
            _beeView->MoveToTarget(PositionToTravelTo, TravelDuration);
            _beeView->AnimateBeeFlightHeight(TravelDuration);
        }
    } else if (subAction == "SubAction_Perform") {
        if (PerformDuration != 0 && !clips.PerformAnimationName.empty()) {
            _beeView->SetBeeAnimation(clips.PerformAnimationName, true);
            _beeView->AnimateBeeFlightHeight(1);
        }
    } else if (subAction == "SubAction_Return") {
        if (ReturnDuration != 0 && !clips.ReturnAnimationName.empty()) {
            _beeView->SetBeeAnimation(clips.ReturnAnimationName, true);
            _beeView->MoveToTarget(PositionToReturnTo, ReturnDuration);
        }
    } else if (subAction == "SubAction_End") {
        if (!clips.EndAnimationName.empty()) _beeView->SetBeeAnimation(clips.EndAnimationName, false);
    } else if (subAction == "SubAction_Final") {
        OnDesiredActionFinish.Raise();
        if (!clips.FinalAnimationName.empty()) _beeView->SetBeeAnimation(clips.FinalAnimationName, false);
    } else {
        throw ArgumentError(
            "'{}' subAction is not supported! Double check your argument matches supported strings.",
            subAction);
    }
    // Kept for the replay after a pause. Clearing the flag calls off a replay that is still
    // waiting, since this phase is newer.
    _currentSubAction = subAction;
    _isResuming = false;
}

void BeeAI::IdleActionItemForage() {
    ReleaseIdleCell();
    TravelDuration = _durations->IdleForage_TravelToTargetDuration;
    PerformDuration = _durations->IdleForage_PerformActionDuration;
    ReturnDuration = _durations->IdleForage_ReturnFromTargetDuration;
    // Off past the garden's left edge, and home to the hive itself.
    PositionToTravelTo = {-10, 0};
    PositionToReturnTo = _inWorldHiveView->GetNode().Position();
    ActionLoops = 1;
    const BeeAnimations& clips = *_beeAnimations;
    SetAnimationDataForAction({&clips.ForageStart, &clips.ForageTravel, &clips.ForagePerform,
                               &clips.ForageReturn, &clips.ForageEnd, &clips.ForageFinal});
    _currIdleAction = IdleAction::IdleForage;
}

// Hangs about the hive door for several loops, with a random stay between 1 and 3. The zero return
// time makes ChangeBeeSubAction skip the return flight.
void BeeAI::IdleActionHiveHang() {
    ReleaseIdleCell();
    TravelDuration = _durations->IdleHiveHang_TravelToTargetDuration;
    PerformDuration = Rolls().Between(1, 3);
    ReturnDuration = 0;
    ActionLoops = _durations->IdleHiveHang_ActionLoops;
    PositionToTravelTo = GetRandomHiveLocation();
    PositionToReturnTo = GetRandomHiveLocation();
    const BeeAnimations& clips = *_beeAnimations;
    SetAnimationDataForAction({&clips.HiveHangStart, &clips.HiveHangTravel, &clips.HiveHangPerform,
                               &clips.HiveHangReturn, &clips.HiveHangEnd, &clips.HiveHangFinal});
    _currIdleAction = IdleAction::IdleHiveHang;
}

// Changes the target alone, so the next travel phase goes to a new spot with the durations and
// clips already chosen.
void BeeAI::IdleActionHiveHangGetNewPosition() {
    ReleaseIdleCell();
    PositionToTravelTo = GetRandomHiveLocation();
}

void BeeAI::IdleActionInspection() {
    ReleaseIdleCell();
    TravelDuration = _durations->IdleInspect_TravelToTargetDuration;
    PerformDuration = Rolls().Between(1, 3);
    ReturnDuration = _durations->IdleInspect_TravelToTargetDuration;
    ActionLoops = 1;
    PositionToTravelTo = GetRandomGardenLocation();
    // This second pick releases the tile of the first, so she holds the tile she will return to
    // and not the one she inspects.
    PositionToReturnTo = GetRandomGardenLocation();
    const BeeAnimations& clips = *_beeAnimations;
    SetAnimationDataForAction({&clips.InspectionStart, &clips.InspectionTravel, &clips.InspectionPerform,
                               &clips.InspectionReturn, &clips.InspectionEnd, &clips.InspectionFinal});
    _currIdleAction = IdleAction::IdleInspection;
}

void BeeAI::StartItemForageCooldownTimer() {
    _cooldownTimeLeft = _durations->IdleForage_Cooldown;
    StartRoutine(ForageCooldown());
}

// Counts down by frame time, starting one frame after the call, so even a cooldown of zero takes a
// frame before foraging is available again.
Routine BeeAI::ForageCooldown() {
    while (true) {
        co_await NextFrame();
        _cooldownTimeLeft -= GetEngine().Time().delta;
        if (_cooldownTimeLeft <= 0) {
            IsIdleBeeForageAvailable = true;
            co_return;
        }
    }
}

// A random point in a square half a unit wide, centred on the front door.
glm::vec2 BeeAI::GetRandomHiveLocation() {
    return _inWorldHiveView->FrontDoorWorldPosition() +
           glm::vec2(Rolls().Between(-0.25f, 0.25f), Rolls().Between(-0.25f, 0.25f));
}

// Picks a free tile and holds it under her ID. If there is none she goes to the front door, and a
// tile she already holds stays hers, as the release comes after the search.
glm::vec2 BeeAI::GetRandomGardenLocation() {
    glm::ivec2 cell;
    if (!_gridView || !_gridView->GetAvailableTileForBee(cell, Rolls()))
        return _inWorldHiveView->FrontDoorWorldPosition();
    ReleaseIdleCell();
    _gridView->AddBeeLocation(BeeID(), cell);
    return _gridView->ConvertGridPositionToWorldPosition(cell);
}

}  // namespace Quillmere
