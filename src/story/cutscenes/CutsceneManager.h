#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "core/data/CutsceneData.h"
#include "core/lifecycle/IRestartable.h"
#include "engine/base/Scheduler.h"
#include "story/cutscenes/CutsceneManagerSaveData.h"

namespace Quillmere {

class HudManager;
class SceneLoader;
struct SceneCollection;

// What the cutscene's scene offers: it plays one script and says when that has ended or was skipped.
class CutscenePlayer {
public:
    using OnCutsceneCompleteHandler = std::function<void(bool isDisplayedAsOverlay)>;

    virtual void PlayCutscene(std::string cutsceneID, bool displayAsOverlay,
                              OnCutsceneCompleteHandler onCutsceneCompleteCallback) = 0;

protected:
    ~CutscenePlayer() = default;
};

// Plays cutscenes one after the other, over the game scene or in its place, with the HUD hidden meanwhile.
class CutsceneManager final : public IRestartable {
public:
    // Raised inside PlayCutscene, unless that cutscene has to wait its turn.
    Event<> OnCutsceneStart;
    // Raised once for every start, and never inside PlayCutscene.
    Event<> OnCutsceneEnd;

    CutsceneManager(SceneLoader& sceneLoader, const SceneCollection& sceneCollection, HudManager& hudManager,
                    Scheduler& routines, Log& log)
        : _sceneLoader(sceneLoader),
          _sceneCollection(sceneCollection),
          _hudManager(hudManager),
          _routines(routines),
          _log(log) {}

    void Setup(const CutsceneManagerSaveData& saveData) { _cutscenesEnabled = saveData.CutscenesEnabled; }
    CutsceneManagerSaveData GetSaveData() const { return {_cutscenesEnabled}; }
    void Restart() override;

    // While cutscenes are off a request raises neither event, so test this before waiting for the end.
    bool CutscenesEnabled() const { return _cutscenesEnabled; }
    void SetCutscenesEnabled(bool enabled) { _cutscenesEnabled = enabled; }
    bool IsCutscenePlaying() const { return _currentCutsceneID.has_value(); }
    const std::optional<std::string>& CurrentCutsceneID() const { return _currentCutsceneID; }

    void PlayCutscene(std::string cutsceneID, bool displayAsOverlay = false);
    void PlayCutscene(const CutsceneData& cutsceneData);
    // For the cutscene's scene, when its script has ended or was skipped. Only the first call counts.
    void OnCustsceneComplete(bool isDisplayedAsOverlay);

private:
    struct Request {
        std::string cutsceneID;
        bool displayAsOverlay = false;
    };

    CutscenePlayer* FindPlayer() const;

    void PlayNext();
    void OnSceneOpened(bool success);
    void OnSceneChanged(const std::string& oldSceneName, const std::string& newSceneName);
    void OnSceneClosed();
    Routine GiveUp();
    void Finish();

    SceneLoader& _sceneLoader;
    const SceneCollection& _sceneCollection;
    HudManager& _hudManager;
    Scheduler& _routines;
    Log& _log;

    bool _cutscenesEnabled = false;
    std::optional<std::string> _currentCutsceneID;
    bool _isOverlay = false;
    bool _isOnStage = false;  // its scene is open and has not reported completion
    std::deque<Request> _waiting;
    Subscription _sceneChanges;
    Lifetime _run;
};

}  // namespace Quillmere
