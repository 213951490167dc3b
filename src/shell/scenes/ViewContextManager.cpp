/*
 * Maps context IDs to callbacks that work out a view's context on demand. An entry lasts until it
 * is deregistered, replaced, or found to have lost its lifecycle object. ContainsContext drops
 * such dead entries as it meets them, and both Register and TryGetContext ask it before they touch
 * an entry.
 */
#include "shell/scenes/ViewContextManager.h"

#include "engine/render/Renderer.h"

namespace Quillmere {
namespace {

void RequireID(const std::string& id) {
    if (id.empty()) throw InvalidOperationError("Context ID must not be empty!");
}

}  // namespace

void ViewContextManager::Register(const std::string& id, ViewContextData data) {
    RequireID(id);
    if (!data.LifecycleObject) throw ArgumentError("Context lifecycle object must not be null!");
    if (!data.Provider) throw ArgumentError("Context provider must not be null!");
    // A dying view still answers until the frame ends, but makes way for its successor.
    if (ContainsContext(id) && !_contextProviders.at(id).LifecycleObject->IsDying()) {
        throw ContextIDAlreadyRegisteredException(id);
    }
    // Overwrites the entry of a dying view, which a plain insert would leave in place.
    _contextProviders.insert_or_assign(id, std::move(data));
}

void ViewContextManager::Register(const std::string& id, Node& lifecycleObject,
                                  ViewContextResolver provider) {
    Register(id, {std::move(provider), &lifecycleObject});
}

void ViewContextManager::Register(const std::string& id, const IViewContextProvider& provider) {
    // The callback holds only a reference, so the provider must live for as long as its entry can
    // be asked.
    Register(id, provider.GetLifecycleObject(), [&provider] { return provider.GetContext(); });
}

void ViewContextManager::Deregister(const std::string& id) {
    RequireID(id);
    if (_contextProviders.erase(id) == 0) throw ContextIDNotRegisteredException(id);
}

std::optional<ViewContext> ViewContextManager::TryGetContext(const std::string& id) {
    if (!ContainsContext(id)) return std::nullopt;
    return _contextProviders.at(id).Provider();
}

bool ViewContextManager::ContainsContext(const std::string& id) {
    const auto entry = _contextProviders.find(id);
    if (entry == _contextProviders.end()) return false;
    // Register refuses a null object, so a null here means that the object has gone since.
    if (entry->second.LifecycleObject) return true;
    _contextProviders.erase(entry);
    return false;
}

ViewContext ViewContextManager::TransformToScreenSpace(const ViewContext& context) const {
    // Screen-space contexts pass through unchanged, so the main camera is needed only for
    // world-space ones.
    if (!context.IsWorldSpace) return context;
    const Handle<Camera> camera = _renderer.MainCamera();
    return {camera->WorldToScreenPoint(context.Position),
            camera->WorldToScreenPoint(context.FeedbackPosition)};
}

}  // namespace Quillmere
