#pragma once

#include <functional>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"

namespace Quillmere {

class AssetStore;
class AudioMixer;
class ComponentRegistry;
class LayoutPass;
class PointerRouter;
class Renderer;
class SceneManager;
class Scheduler;
class Scope;
class Stage;
class Tweener;

// Owns the engine's systems and runs them, frame by frame, in their fixed order.
class Engine {
public:
    Event<> OnScreenChanged;
    // Every frame, after routines and tweens, with the seconds that it lasts.
    Event<float> OnAnimate;

    Engine(const Platform& platform, Log& log);
    ~Engine();

    // Everything but drawing, which the caller asks of the renderer when somebody is looking.
    void RunFrame(float seconds);
    // Runs every frame, before the components' updates.
    void AddTicker(std::function<void()> tick);
    // Tells every component that the application has gone to the background, or has come back.
    void SetPaused(bool paused);
    bool IsPaused() const { return _isPaused; }
    // Destroys every scene and stops all that runs. Call it while the services that they use still exist.
    void Shutdown();

    const FrameTime& Time() const { return _time; }
    const Screen& GetScreen() const { return _screen; }
    void SetScreen(const Screen& screen);
    // Frames per second; none leaves the pace to the display.
    std::optional<int> FrameRateCap() const { return _frameRateCap; }
    void SetFrameRateCap(std::optional<int> cap) { _frameRateCap = cap; }
    // Asks that, should this frame draw nothing, the next follow at once: for work that spans frames and
    // shows nothing new meanwhile. A window's frame loop takes the wish after each frame.
    void HurryNextFrame() { _isHurried = true; }
    bool TakeHurry() { return std::exchange(_isHurried, false); }

    const Platform& GetPlatform() const { return _platform; }
    Log& GetLog() const { return _log; }
    AssetStore& Assets() const;
    ComponentRegistry& Components() const;
    Scope& ApplicationScope() const;
    Scheduler& Routines() const;
    Tweener& Tweens() const;
    Stage& GetStage() const;
    SceneManager& Scenes() const;
    PointerRouter& Pointers() const;
    LayoutPass& Layout() const;
    Renderer& GetRenderer() const;
    AudioMixer& Mixer() const;
    // Chance for what is only seen, so that no effect changes a seeded game's rolls.
    Random& EffectsRandom() const;

private:
    struct Systems;

    Platform _platform;
    Log& _log;
    FrameTime _time;
    Screen _screen;
    std::optional<int> _frameRateCap;
    bool _isHurried = false;
    bool _isPaused = false;
    std::vector<std::function<void()>> _tickers;
    std::unique_ptr<AssetStore> _assets;
    std::unique_ptr<Systems> _systems;
};

}  // namespace Quillmere
