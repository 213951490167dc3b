#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Time.h"
#include "engine/scene/SceneManager.h"
#include "shell/scenes/SceneCollection.h"

namespace Quillmere {

// May be empty. A refusal answers false inside the call; a load that fails raises an error instead.
using SceneOperationResultHandler = std::function<void(bool success)>;

// Opens and closes every scene. Game scenes form a stack of which only the top is loaded; overlays lie in a
// pile, any number at once.
//
// Where navigations overlap the last one wins: the scenes of the others are never created, and they answer
// false.
class SceneLoader {
public:
    // The old scene's name, empty when there is none, and the new one's.
    Event<std::string, std::string> OnSceneChangeStart;
    // Not raised when there was no old scene.
    Event<std::string, std::string> OnSceneChangeComplete;
    // Raised before the overlay is created, so that a listener can still turn it away.
    Event<std::string> OnSceneAdded;
    // Raised as the removal begins.
    Event<std::string> OnSceneRemoved;

    SceneLoader(const SceneCollection& sceneCollection, SceneManager& scenes, const FrameTime& time)
        : _sceneCollection(sceneCollection), _scenes(scenes), _time(time) {}

    void NavigateToSceneAsync(std::string_view sceneName, SceneOperationResultHandler handler = {});
    // Refused while another navigation is under way.
    void NavigateToPreviousSceneAsync(SceneOperationResultHandler handler = {});
    // True does not promise that the overlay is still there: one added while the HUD is hidden is not.
    void AddSceneAsync(std::string_view sceneName, SceneOperationResultHandler handler = {});
    void RemoveSceneAsync(std::string_view sceneName, SceneOperationResultHandler handler = {});

    // In the pile, or anywhere in the stack.
    bool IsSceneLoaded(std::string_view sceneName) const;
    // The assistant of a loaded scene, or none.
    PlaceholderSceneAssistant* LoadedSceneAssistant(std::string_view sceneName) const;
    // Listed, so that it may be opened; asking to open another is an error.
    bool IsSceneRegistered(std::string_view sceneName) const {
        return _sceneCollection.Find(sceneName) != nullptr;
    }
    // Takes note of a scene that was opened without the loader.
    void EnsureSceneIsMarkedAsAlreadyLoaded(std::string_view sceneName);
    // Null, and empty, before the first navigation.
    const SceneInfo* CurrentScene() const { return Top(_gameSceneStack); }
    std::string CurrentSceneName() const;

    void LoadCoreSceneAsync(SceneOperationResultHandler handler);
    // Drops the listeners of the four events. Requests that are under way, and all that are made until the
    // handler runs, a second restart among them, are dropped without an answer.
    void UnloadAllScenesAndReloadCoreSceneAsync(SceneOperationResultHandler handler);
    bool IsRestarting() const { return _isRestarting; }
    // Ends as a restart begins, and again just before its handler runs: no guard, callback or routine that is
    // bound to it reaches into the next run.
    Owner& CurrentRun() { return _run; }
    void EndRun() { _run.Renew(); }

private:
    using Stack = std::vector<const SceneInfo*>;

    static const SceneInfo* Top(const Stack& stack) { return stack.empty() ? nullptr : stack.back(); }
    bool IsLoading(const SceneInfo* scene) const { return _scenesCurrentlyLoading.contains(scene); }
    bool IsGameScene(const SceneInfo* scene) const;

    Stack RouteTo(const SceneInfo& target) const;
    void StayInCurrentScene(const SceneOperationResultHandler& handler);
    void SetOut(const Stack& route, const SceneOperationResultHandler& handler);
    void Arrive(const Stack& route, const SceneOperationResultHandler& handler, Scene& scene);

    void LoadSceneAsync(const SceneInfo& target, std::function<void(Scene&)> onLoaded);
    void ActivateSceneAsync(const SceneInfo& target, Scene& scene,
                            const SceneOperationResultHandler& handler);
    void UnloadSceneAsync(const SceneInfo& target, const SceneOperationResultHandler& handler);
    PlaceholderSceneAssistant* GetSceneAssistant(const SceneInfo& target) const;
    void FinishRestart(const SceneOperationResultHandler& handler, bool success);

    const SceneCollection& _sceneCollection;
    SceneManager& _scenes;
    const FrameTime& _time;

    Stack _gameSceneStack;
    // The stack whose top is really loaded; the other one runs ahead of it during a switch or a pop.
    Stack _settledStack;
    const SceneInfo* _destination = nullptr;  // of the last navigation, while it loads
    std::set<const SceneInfo*> _scenePile;
    std::set<const SceneInfo*> _scenesCurrentlyLoading;
    bool _isRestarting = false;
    Lifetime _run;
};

}  // namespace Quillmere
