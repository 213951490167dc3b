/*
 * Turns queued finger and wheel input into calls on listening components. Dispatch drains the
 * queue, Route keeps one Pointer for each finger that is down, and Press, Move and Lift take it
 * from landing to lifting. Press picks the press and drag targets by a hit test and a climb to the
 * nearest listening ancestor, and Move and Lift then work with those. Every call to a listener
 * goes through Send, which passes over null and dying nodes.
 */
#include "engine/input/PointerRouter.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

namespace Quillmere {
namespace {

// A fraction of the screen's height: 10 pixels at 720.
constexpr float DRAG_THRESHOLD = 1.0f / 72;

template <class Listener>
std::vector<Listener*> ListenersOn(const Node& node) {
    std::vector<Listener*> listeners;
    for (const auto& component : node.Components()) {
        auto* listener = dynamic_cast<Listener*>(component.get());
        // Disabled listeners do not count, so an event climbs past a node whose listeners are all
        // disabled.
        if (listener && component->IsEnabled()) listeners.push_back(listener);
    }
    return listeners;
}

template <class Listener>
Node* NearestListening(Node* node) {
    while (node && ListenersOn<Listener>(*node).empty()) node = node->Parent();
    return node;
}

}  // namespace

template <class Listener, class... Parameters, class... Args>
void PointerRouter::Send(Node* node, void (Listener::*hook)(Parameters...), Args&... args) {
    if (!node || node->IsDying()) return;
    for (Listener* listener : ListenersOn<Listener>(*node)) {
        // Caught one by one, so a listener that throws does not keep the event from the rest.
        _engine.GetLog().Catching([&] { (listener->*hook)(args...); });
    }
}

void PointerRouter::Dispatch() {
    // The queue is taken out first, so input that a listener queues waits for the next Dispatch.
    for (const auto& input : std::exchange(_queue, {}))
        std::visit([this](const auto& each) { Route(each); }, input);
}

void PointerRouter::LiftAll() {
    _queue.clear();
    for (auto& [finger, pointer] : _pointers) Lift(pointer, false);
    _pointers.clear();
}

Node* PointerRouter::HitTest(glm::vec2 position) {
    const std::vector<Hit> hits = HitsAt(position);
    return hits.empty() ? nullptr : hits.front().node;
}

std::vector<PointerRouter::Hit> PointerRouter::HitsAt(glm::vec2 position) {
    std::vector<Hit> hits;
    if (!_engine.GetScreen().Bounds().Contains(position)) return hits;

    const Camera* camera = _engine.GetRenderer().MainCamera();
    const glm::vec2 inWorld = camera ? camera->ScreenToWorldPoint(position) : glm::vec2();
    const auto& entries = _order.Collect(_engine.Scenes());
    // Backwards, so the last entry collected becomes the first hit, the one that HitTest returns.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const bool isOnScreen = entry->key.isOnScreen;
        const glm::vec2 point = isOnScreen ? position : inWorld;
        // Without a camera there is no world point, so only entries on the screen can be hit.
        if (!entry->takesPointers || !entry->drawable->IsLive() || (!isOnScreen && !camera)) continue;
        if (entry->clip && !entry->clip->Contains(point)) continue;
        if (entry->drawable->IsHit(point)) hits.push_back({&entry->drawable->GetNode(), isOnScreen});
    }
    return hits;
}

void PointerRouter::Route(const FingerInput& input) {
    // A Down for a finger still held ends the old press without a click, where the finger last
    // was, and then starts a new one. Moves and lifts of unknown fingers are ignored.
    if (const auto held = _pointers.find(input.finger); held != _pointers.end()) {
        if (input.phase != FingerInput::Phase::Down) Move(held->second, input.position);
        if (input.phase == FingerInput::Phase::Move) return;
        Lift(held->second, input.phase == FingerInput::Phase::Up);
        _pointers.erase(held);
    }
    if (input.phase == FingerInput::Phase::Down) {
        Press(_pointers.try_emplace(input.finger, input.finger, input.position).first->second);
    }
}

void PointerRouter::Route(const WheelInput& input) {
    for (const Hit& hit : HitsAt(input.position)) {
        Node* listening = NearestListening<IWheelListener>(hit.node);
        // UI stops the wheel even if nothing listens: Send then gets null and does nothing.
        if (listening || hit.isOnScreen)
            return Send(listening, &IWheelListener::OnWheel, input.position, input.notches);
    }
}

void PointerRouter::Press(Pointer& pointer) {
    Node* hit = HitTest(pointer._position);
    pointer._pressed = NearestListening<IPressListener>(hit);
    Send(pointer._pressed.Get(), &IPressListener::OnPointerDown, pointer);
    // Set after OnPointerDown, so a drag listener under the finger replaces a node that the hook
    // chose with HandDragTo.
    if (Node* draggable = NearestListening<IDragListener>(hit)) pointer._dragged = draggable;
}

void PointerRouter::Move(Pointer& pointer, glm::vec2 position) {
    if (position == pointer._position) return;
    // From (10, 5) to (13, 5) the delta is (3, 0).
    pointer._delta = position - std::exchange(pointer._position, position);
    if (!pointer._dragged) return;

    if (!pointer._isDragging) {
        // Measured from where the finger landed, so slow movement adds up. On a screen 1440 pixels
        // high the drag begins at 20 pixels.
        if (glm::distance(position, pointer._pressPosition) < DRAG_THRESHOLD * _engine.GetScreen().size.y)
            return;
        pointer._isDragging = true;
        Send(pointer._dragged.Get(), &IDragListener::OnBeginDrag, pointer);
        // The pressed node gets its Up now, and clearing _pressed keeps Lift from sending a second
        // one or a click.
        if (pointer._pressed != pointer._dragged) {
            Send(std::exchange(pointer._pressed, {}).Get(), &IPressListener::OnPointerUp, pointer);
        }
    }
    Send(pointer._dragged.Get(), &IDragListener::OnDrag, pointer);
}

void PointerRouter::Lift(Pointer& pointer, bool mayClick) {
    Node* pressed = pointer._pressed.Get();
    // Decided before OnPointerUp, whose listeners may change what lies under the finger. Listening
    // nodes are compared, so a finger that slid between two children of one listening node still
    // clicks it.
    const bool isClick = mayClick && !pointer._isDragging &&
                         pressed == NearestListening<IPressListener>(HitTest(pointer._position));
    Send(pressed, &IPressListener::OnPointerUp, pointer);
    if (isClick) Send(pressed, &IPressListener::OnPointerClick, pointer);
    if (pointer._isDragging) Send(pointer._dragged.Get(), &IDragListener::OnEndDrag, pointer);
}

}  // namespace Quillmere
