/*
 * Looks up objects by exact static type plus name, first in this scope and then outward through
 * the enclosing ones. An inner binding therefore hides an outer one with the same key, while a
 * second binding of one key in the same scope throws. The two lookups differ only on a miss: one
 * throws, the other gives null.
 */
#include "engine/scene/Scope.h"

#include <boost/core/demangle.hpp>

#include "engine/base/Error.h"

namespace Quillmere {
namespace {

std::string Describe(std::type_index type, const std::string& name) {
    return boost::core::demangle(type.name()) + (name.empty() ? "" : " \"" + name + '"');
}

}  // namespace

void Scope::Add(std::type_index type, std::string name, void* object) {
    if (!_bindings.emplace(Key(type, name), object).second) {
        throw InvalidOperationError("{} is bound twice.", Describe(type, name));
    }
}

void* Scope::Resolve(const Key& key) const {
    if (void* found = TryResolve(key)) return found;
    throw InvalidOperationError("Nothing is bound as {}.", Describe(key.first, key.second));
}

void* Scope::TryResolve(const Key& key) const {
    if (const auto found = _bindings.find(key); found != _bindings.end()) return found->second;
    return _outer ? _outer->TryResolve(key) : nullptr;
}

std::string NameOf(std::type_index type) {
    const std::string name = boost::core::demangle(type.name());
    // Without a colon rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace Quillmere
