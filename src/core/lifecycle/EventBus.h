#pragma once

#include <functional>
#include <map>

#include "engine/base/Event.h"

namespace Quillmere {

enum class GlobalEventType { Generic, BackgroundTap, ObjectInteraction, UIOpen, RestartGame };

// Carries the few events that have no natural owner. A restart leaves its listeners alone.
class EventBus {
public:
    // The listener stays until the subscription is reset or destroyed.
    Subscription AddListener(GlobalEventType eventType, std::function<void()> eventHandler) {
        return _eventMap[eventType].Subscribe(std::move(eventHandler));
    }
    void OnEvent(GlobalEventType eventType) { _eventMap[eventType].Raise(); }

private:
    std::map<GlobalEventType, Event<>> _eventMap;
};

}  // namespace Quillmere
