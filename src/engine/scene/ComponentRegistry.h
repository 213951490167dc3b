#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scope.h"

namespace Quillmere {

// The vocabulary of scene files: each element is a component class, under that class's name.
class ComponentRegistry {
public:
    struct Kind {
        std::unique_ptr<Component> (*make)();
        bool hasOwnNode;
    };

    // Things that are seen or laid out, such as <Text>: each makes a node of its own.
    template <class... Types>
    void AddElements() {
        (AddKind<Types>(true), ...);
    }
    // Behaviour, such as <SettingsPanel>: each attaches to the node that it stands in.
    template <class... Types>
    void AddBehaviours() {
        (AddKind<Types>(false), ...);
    }
    // Abstract classes that declare an Init. Every Init along a component's ancestry is called.
    template <class... Types>
    void AddBases() {
        (AddInit<Types>(), ...);
    }

    const Kind* Find(std::string_view name) const;
    void Inject(Component& component, const Scope& scope) const;

private:
    struct Injector {
        std::type_index declarer;
        bool (*appliesTo)(const Component&);
        std::function<void(Component&, const Scope&)> inject;
    };

    template <class T>
    void AddKind(bool hasOwnNode) {
        AddKind(NameOf(typeid(T)),
                {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, hasOwnNode});
        AddInit<T>();
    }
    template <class T>
    void AddInit() {
        if constexpr (requires { &T::Init; }) AddInit(&T::Init);
    }
    template <class Declarer, class... Parameters>
    void AddInit(void (Declarer::*init)(Parameters...)) {
        AddInjector(
            {typeid(Declarer),
             [](const Component& component) { return dynamic_cast<const Declarer*>(&component) != nullptr; },
             [init](Component& component, const Scope& scope) {
                 scope.Inject(static_cast<Declarer&>(component), init);
             }});
    }

    void AddKind(std::string name, Kind kind);
    void AddInjector(Injector injector);

    std::map<std::string, Kind, std::less<>> _kinds;
    std::vector<Injector> _injectors;
    mutable std::map<std::type_index, std::vector<const Injector*>> _injectorsByType;
};

}  // namespace Quillmere
