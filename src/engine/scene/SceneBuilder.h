#pragma once

#include <map>

#include "engine/scene/Fields.h"
#include "engine/scene/Scope.h"

namespace Quillmere {

// Turns expanded elements into living nodes, in the steps below. Each step is over for every component
// before the next begins, so a field may refer forward and OnCreate finds its neighbours injected.
class SceneBuilder {
public:
    struct Handler {
        Node& node;
        std::string name;
        std::function<void()> call;
    };
    struct Connection {
        Node& node;
        const Attribute& handlerName;
        Event<>& event;
    };

    explicit SceneBuilder(Node& parent) : _parent(parent) {}

    // The element must outlive the builder.
    Node& Make(const Element& element);
    void ReadFields();
    void Install(Scope& scope);
    void Inject(const Scope& scope);
    void Create();

    Engine& GetEngine() const;
    Node* FindID(int idSpace, std::string_view id) const;
    void AddHandler(Handler handler) { _handlers.push_back(std::move(handler)); }
    void AddConnection(Connection connection) { _connections.push_back(connection); }

private:
    struct Part {
        const Element& element;
        Node& node;
        bool hasOwnNode;
        Component* component;  // null for a plain <Node>
    };

    Node& Make(const Element& element, Node& parent);
    void ReadFields(const Part& part);
    const Handler& FindHandler(const Connection& connection) const;

    Node& _parent;
    std::vector<Part> _parts;
    std::vector<Component*> _components;
    std::map<std::pair<int, std::string>, Node*> _ids;
    std::vector<Handler> _handlers;
    std::vector<Connection> _connections;
};

}  // namespace Quillmere
