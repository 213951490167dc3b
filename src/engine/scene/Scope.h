#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Quillmere {

template <std::size_t SIZE>
struct BindingName {
    constexpr BindingName(const char (&literal)[SIZE]) { std::copy_n(literal, SIZE, text); }
    char text[SIZE];
};

// An Init parameter for something bound under a name: Named<const ColorPalette, "RarityColors">.
// A pointer parameter (GridView*) asks for something that may not be there, and is null without it.
template <class T, BindingName NAME>
struct Named {
    T& value;
};

// The collaborators on offer to components: the application's, and over it one for each scene.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : _outer(outer) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // Offers an object that outlives the scope's users.
    template <class T>
    void Bind(T& object, std::string name = {}) {
        Add(typeid(T), std::move(name), const_cast<std::remove_const_t<T>*>(&object));
    }

    template <class... Types>
    void BindAll(Types&... objects) {
        (Bind(objects), ...);
    }

    // Offers an object that lives as long as the scope.
    template <class T>
    T& Own(std::unique_ptr<T> object, std::string name = {}) {
        T& bound = *object;
        Bind(bound, std::move(name));
        _owned.emplace_back(std::move(object));
        return bound;
    }

    // Throws when neither this scope nor an outer one offers it.
    template <class T>
    T& Get(std::string name = {}) const {
        return *static_cast<T*>(Resolve({typeid(T), std::move(name)}));
    }

    // Calls an Init method with what its parameters ask for.
    template <class Target, class... Parameters>
    void Inject(Target& target, void (Target::*init)(Parameters...)) const {
        (target.*init)(Argument(std::type_identity<Parameters>())...);
    }

private:
    using Key = std::pair<std::type_index, std::string>;

    template <class T>
    T& Argument(std::type_identity<T&>) const {
        return Get<T>();
    }
    template <class T>
    T* Argument(std::type_identity<T*>) const {
        return static_cast<T*>(TryResolve({typeid(T), {}}));
    }
    template <class T, BindingName NAME>
    Named<T, NAME> Argument(std::type_identity<Named<T, NAME>>) const {
        return {Get<T>(NAME.text)};
    }

    void Add(std::type_index type, std::string name, void* object);
    void* Resolve(const Key& key) const;
    void* TryResolve(const Key& key) const;

    const Scope* _outer;
    std::map<Key, void*> _bindings;
    std::vector<std::shared_ptr<void>> _owned;
};

// A class's name without its namespaces.
std::string NameOf(std::type_index type);

}  // namespace Quillmere
