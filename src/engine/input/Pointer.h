#pragma once

#include "engine/scene/Node.h"

namespace Quillmere {

// One finger, from landing to lifting. Keep a Handle to poll it; the handle goes empty when it lifts.
// Positions are screen pixels.
class Pointer final : public Owner {
public:
    Pointer(int id, glm::vec2 position) : _id(id), _pressPosition(position), _position(position) {}

    int ID() const { return _id; }
    glm::vec2 Position() const { return _position; }
    glm::vec2 PressPosition() const { return _pressPosition; }
    // The latest movement.
    glm::vec2 Delta() const { return _delta; }
    bool IsDragging() const { return _isDragging; }

    // Sends the rest of the drag to that node's listeners. Asked as the finger lands, it yields to any drag
    // listener under the finger.
    void HandDragTo(Node& node) { _dragged = &node; }

private:
    friend class PointerRouter;

    int _id;
    glm::vec2 _pressPosition;
    glm::vec2 _position;
    glm::vec2 _delta{};
    bool _isDragging = false;
    Handle<Node> _pressed;
    Handle<Node> _dragged;
};

// A component hears of fingers by also deriving from these. Events go to the node that the finger hit, or
// else to its nearest ancestor that listens for them.
class IPressListener {
public:
    virtual void OnPointerDown(Pointer&) {}
    // Follows every down: when the finger lifts, or when another node's drag takes it over.
    virtual void OnPointerUp(Pointer&) {}
    // The finger lifted over this node without having dragged anything.
    virtual void OnPointerClick(Pointer&) {}

protected:
    ~IPressListener() = default;
};

class IDragListener {
public:
    virtual void OnBeginDrag(Pointer&) {}
    virtual void OnDrag(Pointer&) {}
    virtual void OnEndDrag(Pointer&) {}

protected:
    ~IDragListener() = default;
};

// The wheel passes through things in the world that do not listen for it, but not through UI.
class IWheelListener {
public:
    virtual void OnWheel(glm::vec2 position, float notches) = 0;

protected:
    ~IWheelListener() = default;
};

}  // namespace Quillmere
