#pragma once

#include "Swarm.h"
#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "engine/platform/desktop/DiskFolder.h"
#include "engine/platform/desktop/OffscreenGraphics.h"
#include "engine/platform/desktop/Paths.h"
#include "engine/platform/desktop/SdlCodecs.h"
#include "engine/platform/simulated/MemoryFolder.h"
#include "engine/platform/simulated/SimulatedPlatform.h"

namespace Quillmere {

// The swarm as a scene: a node with a component that moves it for each sprite, and labels over them.
class EngineSwarm {
public:
    static constexpr int LABELS = 40;

    explicit EngineSwarm(int sprites);

    void Update() { _engine.RunFrame(1 / 60.0f); }
    void DrawFrame();
    Engine& GetEngine() { return _engine; }

private:
    void WritePictures();
    void WriteScene(int sprites);

    SimulatedPlatform _device;
    SeededRandom _random{1};
    DiskFolder _builtAssets{AssetsFolderPath()};
    MemoryFolder _assets{&_builtAssets};
    MemoryFolder _storage;
    SdlCodecs _codecs;
    OffscreenGraphics _graphics{Swarm::SCREEN};
    Log _log;
    Engine _engine{_device.With(_random, _assets, _storage, _codecs, _graphics), _log};
};

}  // namespace Quillmere
