#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace Quillmere {

// Calls every component's hooks, each at its point in the frame, and destroys nodes at the frame's end.
// A hook's exception is logged and ends only that hook.
class Stage {
public:
    explicit Stage(Log& log) : _log(log) {}

    void Create(Component& component);
    void RefreshEnabled(Component& component);

    void RunStarts();
    void RunUpdates(float seconds);
    void RunLateUpdates(float seconds);
    void AnnouncePause(Node& root, bool paused);

    void DestroyLater(Node& node) { _doomed.emplace_back(&node); }
    void RunDestructions();
    // Runs the destroy hooks of a whole tree and ends its lifetimes; the caller then frees it.
    void Retire(Node& root);

private:
    using Hook = void (Component::*)(float);

    void Run(std::vector<Handle<Component>>& list, Hook hook, bool Component::* isWanted, float seconds);

    Log& _log;
    std::vector<Handle<Component>> _starting;
    std::vector<Handle<Component>> _updating;
    std::vector<Handle<Component>> _lateUpdating;
    std::vector<Handle<Node>> _doomed;
};

}  // namespace Quillmere
