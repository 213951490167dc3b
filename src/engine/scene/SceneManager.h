#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"

namespace Quillmere {

class SceneBuilder;

// Loads, activates and unloads scenes. Nothing happens inside the call that asks for it: requests are
// carried out early in the next frame, and callbacks run there.
//
// A reference is a file's path under Scenes/ without ".xml"; the scene's name is its last part.
class SceneManager {
public:
    enum class Mode { Additive, Single };

    struct LoadResult {
        Scene* scene = nullptr;  // null when the load failed
        std::string error;
    };

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Makes the nodes and reads their fields. They do nothing, and are not found, until the scene is
    // activated.
    void LoadAsync(std::string reference, std::function<void(const LoadResult&)> onLoaded);
    // Injects and creates the nodes. Asked from a load's callback, it happens in that same frame: first the
    // new scenes are created, then the scenes unloaded meanwhile go and report, then `onActivated` runs.
    void ActivateAsync(Scene& scene, std::function<void()> onActivated);
    // Load and activate in one. Single first unloads every other scene. A failure is logged as an exception.
    void OpenAsync(std::string reference, Mode mode, std::function<void(bool success)> onOpened = {});
    // False, and no callback, when no such scene is loaded or it is being unloaded already.
    bool UnloadAsync(std::string_view name, std::function<void()> onUnloaded = {});
    // The same for one scene, activated or not, where two may bear its name.
    bool UnloadAsync(Scene& scene, std::function<void()> onUnloaded = {});

    // Activated scenes, oldest first. Those being unloaded are included, but all their nodes are dying.
    std::vector<Scene*> Activated() const;
    Scene* FindScene(std::string_view name) const;

    template <class T>
    T* Find() const {
        for (Scene* scene : Activated()) {
            if (T* found = scene->Root().Find<T>()) return found;
        }
        return nullptr;
    }
    Node* FindNode(std::string_view name) const;
    // How many scenes have gone so far.
    std::uint64_t Destroyed() const { return _destroyed; }

    // Where nodes go that belong to no scene in particular. Opening a single scene makes it the active one.
    Scene& ActiveScene() const { return *_active; }
    void SetActiveScene(Scene& scene) { _active = &scene; }

    void FinishRequests();
    // Whether a load, activation or unload waits for the next frame.
    bool HasRequests() const { return !_loads.empty() || !_activations.empty() || !_unloads.empty(); }
    // Destroys every scene now and forgets every request.
    void Shutdown();

private:
    struct Slot {
        std::unique_ptr<Scene> scene;
        std::unique_ptr<SceneBuilder> builder;  // until activation
    };
    struct Load {
        std::string reference;
        std::function<void(const LoadResult&)> callback;
    };
    struct Request {
        Handle<Scene> scene;
        std::function<void()> callback;
    };

    LoadResult Make(const std::string& reference);
    void Activate(Scene& scene);
    void FinishUnloads();
    void Destroy(Scene& scene);
    void DestroyAllBut(const Scene* survivor);

    Engine& _engine;
    std::vector<Slot> _slots;
    Handle<Scene> _active;
    std::vector<Load> _loads;
    std::vector<Request> _activations;
    std::vector<Request> _unloads;
    std::uint64_t _destroyed = 0;
};

}  // namespace Quillmere
