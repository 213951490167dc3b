#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "glm/vec2.hpp"

namespace Quillmere {

class GameCore;

// Turns a finger's drag into pick-up, drag and drop calls that know both where the finger is on the screen
// and where that is in the garden.
class Draggable : public Component, public IPressListener, public IDragListener {
public:
    void Init(GameCore& gameCore) { _gameCore = &gameCore; }

    // Takes over a drag that began on something else, as if it had begun here.
    void TakeOverInputEvent(Pointer& pointer);

    void OnBeginDrag(Pointer& pointer) override;
    void OnDrag(Pointer& pointer) override;
    void OnEndDrag(Pointer& pointer) override;

protected:
    glm::vec2 CalculateInputWorldPosition(const Pointer& pointer) const;

    virtual void OnPickedUp(glm::vec2 /*screenPosition*/, glm::vec2 /*worldPosition*/, Pointer&) {}
    virtual void OnDropped(glm::vec2 /*screenPosition*/, glm::vec2 /*worldPosition*/, Pointer&) {}
    virtual void OnDragged(glm::vec2 /*screenPosition*/, glm::vec2 /*worldPosition*/, Pointer&) {}

private:
    GameCore* _gameCore = nullptr;
};

// Follows the finger, keeping the offset at which it was picked up.
class PlaceholderDraggable final : public Draggable {
protected:
    void OnPickedUp(glm::vec2, glm::vec2 worldPosition, Pointer&) override {
        _offset = GetNode().Position() - worldPosition;
    }
    void OnDragged(glm::vec2, glm::vec2 worldPosition, Pointer&) override {
        GetNode().SetPosition(worldPosition + _offset);
    }

private:
    glm::vec2 _offset{};
};

}  // namespace Quillmere
