/*
 * Moves components through their phases and calls the hook that belongs to each step. Creating or
 * enabling a component queues its start; the start pass puts it on both update lists, and
 * destruction ends it. Work is queued as handles rather than pointers, so entries whose object has
 * gone are skipped.
 */
#include "engine/scene/Stage.h"

namespace Quillmere {
namespace {

void Gather(Node& node, std::vector<Node*>& nodes) {
    nodes.push_back(&node);
    for (const auto& child : node.OwnedChildren()) Gather(*child, nodes);
}

// Lists parents before their children. The list is a snapshot, so a hook that adds nodes does not
// disturb a loop over it.
std::vector<Node*> TreeOf(Node& root) {
    std::vector<Node*> nodes;
    Gather(root, nodes);
    return nodes;
}

std::vector<Component*> ComponentsOf(Node& root) {
    std::vector<Component*> components;
    for (Node* node : TreeOf(root)) {
        for (const auto& component : node->Components()) components.push_back(component.get());
    }
    return components;
}

}  // namespace

void Stage::Create(Component& component) {
    _log.Catching([&] { component.OnCreate(); });
    component._phase = Component::Phase::Created;
    RefreshEnabled(component);
}

void Stage::RefreshEnabled(Component& component) {
    // A component that has not had OnCreate must not hear OnEnable; Create calls this again once
    // it has.
    if (component._phase == Component::Phase::Made) return;
    const bool isOn = component._isEnabled && component.GetNode().IsShown() &&
                      component._phase != Component::Phase::Destroyed;
    // Hooks go out only when the state really changes, so this may be called after any change that
    // could matter.
    if (std::exchange(component._heardEnable, isOn) == isOn) return;

    if (isOn && component._phase == Component::Phase::Created) {
        component._phase = Component::Phase::AwaitingStart;
        _starting.emplace_back(&component);
    }
    _log.Catching([&] { isOn ? component.OnEnable() : component.OnDisable(); });
}

void Stage::RunStarts() {
    // By index: a start hook may make more components, which start in this same pass.
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        if (!component) continue;
        // Switched off again before its turn: back in Created, it is queued anew the next time it
        // is enabled.
        if (!component->IsLive()) {
            component->_phase = Component::Phase::Created;
            continue;
        }
        // The phase and the lists are set before the hook, so a component whose Start throws still
        // gets its updates.
        component->_phase = Component::Phase::Started;
        _updating.emplace_back(component);
        _lateUpdating.emplace_back(component);
        _log.Catching([&] { component->Start(); });
    }
    _starting.clear();
}

void Stage::RunUpdates(float seconds) {
    Run(_updating, &Component::Update, &Component::_wantsUpdate, seconds);
}

void Stage::RunLateUpdates(float seconds) {
    Run(_lateUpdating, &Component::LateUpdate, &Component::_wantsLateUpdate, seconds);
}

void Stage::Run(std::vector<Handle<Component>>& list, Hook hook, bool Component::* isWanted, float seconds) {
    std::erase_if(list, [&](const Handle<Component>& handle) {
        Component* component = handle.Get();
        if (component && component->IsLive()) _log.Catching([&] { (component->*hook)(seconds); });
        // The flag is read after the hook has run, so a live component gets at least one call
        // before it can be dropped. One that is merely not live stays listed while its flag is
        // set.
        return !component || !(component->*isWanted);
    });
}

void Stage::AnnouncePause(Node& root, bool paused) {
    for (Component* component : root.FindAll<Component>()) {
        if (component->IsLive()) _log.Catching([&] { component->OnApplicationPause(paused); });
    }
}

void Stage::RunDestructions() {
    // By index: a destroy hook may doom more nodes.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (Node* node = _doomed[i].Get()) {
            Retire(*node);
            node->Detach();
        }
    }
    _doomed.clear();
}

void Stage::Retire(Node& root) {
    for (Component* component : ComponentsOf(root)) {
        if (component->_phase == Component::Phase::Made) continue;
        // With the phase set first, RefreshEnabled finds the component off, so one that was
        // enabled hears OnDisable before OnDestroy.
        component->_phase = Component::Phase::Destroyed;
        RefreshEnabled(*component);
        _log.Catching([&] { component->OnDestroy(); });
    }
    // Lifetimes end only after every destroy hook has run, so a hook can still reach the rest of
    // its tree. The tree is listed afresh because hooks may have changed it.
    for (Component* component : ComponentsOf(root)) component->End();
    for (Node* node : TreeOf(root)) node->End();
}

}  // namespace Quillmere
