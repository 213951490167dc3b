/*
 * Gives components access to what the engine runs, by going from their node to its scene and on to
 * the engine. Routines and tweens are started with the component as their owner. Since `_node`
 * begins as null, these calls need a component that already has its node.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweener.h"

namespace Quillmere {

void Component::SetEnabled(bool enabled) {
    // The new value is stored before the stage is told, and setting the same value again does
    // nothing.
    if (std::exchange(_isEnabled, enabled) == enabled) return;
    _node->InvalidateLayout();
    GetEngine().GetStage().RefreshEnabled(*this);
}

bool Component::IsLive() const {
    return _isEnabled && _node->IsShown() && !_node->IsDying();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetEngine().Routines().Start(*this, std::move(routine));
}

TweenHandle Component::Play(Tween tween) {
    return GetEngine().Tweens().Play(*this, std::move(tween));
}

void Component::KillTweens(const Owner& target) const {
    GetEngine().Tweens().Kill(target);
}

void Component::CompleteTweens(const Owner& target) const {
    GetEngine().Tweens().Complete(target);
}

Engine& Component::GetEngine() const {
    return _node->GetScene().GetEngine();
}

Log& Component::GetLog() const {
    return GetEngine().GetLog();
}

Node& Component::Instantiate(const Template& source, Node& parent) const {
    return source.Instantiate(parent, _node->GetScene().GetScope());
}

}  // namespace Quillmere
