/*
 * Builds nodes and components from elements, then brings them to life in passes over the lists
 * that Make has filled. Parts are recorded in document order, outer before inner, and the later
 * passes keep that order. The builder owns neither nodes nor elements and holds only references
 * and pointers, so both must live until the last pass.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Installer.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace Quillmere {

Engine& SceneBuilder::GetEngine() const {
    return _parent.GetScene().GetEngine();
}

Node& SceneBuilder::Make(const Element& element) {
    const std::size_t first = _parts.size();
    try {
        return Make(element, _parent);
    } catch (...) {
        // The first part is the top of what this call made. At this level an element always gets
        // its own node, so destroying it takes the half-built subtree and never _parent.
        if (_parts.size() > first) _parts[first].node.Destroy();
        throw;
    }
}

Node& SceneBuilder::Make(const Element& element, Node& parent) {
    const ComponentRegistry::Kind* kind = GetEngine().Components().Find(element.tag);
    if (!kind && element.tag != "Node") element.origin.Fail(fmt::format("unknown element <{}>", element.tag));

    // A behaviour at the top of a file has no node to attach to, so it gets one too.
    const bool hasOwnNode = !kind || kind->hasOwnNode || &parent == &_parent;
    const Attribute* id = element.Find("id");
    Node& node = hasOwnNode ? parent.CreateChild(id ? id->value : element.tag) : parent;
    Component* component = kind ? _components.emplace_back(&node.Attach(kind->make())) : nullptr;
    _parts.push_back({element, node, hasOwnNode, component});

    for (const Attribute& attribute : element.attributes) {
        // Ids are unique only within one id space, so the same text may stand in two spaces.
        if (attribute.name == "id" &&
            !_ids.emplace(std::pair(attribute.idSpace, attribute.value), &node).second) {
            attribute.origin.Fail(fmt::format("the id \"{}\" is used twice", attribute.value));
        }
    }
    for (const Element& child : element.children) {
        if (!child.IsRecord()) Make(child, node);
    }
    return node;
}

void SceneBuilder::ReadFields() {
    for (const Part& part : _parts) ReadFields(part);
    // Connected only when every part has been read, since a handler may be offered by a later
    // element.
    for (const Connection& connection : _connections) {
        connection.node.Listen(connection.event, FindHandler(connection).call);
    }
}

void SceneBuilder::ReadFields(const Part& part) {
    Fields fields(part.element, part.node, *this);
    fields.Get<std::string>("id");
    // Without this test a behaviour inside another element would reset the shared node's name and
    // place to defaults.
    if (part.hasOwnNode) ReadPlacement(fields, part.node);
    if (part.component) {
        part.component->SetEnabled(fields.Get("enabled", true));
        part.component->ReadFields(fields);
    }
    fields.CheckAllRead();
}

void SceneBuilder::Install(Scope& scope) {
    for (Component* component : _components) {
        if (auto* installer = dynamic_cast<Installer*>(component)) installer->InstallBindings(scope);
    }
}

void SceneBuilder::Inject(const Scope& scope) {
    for (const Part& part : _parts) {
        try {
            if (part.component) GetEngine().Components().Inject(*part.component, scope);
        } catch (const Error& error) {
            part.element.origin.Fail(error.what());
        }
    }
}

void SceneBuilder::Create() {
    for (Component* component : _components) GetEngine().GetStage().Create(*component);
}

Node* SceneBuilder::FindID(int idSpace, std::string_view id) const {
    const auto found = _ids.find({idSpace, std::string(id)});
    return found == _ids.end() ? nullptr : found->second;
}

// Climbs from the connection's node and searches each ancestor's subtree in turn: of two panels
// that both offer "close", a button finds the one in its own panel. At each level a handler on the
// ancestor itself beats those below it; otherwise a single match is taken, several are an error,
// and none sends the search one level up.
const SceneBuilder::Handler& SceneBuilder::FindHandler(const Connection& connection) const {
    const Attribute& name = connection.handlerName;
    for (const Node* above = &connection.node; above; above = above->Parent()) {
        std::vector<const Handler*> within;
        for (const Handler& handler : _handlers) {
            if (handler.name != name.value || !handler.node.IsWithin(*above)) continue;
            if (&handler.node == above) return handler;
            within.push_back(&handler);
        }
        if (within.size() == 1) return *within.front();
        if (within.size() > 1) name.origin.Fail(fmt::format("several components offer \"{}\"", name.value));
    }
    name.origin.Fail(fmt::format("unknown handler \"{}\"", name.value));
}

}  // namespace Quillmere
