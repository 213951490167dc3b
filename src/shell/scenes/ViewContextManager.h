#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace Quillmere {

class Renderer;

// Where something is, in the world or on the screen.
struct ViewContext {
    glm::vec2 Position{};
    glm::vec2 FeedbackPosition{};  // where an item's flight starts
    bool IsWorldSpace = false;

    bool operator==(const ViewContext&) const = default;
};

// A view that can say where it is.
class IViewContextProvider {
public:
    virtual ~IViewContextProvider() = default;

    virtual ViewContext GetContext() const = 0;
    virtual Node& GetLifecycleObject() const = 0;
};

// Finds places by name, so that rewards and the help arrow need not know the views they fly from or point at.
// A registration ends with its node.
class ViewContextManager {
public:
    using ViewContextResolver = std::function<ViewContext()>;

    struct ViewContextData {
        ViewContextResolver Provider;
        Handle<Node> LifecycleObject;
    };

    struct ContextIDAlreadyRegisteredException : Error {
        explicit ContextIDAlreadyRegisteredException(const std::string& id)
            : Error("Context ID {} has already been registered!", id) {}
    };
    struct ContextIDNotRegisteredException : Error {
        explicit ContextIDNotRegisteredException(const std::string& id)
            : Error("Context ID {} has not been registered!", id) {}
    };

    explicit ViewContextManager(const Renderer& renderer) : _renderer(renderer) {}

    void Register(const std::string& id, ViewContextData data);
    void Register(const std::string& id, Node& lifecycleObject, ViewContextResolver provider);
    void Register(const std::string& id, const IViewContextProvider& provider);
    void Deregister(const std::string& id);

    // Asks the view where it is now.
    std::optional<ViewContext> TryGetContext(const std::string& id);
    bool ContainsContext(const std::string& id);
    ViewContext TransformToScreenSpace(const ViewContext& context) const;

private:
    const Renderer& _renderer;
    std::map<std::string, ViewContextData> _contextProviders;
};

}  // namespace Quillmere
