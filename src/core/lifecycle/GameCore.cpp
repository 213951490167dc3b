/*
 * Takes the game from an empty core scene to a running one. Initialize finds or loads the view,
 * Begin listens to it and starts the StartUp routine, which loads the data files, restores the
 * save and opens the landing scene; CompleteLoad then runs the waiting handlers and starts
 * auto-save. RestartGame tears this down, and FinishRestart sends it through Initialize again. Two
 * flags steer saving: _canSave rules every save made here, _canAutoSave only those of the timer.
 */
#include "core/lifecycle/GameCore.h"

#include <fmt/chrono.h>

#include "core/data/DataLoader.h"
#include "core/lifecycle/PlayerState.h"
#include "core/time/TimeManager.h"
#include "engine/scene/SceneManager.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/SceneLoader.h"
#include "story/cutscenes/CutsceneManager.h"

namespace Quillmere {
namespace {

constexpr const char* LANDING_SCENE = "LandingScene";

std::string ToText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

GameCore::GameCore(SceneLoader& sceneLoader, PlayerState& playerState, ModalDialogManager& modalDialogManager,
                   DataLoader& dataLoader, TimeManager& timeManager, Timer::Factory& timerFactory,
                   CutsceneManager& cutsceneManager, AnalyticsManager& analyticsManager, SceneManager& scenes,
                   Log& log)
    : _sceneLoader(sceneLoader),
      _playerState(playerState),
      _modalDialogManager(modalDialogManager),
      _dataLoader(dataLoader),
      _timeManager(timeManager),
      _timerFactory(timerFactory),
      _cutsceneManager(cutsceneManager),
      _analyticsManager(analyticsManager),
      _scenes(scenes),
      _log(log) {}

void GameCore::Initialize() {
    if (auto* view = _scenes.Find<GameCoreView>()) return Begin(*view);

    _sceneLoader.LoadCoreSceneAsync([this](bool) {
        auto* view = _scenes.Find<GameCoreView>();
        if (!view) throw Error("Failed to find GameCoreView in \"CoreScene\"!");
        Begin(*view);
    });
}

void GameCore::RestartGame() {
    // _isRestarting would not do as the guard: it stays true when StartUp fails, and would then
    // block any further restart.
    if (_sceneLoader.IsRestarting()) return;
    _isRestarting = true;
    _isLoaded = false;
    // A start-up still under way must not go on to restore the save while the scenes are being
    // unloaded.
    _startUp.Stop();
    _autoSaveTimer.reset();
    OnGamePause.Clear();
    OnGameResume.Clear();
    _sceneLoader.UnloadAllScenesAndReloadCoreSceneAsync([this](bool) { FinishRestart(); });
}

void GameCore::AddLoadListener(std::function<void()> handleDataLoaded) {
    // _isLoaded is set before CompleteLoad empties the queue, so a handler added in between runs
    // ahead of those already waiting.
    if (_isLoaded) return handleDataLoaded();
    _onLoadComplete.push_back(std::move(handleDataLoaded));
}

CameraController* GameCore::MainCameraController() const {
    return _gameCoreView ? _gameCoreView->MainCameraController() : nullptr;
}

void GameCore::Begin(GameCoreView& view) {
    _gameCoreView = &view;
    Listen(view.OnGamePause, &GameCore::OnPause);
    Listen(view.OnGameResume, &GameCore::OnResume);
    // StartRoutine runs the routine on the view, so _gameCoreView must be set by now.
    _startUp = StartRoutine(StartUp());
}

Routine GameCore::StartUp() {
    _log.Info("Begin game startup at {:%F %T} UTC!",
              fmt::gmtime(
                  std::chrono::floor<std::chrono::seconds>(_timeManager.Time()).time_since_epoch().count()));
    _log.Info("Loading data files...");
    co_await _dataLoader.LoadAllDataFiles();
    _log.Info("Data files loaded!");
    // The loading canvas stands as it is meanwhile: that frame need not wait out the pace.
    _gameCoreView->HurryNextFrame();
    co_await NextFrame();

    _playerState.LoadState();
    // Not reached if LoadState throws. IsLoaded then stays false, and after a restart
    // _isRestarting stays true, which keeps OnPause from saving and auto-save from starting.
    _isLoaded = true;
    _isRestarting = false;
    _sceneLoader.NavigateToSceneAsync(LANDING_SCENE, [this](bool) { CompleteLoad(); });
}

void GameCore::CompleteLoad() {
    // The queue is emptied before the first handler runs, so each runs once, and one added
    // meanwhile cannot disturb the loop.
    for (const auto& listener : std::exchange(_onLoadComplete, {})) listener();
    _playerState.CheckShouldGiveResetCompensation();
    SetupAutoSaveGame();
    _gameCoreView->GameLoadingCanvas().SetActive(false);
}

void GameCore::FinishRestart() {
    // The services must drop their old state before Initialize, as StartUp sets them up again from
    // the save.
    _playerState.Restart();
    _log.Info("Core scene loaded and everything else discarded");
    Initialize();
    // Lifts the stop that ErrorHandler puts on saving. PlayerState still writes nothing until the
    // next load ends, since its Restart cleared the loaded flag.
    SetGameAbleToSave(true);
    _sceneLoader.NavigateToSceneAsync(LANDING_SCENE, [this](bool success) {
        _log.Info("Finished loading Landing scene: {}", ToText(success));
    });
}

void GameCore::SetupAutoSaveGame() {
    // Both CompleteLoad and OnResume come here; a timer already running keeps its progress.
    if (_autoSaveTimer || _isRestarting) return;
    _autoSaveTimer = _timerFactory.Create(AUTO_SAVE_TIMER_DURATION, true);
    // The flags are read each time the timer elapses, so SetGameAbleToSave takes effect without
    // touching the timer.
    Listen(_autoSaveTimer->OnTimeElapsedAccumulated, [this] {
        if (_canSave && _canAutoSave) _playerState.SaveState();
    });
}

void GameCore::OnPause() {
    // Saving during a restart would write back the file that a reset has just deleted.
    if (!_playerState.HasLoaded() || _isRestarting) return;

    _canAutoSave = false;
    _autoSaveTimer.reset();
    // Asks _canSave alone, as _canAutoSave has just been turned off. The save comes before
    // OnGamePause is raised, so what its listeners change is not in it.
    if (_canSave) _playerState.SaveState();
    _analyticsManager.LogEvent(
        "GameEnteredBackground",
        {{"IsShowingDialog", ToText(_modalDialogManager.IsShowingDialog())},
         {"StashedDialogsCount", std::to_string(_modalDialogManager.StashedDialogsCount())},
         {"DialogQueueLength", std::to_string(_modalDialogManager.DialogQueueLength())},
         {"IsCutscenePlaying", ToText(_cutsceneManager.IsCutscenePlaying())}});
    OnGamePause.Raise();
}

void GameCore::OnResume() {
    // After an error this turns auto-save back on, but _canSave is still false and the timer's
    // handler needs both.
    _canAutoSave = true;
    SetupAutoSaveGame();
    _analyticsManager.LogEvent("GameResumed");
    OnGameResume.Raise();
}

}  // namespace Quillmere
