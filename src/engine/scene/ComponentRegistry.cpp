/*
 * Keeps component kinds by name and works out, once for each concrete class, which injectors apply
 * to it. They run in the order in which they were registered.
 */
#include "engine/scene/ComponentRegistry.h"

namespace Quillmere {

const ComponentRegistry::Kind* ComponentRegistry::Find(std::string_view name) const {
    const auto found = _kinds.find(name);
    return found == _kinds.end() ? nullptr : &found->second;
}

void ComponentRegistry::Inject(Component& component, const Scope& scope) const {
    const auto [entry, isNewType] = _injectorsByType.try_emplace(typeid(component));
    if (isNewType) {
        for (const Injector& injector : _injectors) {
            if (injector.appliesTo(component)) entry->second.push_back(&injector);
        }
    }
    for (const Injector* injector : entry->second) injector->inject(component, scope);
}

void ComponentRegistry::AddKind(std::string name, Kind kind) {
    if (!_kinds.emplace(name, kind).second) throw InvalidOperationError("<{}> is registered twice.", name);
}

void ComponentRegistry::AddInjector(Injector injector) {
    // Classes that inherit one Init report the same declarer, so it is kept once and called once.
    if (std::ranges::find(_injectors, injector.declarer, &Injector::declarer) != _injectors.end()) return;
    // The cached lists point into `_injectors`, whose items may move when it grows, so the lists
    // go first.
    _injectorsByType.clear();
    _injectors.push_back(std::move(injector));
}

}  // namespace Quillmere
