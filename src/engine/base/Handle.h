#pragma once

#include <concepts>
#include <memory>

#include "engine/base/Error.h"
#include "engine/base/Owner.h"

namespace Quillmere {

// A reference to an Owner that reads as empty once its target is gone. Using an empty one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : _target(target), _alive(target ? target->_alive : nullptr) {}
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* target = Get()) return *target;
        throw InvalidOperationError("Used an object that is missing or has been destroyed.");
    }

    friend bool operator==(const Handle& left, const Handle& right) { return left.Get() == right.Get(); }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

}  // namespace Quillmere
