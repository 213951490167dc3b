#pragma once

#include <tsl/ordered_map.h>

#include <algorithm>
#include <functional>
#include <ranges>
#include <utility>

#include "core/collections/KeyNotFoundError.h"
#include "engine/base/Event.h"
#include "engine/base/Json.h"

namespace Quillmere::inline Collections {

enum class DictionaryChangeState { Added, Removed, Changed };

// A dictionary in insertion order that reports each change once it is made. Listeners may change it again.
// Copying takes the entries and leaves the listeners; copying, clearing and loading report nothing.
template <class TKey, class TValue, class Hash = std::hash<TKey>, class Equal = std::equal_to<TKey>>
class ObservableDictionary {
public:
    // The key, what happened, the old value and the new one. An absent value is TValue{}.
    Event<TKey, DictionaryChangeState, TValue, TValue> OnValueChanged;
    Event<TKey, TValue> OnValueChangedSlim;

    ObservableDictionary() = default;
    ObservableDictionary(const ObservableDictionary& other) : _dictionary(other._dictionary) {}
    ObservableDictionary& operator=(const ObservableDictionary& other) {
        _dictionary = other._dictionary;
        return *this;
    }

    int Count() const { return static_cast<int>(_dictionary.size()); }
    auto begin() const { return _dictionary.values_container().begin(); }
    auto end() const { return _dictionary.values_container().end(); }
    auto Keys() const { return std::views::keys(_dictionary.values_container()); }
    auto Values() const { return std::views::values(_dictionary.values_container()); }

    bool ContainsKey(const TKey& key) const { return _dictionary.contains(key); }
    bool ContainsValue(const TValue& value) const { return std::ranges::count(Values(), value) > 0; }
    const TValue* TryGetValue(const TKey& key) const {
        const auto found = _dictionary.find(key);
        return found == _dictionary.end() ? nullptr : &found->second;
    }
    const TValue& Get(const TKey& key) const {
        if (const TValue* value = TryGetValue(key)) return *value;
        throw KeyNotFoundError(key);
    }
    // What is changed through this reference is not reported.
    TValue& Get(const TKey& key) { return const_cast<TValue&>(std::as_const(*this).Get(key)); }

    void Set(TKey key, TValue value) {
        if (TryAdd(key, value)) return;
        const TValue oldValue = std::exchange(Get(key), value);
        Report(key, DictionaryChangeState::Changed, oldValue, value);
    }
    void Add(const TKey& key, const TValue& value) {
        if (!TryAdd(key, value)) throw ArgumentError("\"{}\" has already been added.", key);
    }
    bool TryAdd(TKey key, TValue value) {
        if (!_dictionary.try_emplace(key, value).second) return false;
        Report(key, DictionaryChangeState::Added, {}, value);
        return true;
    }
    bool Remove(TKey key) {
        if (!ContainsKey(key)) return false;
        const TValue oldValue = Get(key);
        _dictionary.erase(key);
        Report(key, DictionaryChangeState::Removed, oldValue, {});
        return true;
    }
    void Clear() { _dictionary.clear(); }

    void WriteJson(JsonWriter& writer) const {
        SavedForm saved;
        for (const auto& [key, value] : _dictionary) saved._items.push_back({key, value});
        Json::Write(writer, saved);
    }
    void ReadJson(const JsonValue& json) {
        SavedForm saved;
        Json::Read(json, saved);
        Clear();
        for (const auto& [key, value] : saved._items) {
            if (!_dictionary.try_emplace(key, value).second)
                json.Fail(fmt::format("\"{}\" is repeated", key));
        }
    }

private:
    struct Element {
        TKey Key{};
        TValue Value{};
        BOOST_DESCRIBE_CLASS(Element, (), (Key, Value), (), ())
    };
    struct SavedForm {
        std::vector<Element> _items;
        BOOST_DESCRIBE_CLASS(SavedForm, (), (_items), (), ())
    };
    // The map derives from its hash and from its equality, so it cannot be given one type for both.
    struct KeyEqual {
        bool operator()(const TKey& left, const TKey& right) const { return Equal()(left, right); }
    };

    // No argument may point into the dictionary: the first listener could remove it.
    void Report(const TKey& key, DictionaryChangeState state, const TValue& oldValue,
                const TValue& newValue) {
        OnValueChanged.Raise(key, state, oldValue, newValue);
        OnValueChangedSlim.Raise(key, newValue);
    }

    tsl::ordered_map<TKey, TValue, Hash, KeyEqual> _dictionary;
};

}  // namespace Quillmere::inline Collections
