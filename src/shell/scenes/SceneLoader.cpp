/*
 * Carries out scene requests that may overlap, with two stacks for game scenes, a pile for
 * overlays and a set of entries being loaded. A navigation works out its route, sets _destination
 * and starts the load. Arrive then discards the scene if _destination has moved on; otherwise it
 * makes the route both stacks, activates the scene and unloads the old one. Overlays join the pile
 * once loaded and leave it as soon as removal starts. Callbacks are bound to _run, so a restart
 * drops those still pending.
 */
#include "shell/scenes/SceneLoader.h"

#include "shell/scenes/PlaceholderSceneAssistant.h"

namespace Quillmere {
namespace {

void Answer(const SceneOperationResultHandler& handler, bool success) {
    if (handler) handler(success);
}

bool Holds(const std::vector<const SceneInfo*>& stack, const SceneInfo* scene) {
    return std::ranges::find(stack, scene) != stack.end();
}

}  // namespace

void SceneLoader::NavigateToSceneAsync(std::string_view sceneName, SceneOperationResultHandler handler) {
    if (_isRestarting) return;
    const SceneInfo* target = _sceneCollection.Find(sceneName);
    if (!target || IsLoading(target) || _scenePile.contains(target)) return Answer(handler, false);
    // With A on top and a push of B still loading, both stacks end in A, so a request for A comes
    // here and calls off B.
    if (target == CurrentScene() && _gameSceneStack == _settledStack) return StayInCurrentScene(handler);

    const bool isPush = !target->IsFoundationScene && !Holds(_gameSceneStack, target);
    const Stack route = RouteTo(*target);
    SetOut(route, handler);
    OnSceneChangeStart.Raise(CurrentSceneName(), target->SceneName);
    // A pushed scene counts only once it has loaded. And a listener may have gone elsewhere meanwhile.
    if (!isPush && _destination == target) _gameSceneStack = route;
}

void SceneLoader::NavigateToPreviousSceneAsync(SceneOperationResultHandler handler) {
    if (_isRestarting) return;
    if (_destination) return Answer(handler, false);
    if (_gameSceneStack.size() < 2) {
        throw InvalidOperationError("Tried to pop a scene when there is no previous scene");
    }
    // [A, B, C] gives [A, B], and B is loaded afresh, since scenes below the top are not kept
    // loaded.
    const Stack route(_gameSceneStack.begin(), _gameSceneStack.end() - 1);
    if (IsLoading(route.back())) return Answer(handler, false);

    // Saved now because the stack loses its top before the event is raised.
    const std::string oldSceneName = CurrentSceneName();
    _gameSceneStack = route;
    SetOut(route, handler);
    OnSceneChangeStart.Raise(oldSceneName, CurrentSceneName());
}

void SceneLoader::AddSceneAsync(std::string_view sceneName, SceneOperationResultHandler handler) {
    if (_isRestarting || SceneCollection::IsDeveloperScene(sceneName)) return;
    const SceneInfo* target = &_sceneCollection.Get(sceneName);
    if (IsLoading(target) || _scenePile.contains(target) || IsGameScene(target))
        return Answer(handler, false);

    LoadSceneAsync(*target, [this, target, handler](Scene& scene) {
        // The pile must hold the scene before OnSceneAdded is raised, so that a listener such as
        // HudManager::TurnAway can take it out again at once.
        _scenePile.insert(target);
        ActivateSceneAsync(*target, scene, handler);
        OnSceneAdded.Raise(target->SceneName);
    });
}

void SceneLoader::RemoveSceneAsync(std::string_view sceneName, SceneOperationResultHandler handler) {
    if (_isRestarting) return;
    const SceneInfo* target = _sceneCollection.Find(sceneName);
    if (!target || IsLoading(target) || IsGameScene(target)) return Answer(handler, false);

    _scenePile.erase(target);
    UnloadSceneAsync(*target, handler);
    OnSceneRemoved.Raise(target->SceneName);
}

bool SceneLoader::IsSceneLoaded(std::string_view sceneName) const {
    // An unlisted name gives null, which neither the pile nor the stack ever holds, so the answer
    // is false.
    const SceneInfo* scene = _sceneCollection.Find(sceneName);
    return _scenePile.contains(scene) || Holds(_gameSceneStack, scene);
}

PlaceholderSceneAssistant* SceneLoader::LoadedSceneAssistant(std::string_view sceneName) const {
    if (!IsSceneLoaded(sceneName)) return nullptr;
    return _sceneCollection.Find(sceneName)->SceneAssistant.Get();
}

void SceneLoader::EnsureSceneIsMarkedAsAlreadyLoaded(std::string_view sceneName) {
    const SceneInfo* scene = _sceneCollection.Find(sceneName);
    if (!scene || IsLoading(scene) || _scenePile.contains(scene) || IsGameScene(scene)) return;
    // One that is on its way out must not come back into the books.
    if (!_scenes.FindScene(scene->SceneName)) return;

    if (scene->IsFoundationScene) {
        // Both stacks get it: CurrentScene reads the one, and Arrive unloads the top of the other.
        _gameSceneStack.push_back(scene);
        _settledStack.push_back(scene);
    } else {
        _scenePile.insert(scene);
    }
    scene->SceneAssistant = GetSceneAssistant(*scene);
}

std::string SceneLoader::CurrentSceneName() const {
    return CurrentScene() ? CurrentScene()->SceneName : "";
}

void SceneLoader::LoadCoreSceneAsync(SceneOperationResultHandler handler) {
    if (_isRestarting) return;
    _scenes.OpenAsync(CORE_SCENE_NAME, SceneManager::Mode::Additive, _run.Bind([this, handler](bool success) {
        if (Scene* core = _scenes.FindScene(CORE_SCENE_NAME)) _scenes.SetActiveScene(*core);
        Answer(handler, success);
    }));
}

void SceneLoader::UnloadAllScenesAndReloadCoreSceneAsync(SceneOperationResultHandler handler) {
    if (std::exchange(_isRestarting, true)) return;
    // The callbacks of loads under way end with the run, so none of them will take its entry out
    // of the loading set or settle _destination. Both are cleared by hand below.
    EndRun();
    OnSceneChangeStart.Clear();
    OnSceneChangeComplete.Clear();
    OnSceneAdded.Clear();
    OnSceneRemoved.Clear();

    // Loads finish in the order asked, so the core scene comes last and sweeps away those under way.
    _scenesCurrentlyLoading.clear();
    _destination = nullptr;
    _scenes.OpenAsync(CORE_SCENE_NAME, SceneManager::Mode::Single,
                      _run.Bind([this, handler](bool success) { FinishRestart(handler, success); }));
}

void SceneLoader::FinishRestart(const SceneOperationResultHandler& handler, bool success) {
    if (success) {
        // A single-mode load replaces all the old scenes, so the books are emptied. After a
        // failure they stay, and the game stack falls back to what was settled.
        _settledStack.clear();
        _scenePile.clear();
    }
    _gameSceneStack = _settledStack;
    EndRun();
    // Lowered before the answer, as requests made by the handler would otherwise be dropped.
    _isRestarting = false;
    Answer(handler, success);
}

bool SceneLoader::IsGameScene(const SceneInfo* scene) const {
    // During a switch the game stack may already be [B] while A is still the loaded scene. The
    // second test keeps A from being removed, or added, as an overlay.
    return Holds(_gameSceneStack, scene) || scene == Top(_settledStack);
}

// The stack as it will be once the target is on top.
SceneLoader::Stack SceneLoader::RouteTo(const SceneInfo& target) const {
    if (target.IsFoundationScene) return {&target};
    // From [A, B, C], a target of B keeps [A] and ends as [A, B]. A new D is not found, so the
    // whole stack is kept and the route is [A, B, C, D].
    Stack route(_gameSceneStack.begin(), std::ranges::find(_gameSceneStack, &target));
    // A cutscene ends when it is left, and its empty scene would be a dead end.
    std::erase_if(route, [](const SceneInfo* scene) { return scene->SceneName == CUTSCENE_SCENE_NAME; });
    route.push_back(&target);
    return route;
}

void SceneLoader::StayInCurrentScene(const SceneOperationResultHandler& handler) {
    const SceneInfo& scene = *CurrentScene();
    // Makes Arrive discard a push that is still loading. It also lets the tests below notice a
    // navigation that a handler or listener starts meanwhile.
    _destination = nullptr;
    if (scene.IsFoundationScene) Answer(handler, true);
    // The handler may have set out for elsewhere, and listeners must not hear of this scene after that one.
    if (!_destination) OnSceneChangeStart.Raise(scene.SceneName, scene.SceneName);
    if (!scene.IsFoundationScene) Answer(handler, true);
    if (!_destination) OnSceneChangeComplete.Raise(scene.SceneName, scene.SceneName);
}

void SceneLoader::SetOut(const Stack& route, const SceneOperationResultHandler& handler) {
    _destination = route.back();
    LoadSceneAsync(*_destination, std::bind_front(&SceneLoader::Arrive, this, route, handler));
}

void SceneLoader::Arrive(const Stack& route, const SceneOperationResultHandler& handler, Scene& scene) {
    const SceneInfo* target = route.back();
    if (target != _destination) {
        _scenes.UnloadAsync(scene);
        return Answer(handler, false);
    }

    // Taken from the settled stack before it is overwritten: after a pop from [A, B] the game
    // stack is already [A], and only the settled one still names B for unloading.
    const SceneInfo* old = Top(_settledStack);
    _destination = nullptr;
    _gameSceneStack = _settledStack = route;
    ActivateSceneAsync(*target, scene, handler);
    if (!old) return;
    UnloadSceneAsync(
        *old, [this, old, target](bool) { OnSceneChangeComplete.Raise(old->SceneName, target->SceneName); });
}

void SceneLoader::LoadSceneAsync(const SceneInfo& target, std::function<void(Scene&)> onLoaded) {
    const auto finish = [this, &target, onLoaded](const SceneManager::LoadResult& result) {
        // Cleared before onLoaded, because RemoveSceneAsync refuses a loading scene and a listener
        // could not turn the new overlay away.
        _scenesCurrentlyLoading.erase(&target);
        if (result.scene) return onLoaded(*result.scene);
        // Only the load still awaited may roll the game stack back; one that was overtaken must
        // leave the newer navigation's stack alone.
        if (_destination == &target) {
            _destination = nullptr;
            _gameSceneStack = _settledStack;
        }
        throw Error("{} Scene load failed: {}: {}", _time.elapsed, target.SceneReference, result.error);
    };
    _scenesCurrentlyLoading.insert(&target);
    _scenes.LoadAsync(target.SceneReference, _run.Bind(finish));
}

void SceneLoader::ActivateSceneAsync(const SceneInfo& target, Scene& scene,
                                     const SceneOperationResultHandler& handler) {
    _scenes.ActivateAsync(scene, _run.Bind([this, &target, handler] {
        // Filled in before the answer, so that the handler can already use LoadedSceneAssistant.
        target.SceneAssistant = GetSceneAssistant(target);
        Answer(handler, true);
    }));
}

void SceneLoader::UnloadSceneAsync(const SceneInfo& target, const SceneOperationResultHandler& handler) {
    const auto onUnloaded = _run.Bind([handler] { Answer(handler, true); });
    if (!_scenes.UnloadAsync(target.SceneName, onUnloaded)) Answer(handler, false);
}

PlaceholderSceneAssistant* SceneLoader::GetSceneAssistant(const SceneInfo& target) const {
    Scene* scene = _scenes.FindScene(target.SceneName);
    if (!scene) return nullptr;
    // Only the top nodes are searched and the first match wins, so an assistant placed deeper is
    // not found.
    for (Node* root : scene->Root().Children()) {
        if (auto* assistant = root->Get<PlaceholderSceneAssistant>()) return assistant;
    }
    return nullptr;
}

}  // namespace Quillmere
