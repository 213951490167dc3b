/*
 * Queues requests and carries them out in FinishRequests. A loaded scene sits in a slot with its
 * builder; activation takes the builder away, so a slot without one is an activated scene.
 * Unloading dooms the root at once, which hides its nodes from searches, and the scene itself is
 * destroyed later. Requests hold handles, as a scene may go before its request comes up.
 */
#include "engine/scene/SceneManager.h"

#include "engine/Engine.h"
#include "engine/scene/Expander.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Stage.h"

namespace Quillmere {
namespace {

struct SceneFile {
    Element root;

    static std::unique_ptr<SceneFile> Load(AssetStore& assets, const std::string& address) {
        const auto xml = assets.ReadFile(address);
        if (!xml) return nullptr;

        Element root = Element::Parse(*xml, address, "Scene");
        const Attribute& name = root.Require("name");
        if (!address.ends_with(fmt::format("/{}.xml", name.value)))
            name.origin.Fail("a scene is named as its file");
        if (root.attributes.size() > 1) root.origin.Fail("<Scene> has no attribute but \"name\"");
        Expander(assets).Expand(root);
        return std::make_unique<SceneFile>(std::move(root));
    }
};

}  // namespace

SceneManager::SceneManager(Engine& engine) : _engine(engine) {}

// Defined here because the header only declares SceneBuilder, and destroying the slots needs the
// full type.
SceneManager::~SceneManager() = default;

void SceneManager::LoadAsync(std::string reference, std::function<void(const LoadResult&)> onLoaded) {
    _loads.push_back({std::move(reference), std::move(onLoaded)});
}

void SceneManager::ActivateAsync(Scene& scene, std::function<void()> onActivated) {
    _activations.push_back({&scene, std::move(onActivated)});
}

void SceneManager::OpenAsync(std::string reference, Mode mode, std::function<void(bool)> onOpened) {
    if (!onOpened) onOpened = [](bool) {};
    LoadAsync(std::move(reference), [this, mode, onOpened = std::move(onOpened)](const LoadResult& result) {
        if (!result.scene) {
            _engine.GetLog().Exception(std::make_exception_ptr(Error(result.error)));
            return onOpened(false);
        }
        if (mode == Mode::Single) {
            DestroyAllBut(result.scene);
            SetActiveScene(*result.scene);
        }
        ActivateAsync(*result.scene, std::bind_front(onOpened, true));
    });
}

bool SceneManager::UnloadAsync(std::string_view name, std::function<void()> onUnloaded) {
    for (const Slot& slot : _slots) {
        // The other overload refuses a scene already being unloaded, so the loop goes on to a
        // later one of the same name.
        if (slot.scene->Name() == name && UnloadAsync(*slot.scene, onUnloaded)) return true;
    }
    return false;
}

bool SceneManager::UnloadAsync(Scene& scene, std::function<void()> onUnloaded) {
    if (scene.Root().IsDying()) return false;
    scene.Root().Doom();
    _unloads.push_back({&scene, std::move(onUnloaded)});
    return true;
}

std::vector<Scene*> SceneManager::Activated() const {
    std::vector<Scene*> scenes;
    for (const Slot& slot : _slots) {
        if (!slot.builder) scenes.push_back(slot.scene.get());
    }
    return scenes;
}

Scene* SceneManager::FindScene(std::string_view name) const {
    for (Scene* scene : Activated()) {
        if (scene->Name() == name && !scene->Root().IsDying()) return scene;
    }
    return nullptr;
}

Node* SceneManager::FindNode(std::string_view name) const {
    for (Scene* scene : Activated()) {
        // Starting below the root keeps the scene's own name from matching. A dying scene offers
        // no children here.
        for (Node* root : scene->Root().Children()) {
            if (Node* found = root->FindNode(name)) return found;
        }
    }
    return nullptr;
}

void SceneManager::FinishRequests() {
    Log& log = _engine.GetLog();
    // Taken out before any callback runs, so loads asked for by callbacks wait for the next run.
    const std::vector<Load> loads = std::exchange(_loads, {});
    FinishUnloads();
    for (const Load& load : loads) log.Catching([&] { load.callback(Make(load.reference)); });

    // Taken only after the load callbacks, so that an activation asked for in one happens in this
    // run.
    const std::vector<Request> activations = std::exchange(_activations, {});
    for (const Request& activation : activations) {
        // The scene may be gone by now, say when a second Single open in the same run has
        // destroyed the first one's scene. Its callback still runs below.
        if (activation.scene) Activate(*activation.scene);
    }
    FinishUnloads();
    for (const Request& activation : activations) {
        if (activation.callback) log.Catching(activation.callback);
    }
}

void SceneManager::Shutdown() {
    DestroyAllBut(nullptr);
    _loads.clear();
    _activations.clear();
    _unloads.clear();
}

SceneManager::LoadResult SceneManager::Make(const std::string& reference) {
    try {
        const Element& file =
            _engine.Assets().Get<SceneFile>(fmt::format("Assets/Scenes/{}.xml", reference)).root;
        auto scene = std::make_unique<Scene>(_engine, _engine.ApplicationScope(), file.Require("name").value);
        auto builder = std::make_unique<SceneBuilder>(scene->Root());
        // The builder keeps references to these elements until activation, so the file must stay
        // loaded that long.
        for (const Element& element : file.children) builder->Make(element);
        builder->ReadFields();
        // Stored last, so a failed load leaves no slot. The returned pointer survives growth of
        // _slots, since a slot only points to its scene.
        return {_slots.emplace_back(std::move(scene), std::move(builder)).scene.get()};
    } catch (const std::exception& error) {
        return {nullptr, error.what()};
    }
}

void SceneManager::Activate(Scene& scene) {
    if (scene.Root().IsDying()) return;
    for (Scene* older : Activated()) {
        // A dying scene of the same name goes before its successor is created; its unload callback
        // still waits for FinishUnloads.
        if (older->Name() == scene.Name() && older->Root().IsDying()) Destroy(*older);
    }

    // Looked up only after the loop above, since Destroy erases slots and would upset a reference
    // taken earlier.
    Slot& slot = *std::ranges::find(_slots, &scene, [](const Slot& each) { return each.scene.get(); });
    // Moving it out marks the scene as activated before injection begins, and makes a second
    // activation return at once.
    const auto builder = std::move(slot.builder);
    if (!builder) return;

    const bool isInjected = _engine.GetLog().Catching([&] {
        builder->Install(scene.GetScope());
        builder->Inject(scene.GetScope());
    });
    // Components without their collaborators must not be found, so such a scene stays, but empty.
    isInjected ? builder->Create() : scene.Root().DestroyAllChildren();
}

void SceneManager::FinishUnloads() {
    for (const Request& unload : std::exchange(_unloads, {})) {
        if (unload.scene) Destroy(*unload.scene);
        if (unload.callback) _engine.GetLog().Catching(unload.callback);
    }
}

void SceneManager::Destroy(Scene& scene) {
    ++_destroyed;
    _engine.GetStage().Retire(scene.Root());
    std::erase_if(_slots, [&](const Slot& slot) { return slot.scene.get() == &scene; });
}

void SceneManager::DestroyAllBut(const Scene* survivor) {
    std::vector<Scene*> doomed;
    for (const Slot& slot : _slots) {
        if (slot.scene.get() != survivor) doomed.push_back(slot.scene.get());
    }
    // All are doomed before the first is destroyed, so that nothing run meanwhile finds a node in
    // one about to go.
    for (Scene* scene : doomed) scene->Root().Doom();
    // Newest first: a scene may lean on those loaded before it.
    for (auto scene = doomed.rbegin(); scene != doomed.rend(); ++scene) Destroy(**scene);
}

}  // namespace Quillmere
