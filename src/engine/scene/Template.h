#pragma once

#include <functional>

#include "engine/scene/AssetStore.h"
#include "engine/scene/Element.h"

namespace Quillmere {

class Node;
class Scope;

// A tree of nodes that can be made any number of times, from a file under Templates/.
class Template {
public:
    static std::string AddressOf(std::string_view name);
    static std::unique_ptr<Template> Load(AssetStore& assets, const std::string& address);

    explicit Template(Element root) : _root(std::move(root)) {}

    const Element& Root() const { return _root; }

    // Makes, injects and creates the nodes. `prepare` sees their root just before they are created.
    Node& Instantiate(Node& parent, const Scope& scope, const std::function<void(Node&)>& prepare = {}) const;

private:
    Element _root;
};

}  // namespace Quillmere
