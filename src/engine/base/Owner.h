#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Event.h"

namespace Quillmere {

// Something with a lifetime. Handles to it, and the subscriptions, callbacks, routines and tweens bound
// to it, all end when it does.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { End(); }

    bool IsAlive() const { return *_alive; }

    // Subscribes for the rest of this lifetime. The listener is a callable or a method of this object.
    template <class... Args, class Listener>
    void Listen(Event<Args...>& event, Listener listener) {
        Keep(event.Subscribe(Callable(std::move(listener))));
    }

    // Wraps a callable or a method of this object so that it does nothing once this lifetime has ended.
    template <class Callback>
    auto Bind(Callback callback) {
        return [alive = _alive, call = Callable(std::move(callback))](auto&&... args) {
            if (*alive) call(std::forward<decltype(args)>(args)...);
        };
    }

    Subscription WhenEnded(std::function<void()> action) { return _onEnd.Subscribe(std::move(action)); }

protected:
    void End();
    // Ends this lifetime and begins another.
    void Renew();

private:
    template <class T>
    friend class Handle;

    template <class Function>
    Function Callable(Function function) {
        return function;
    }
    template <class Signature, class Self>
    auto Callable(Signature Self::* method) {
        return std::bind_front(method, static_cast<Self*>(this));
    }

    void Keep(Subscription subscription);

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::vector<Subscription> _subscriptions;
    Event<> _onEnd;
};

// An owner kept as a member, for a span shorter than its holder's life: one run of the game, one drag.
class Lifetime final : public Owner {
public:
    using Owner::Renew;
};

}  // namespace Quillmere
