#pragma once

#include <sigc++/connection.h>
#include <sigc++/signal.h>

#include <concepts>
#include <functional>
#include <utility>

namespace Quillmere {

template <class... Args>
class Event;

// Keeps one listener on an event until it is reset or destroyed. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(const sigc::connection& connection, const void* event)
        : _connection(connection), _event(event) {}
    Subscription(Subscription&& other) noexcept
        : _connection(std::exchange(other._connection, {})), _event(std::exchange(other._event, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _connection = std::exchange(other._connection, {});
            _event = std::exchange(other._event, nullptr);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    bool IsActive() const { return _connection.connected(); }
    // Whether this still listens to that event.
    template <class... Args>
    bool IsOn(const Event<Args...>& event) const {
        return IsActive() && _event == &event;
    }
    void Reset() {
        std::exchange(_connection, {}).disconnect();
        _event = nullptr;
    }

private:
    sigc::connection _connection;
    const void* _event = nullptr;
};

// A list of listeners, called in the order they subscribed.
//
// Raises may nest. A listener added during a raise first hears the next one, one removed during a raise
// is not called, and a listener may remove itself or destroy the event. A listener's exception ends the
// raise and reaches the raiser. Declare IDs by value (Event<std::string>): the raise then holds its own copy.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    // The listener takes all of the event's arguments, or none.
    template <class Listener>
    Subscription Subscribe(Listener listener) {
        if constexpr (std::invocable<Listener&, const Args&...>) {
            return Subscription(_signal.connect([listener = std::move(listener)](
                                                    const Args&... args) mutable { listener(args...); }),
                                this);
        } else {
            return Subscribe([listener = std::move(listener)](const Args&...) mutable { listener(); });
        }
    }

    template <class Target, class Method>
    Subscription Subscribe(Target* target, Method method) {
        return Subscribe(std::bind_front(method, target));
    }

    void Raise(Args... args) const { _signal.emit(args...); }
    void Clear() {
        if (!_signal.empty()) _signal.clear();
    }

private:
    sigc::signal<void(const Args&...)> _signal;
};

}  // namespace Quillmere
