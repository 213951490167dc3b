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
    // Ends a listener that AddListener gave for this type; one of another type, or one already ended, stays
    // as it is.
    void RemoveListener(GlobalEventType eventType, Subscription& eventHandler) {
        const auto entry = _eventMap.find(eventType);
        if (entry != _eventMap.end() && eventHandler.IsOn(entry->second)) eventHandler.Reset();
    }
    void OnEvent(GlobalEventType eventType) {
        if (const auto entry = _eventMap.find(eventType); entry != _eventMap.end()) entry->second.Raise();
    }

private:
    std::map<GlobalEventType, Event<>> _eventMap;
};

}  // namespace Quillmere
