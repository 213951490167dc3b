/*
 * Drives a bee frame by frame: Live reads her plan number, then walks the plan's six phases, waits
 * while she is busy, or plays an idle pastime. The waits carry the plan number they began with and
 * end once BeeAI reports another, so a new task cuts in without anyone stopping the routine.
 */
#include "garden/bees/view/BeeBehaviour.h"

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "garden/bees/view/BeeAI.h"
#include "garden/bees/view/BeeView.h"

namespace Quillmere {

void BeeBehaviour::Start() {
    _ai = GetNode().Get<BeeAI>();
    _view = GetNode().Get<BeeView>();
    StartRoutine(Live());
}

Routine BeeBehaviour::Live() {
    // Her plan is made at her start, which may come after this one's.
    co_await NextFrame();
    while (true) {
        const int plan = _ai->PlanNumber();
        if (_ai->CurrDesiredAction() != BeeAI::DesiredAction::Idle) {
            // A finished plan is not walked again: she waits here until the number changes.
            co_await WalkPlan(plan);
            while (plan == _ai->PlanNumber()) co_await NextFrame();
        } else if (_ai->BeeIsBusy) {
            co_await NextFrame();
        } else {
            co_await Idle();
        }
    }
}

Routine BeeBehaviour::Phase(const char* subAction, float seconds, int plan) {
    if (plan != _ai->PlanNumber()) co_return;
    // Announced even when the phase lasts 0 seconds; then no frame is waited for. A replaced plan
    // has already returned above, so its later phases are never announced.
    _ai->ChangeBeeSubAction(subAction);
    float left = seconds;
    while (left > 0 && plan == _ai->PlanNumber()) {
        co_await NextFrame();
        left -= GetEngine().Time().delta;
    }
}

Routine BeeBehaviour::WalkPlan(int plan) {
    co_await Phase("SubAction_Start", _ai->ActionStartDuration, plan);
    co_await Phase("SubAction_Travel", _ai->TravelDuration, plan);
    // The loops are played as one stretch: 2 seconds with 3 loops lasts 6.
    co_await Phase("SubAction_Perform", _ai->PerformDuration * static_cast<float>(_ai->ActionLoops), plan);
    co_await Phase("SubAction_Return", _ai->ReturnDuration, plan);
    co_await Phase("SubAction_End", _ai->ActionEndDuration, plan);
    co_await Phase("SubAction_Final", _ai->ActionFinalDuration, plan);
}

Routine BeeBehaviour::Idle() {
    const int plan = _ai->PlanNumber();
    Random& random = GetEngine().EffectsRandom();
    _ai->RandomNumber = random.Range(0, 100);
    // A roll of 10 means foraging, but while the cooldown runs the same roll falls through to
    // hanging at the hive.
    if (_ai->IsIdleBeeForageAvailable && _ai->RandomNumber < 15) {
        _ai->IsIdleBeeForageAvailable = false;
        _ai->StartItemForageCooldownTimer();
        _ai->IdleActionItemForage();
        co_await WalkPlan(plan);
    } else if (_ai->RandomNumber < 45) {
        _ai->IdleActionHiveHang();
        co_await Phase("SubAction_Travel", _ai->TravelDuration, plan);
        // The first flight is made above, so 3 loops give three flights and three rests, with one
        // final phase after them.
        for (int loop = 0; loop < _ai->ActionLoops && plan == _ai->PlanNumber(); ++loop) {
            if (loop > 0) {
                _ai->IdleActionHiveHangGetNewPosition();
                co_await Phase("SubAction_Travel", _ai->TravelDuration, plan);
            }
            co_await Phase("SubAction_Perform", _ai->PerformDuration, plan);
        }
        co_await Phase("SubAction_Final", _ai->ActionFinalDuration, plan);
    } else {
        _ai->IdleActionInspection();
        co_await WalkPlan(plan);
    }
    // A breather between pastimes, hovering where she is.
    if (plan == _ai->PlanNumber()) {
        _view->SetBeeAnimation("Idle_Neutral", true);
        float left = random.Between(1, 3);
        while (left > 0 && plan == _ai->PlanNumber()) {
            co_await NextFrame();
            left -= GetEngine().Time().delta;
        }
    }
}

}  // namespace Quillmere
