#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/lifecycle/GameCoreView.h"
#include "core/time/Timer.h"
#include "core/wiring/Forward.h"

namespace Quillmere {

class CutsceneManager;
class DataLoader;
class ModalDialogManager;
class PlayerState;
class SceneLoader;
class SceneManager;

// The application's life: start-up, going to the background and back, auto-save, and the restart in place.
class GameCore final : public Owner {
public:
    static constexpr int AUTO_SAVE_TIMER_DURATION = 30;  // seconds

    // A restart drops the listeners of both.
    Event<> OnGamePause;
    Event<> OnGameResume;

    GameCore(SceneLoader& sceneLoader, PlayerState& playerState, ModalDialogManager& modalDialogManager,
             DataLoader& dataLoader, TimeManager& timeManager, Timer::Factory& timerFactory,
             CutsceneManager& cutsceneManager, AnalyticsManager& analyticsManager, SceneManager& scenes,
             Log& log);

    void Initialize();
    void RestartGame();

    // Runs the handler once the save is restored; at once if it is already. Views pass Bind(...).
    void AddLoadListener(std::function<void()> handleDataLoaded);
    // From the restoring of the save until a restart is asked for.
    bool IsLoaded() const { return _isLoaded; }
    bool IsGameCoreReady() const { return static_cast<bool>(_gameCoreView); }
    CameraController* MainCameraController() const;
    // For what must outlive a view but not a restart.
    RoutineHandle StartRoutine(Routine routine) { return _gameCoreView->StartRoutine(std::move(routine)); }

    bool CanAutoSave() const { return _canAutoSave; }
    void SetGameAbleToSave(bool canSave) { _canSave = _canAutoSave = canSave; }

private:
    void Begin(GameCoreView& view);
    Routine StartUp();
    void CompleteLoad();
    void FinishRestart();

    void SetupAutoSaveGame();
    void OnPause();
    void OnResume();

    SceneLoader& _sceneLoader;
    PlayerState& _playerState;
    ModalDialogManager& _modalDialogManager;
    DataLoader& _dataLoader;
    TimeManager& _timeManager;
    Timer::Factory& _timerFactory;
    CutsceneManager& _cutsceneManager;
    AnalyticsManager& _analyticsManager;
    SceneManager& _scenes;
    Log& _log;

    Handle<GameCoreView> _gameCoreView;
    RoutineHandle _startUp;
    std::shared_ptr<Timer> _autoSaveTimer;
    std::vector<std::function<void()>> _onLoadComplete;
    bool _isLoaded = false;
    bool _isRestarting = false;  // from a restart's first step until it has loaded
    bool _canSave = true;
    bool _canAutoSave = true;
};

}  // namespace Quillmere
