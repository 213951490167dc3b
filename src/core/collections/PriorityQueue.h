/*
 * Keeps shared elements in a vector sorted by ascending Priority(). Enqueue alone chooses places,
 * and Dequeue and Peek rely on the front being next.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <vector>

#include "engine/base/Error.h"

namespace Quillmere::inline Collections {

template <class T>
concept IPrioritizable = requires(const T& element) {
    { element.Priority() } -> std::convertible_to<int>;
};

// Hands out its elements lowest priority value first, and equal ones in their order of arrival.
template <IPrioritizable T>
class PriorityQueue {
public:
    using Element = std::shared_ptr<T>;

    int Count() const { return static_cast<int>(_contents.size()); }
    bool IsEmpty() const { return _contents.empty(); }

    void Enqueue(Element element) {
        // The place found lies behind equal priorities: a new 5 in 1, 5, 9 goes before the 9.
        // Priorities must not change while queued, as the search needs a sorted vector.
        const auto place = std::ranges::upper_bound(_contents, element->Priority(), {}, &T::Priority);
        _contents.insert(place, std::move(element));
    }
    Element Dequeue() {
        if (IsEmpty()) throw InvalidOperationError("Attempted to dequeue from an empty queue.");
        Element first = std::move(_contents.front());
        _contents.erase(_contents.begin());
        return first;
    }
    Element Peek() const {
        if (IsEmpty()) throw InvalidOperationError("Attempted to peek at an empty queue.");
        return _contents.front();
    }
    // Compares pointers, not contents; an element that is not queued changes nothing.
    void Remove(Element element) { std::erase(_contents, element); }
    void Clear() { _contents.clear(); }

private:
    std::vector<Element> _contents;
};

}  // namespace Quillmere::inline Collections
