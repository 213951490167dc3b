/*
 * Builds the engine's systems, hands them out and advances them one frame at a time. RunFrame
 * first takes in input and finished loads, then runs starts, updates, routines, tweens and
 * animation, and ends with late updates, destructions, layout and sound. Shutdown empties the
 * systems while all of them still exist, and the destructor relies on it.
 */
#include "engine/Engine.h"

#include "engine/animation/Skeleton.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Scheduler.h"
#include "engine/dialogue/DialogueRunner.h"
#include "engine/input/Collider.h"
#include "engine/input/PointerRouter.h"
#include "engine/platform/Random.h"
#include "engine/render/Line.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileLayer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Stage.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Grid.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quillmere {

// Members are built from top to bottom while the engine's _systems is still null, so no
// constructor here may call an accessor that goes through it, such as Routines(). The engine
// fields they take are declared before _systems and so are ready.
struct Engine::Systems {
    Engine& engine;
    ComponentRegistry components;
    Scope scope;
    AudioMixer mixer{engine._platform.audio, engine._platform.assets, engine._log};
    Scheduler routines{engine._time, engine._platform.clock, engine._log};
    Tweener tweens{engine._log};
    Stage stage{engine._log};
    SceneManager scenes{engine};
    PointerRouter pointers{engine};
    LayoutPass layout;
    Renderer renderer{engine};
    SeededRandom effectsRandom{0};

    explicit Systems(Engine& owner) : engine(owner) {}
};

Engine::Engine(const Platform& platform, Log& log)
    : _platform(platform),
      _log(log),
      _assets(std::make_unique<AssetStore>(platform.assets, platform.codecs)),
      _systems(std::make_unique<Systems>(*this)) {
    ComponentRegistry& components = Components();
    components.AddElements<Camera, Line, ParticleSystem, Skeleton, SortingGroup, SpriteRenderer, TileLayer>();
    components
        .AddElements<Button, Canvas, Mask, Column, Dropdown, Grid, Image, Row, ScrollView, Slider, Text>();
    components.AddBehaviours<BackgroundCollider, BoxCollider, CircleCollider, DialogueRunner>();

    ApplicationScope().BindAll(*this, log, platform.random, Assets(), Routines(), Tweens(), Scenes());
}

// Afterwards _systems goes before _assets, in reverse order of declaration. The caller may have
// shut down already, so a second Shutdown must do no harm.
Engine::~Engine() {
    Shutdown();
}

void Engine::RunFrame(float seconds) {
    // A negative time counts as 0 and a long stall as MAX_DELTA, so elapsed can fall behind the
    // real clock.
    const float delta = std::clamp(seconds, 0.0f, FrameTime::MAX_DELTA);
    _time = {_time.index + 1, delta, _time.elapsed + delta};
    Stage& stage = GetStage();

    _log.Deliver();
    Pointers().Dispatch();

    for (const auto& finishLoad : Assets().TakeRequests()) _log.Catching(finishLoad);
    Scenes().FinishRequests();

    stage.RunStarts();

    for (const auto& tick : _tickers) _log.Catching(tick);
    stage.RunUpdates(delta);

    Routines().Tick();
    Tweens().Tick(delta);
    OnAnimate.Raise(delta);

    stage.RunLateUpdates(delta);
    // Gives a start to what was created since the first call, before destructions and layout.
    stage.RunStarts();
    stage.RunDestructions();
    for (Scene* scene : Scenes().Activated()) _log.Catching([&] { Layout().Run(scene->Root()); });
    Mixer().Tick(delta);
}

void Engine::AddTicker(std::function<void()> tick) {
    _tickers.push_back(std::move(tick));
}

void Engine::SetPaused(bool paused) {
    // The flag changes first, so whoever is told below already reads the new state. A repeated
    // value, as when a minimised window is closed, goes no further.
    if (std::exchange(_isPaused, paused) == paused) return;
    if (paused) Pointers().LiftAll();
    Mixer().SetSuspended(paused);
    for (Scene* scene : Scenes().Activated()) GetStage().AnnouncePause(scene->Root(), paused);
}

void Engine::Shutdown() {
    _tickers.clear();
    Routines().StopAll();
    Tweens().KillAll();
    Scenes().Shutdown();
    // Destroying scenes may run code that starts routines or tweens, so both are emptied again.
    // Load requests still waiting are then taken and dropped without being run.
    Routines().StopAll();
    Tweens().KillAll();
    Assets().TakeRequests();
}

void Engine::SetScreen(const Screen& screen) {
    // FrameLoop passes the screen in before each frame, so an equal one must not raise the event.
    // One without area, such as 0 by 600, leaves the last usable size in place.
    if (screen == _screen || screen.size.x <= 0 || screen.size.y <= 0) return;
    _screen = screen;
    _log.Catching([this] { OnScreenChanged.Raise(); });
}

AssetStore& Engine::Assets() const {
    return *_assets;
}

ComponentRegistry& Engine::Components() const {
    return _systems->components;
}

Scope& Engine::ApplicationScope() const {
    return _systems->scope;
}

Scheduler& Engine::Routines() const {
    return _systems->routines;
}

Tweener& Engine::Tweens() const {
    return _systems->tweens;
}

Stage& Engine::GetStage() const {
    return _systems->stage;
}

SceneManager& Engine::Scenes() const {
    return _systems->scenes;
}

PointerRouter& Engine::Pointers() const {
    return _systems->pointers;
}

LayoutPass& Engine::Layout() const {
    return _systems->layout;
}

Renderer& Engine::GetRenderer() const {
    return _systems->renderer;
}

AudioMixer& Engine::Mixer() const {
    return _systems->mixer;
}

Random& Engine::EffectsRandom() const {
    return _systems->effectsRandom;
}

}  // namespace Quillmere
