#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scope.h"

namespace Quillmere {

// The nodes made from one scene file, and the scope that they are injected from.
class Scene final : public Owner {
public:
    Scene(Engine& engine, const Scope& application, std::string name)
        : _engine(engine), _scope(&application), _root(*this, std::move(name)) {}

    const std::string& Name() const { return _root.Name(); }
    Engine& GetEngine() const { return _engine; }
    Scope& GetScope() { return _scope; }
    // Not in the file: its children are the file's root nodes.
    Node& Root() { return _root; }

private:
    Engine& _engine;
    Scope _scope;
    Node _root;
};

}  // namespace Quillmere
