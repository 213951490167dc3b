#pragma once

#include <map>

#include "engine/input/Pointer.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawOrder.h"

namespace Quillmere {

// Turns fingers into presses, clicks and drags on the nodes under them: UI before the world, top first.
class PointerRouter {
public:
    explicit PointerRouter(Engine& engine) : _engine(engine) {}

    // Queued for the start of the next frame.
    void Push(const FingerInput& input) { _queue.emplace_back(input); }
    void Push(const WheelInput& input) { _queue.emplace_back(input); }
    void Dispatch();
    // Lifts every finger now, without a click, and forgets what is queued.
    void LiftAll();

    // The node that a finger at this screen point would land on, or null.
    Node* HitTest(glm::vec2 position);

private:
    struct Hit {
        Node* node;
        bool isOnScreen;
    };

    std::vector<Hit> HitsAt(glm::vec2 position);
    void Route(const FingerInput& input);
    void Route(const WheelInput& input);
    void Press(Pointer& pointer);
    void Move(Pointer& pointer, glm::vec2 position);
    void Lift(Pointer& pointer, bool mayClick);

    template <class Listener, class... Parameters, class... Args>
    void Send(Node* node, void (Listener::*hook)(Parameters...), Args&... args);

    Engine& _engine;
    DrawOrder _order;
    std::vector<std::variant<FingerInput, WheelInput>> _queue;
    std::map<int, Pointer> _pointers;
};

}  // namespace Quillmere
