#pragma once

#include <filesystem>

#include "core/wiring/Game.h"
#include "engine/platform/Random.h"
#include "engine/platform/desktop/DiskFolder.h"
#include "engine/platform/desktop/OffscreenGraphics.h"
#include "engine/platform/desktop/SdlCodecs.h"
#include "engine/platform/simulated/MemoryFolder.h"
#include "engine/platform/simulated/SimulatedPlatform.h"

namespace Quillmere {

// The real game on a simulated device, which lasts from one launch to the next.
class Playthrough {
public:
    struct Options {
        std::filesystem::path saveDir;
        std::filesystem::path dataDir;  // its files stand in for the built assets of the same name
        DateTime clock;
        std::uint64_t seed = 1;
        glm::ivec2 size{1280, 720};
        // As a window's game does; a screenshot still waits for every picture.
        bool readsPicturesAside = false;
        // As a window's game does: an exception reaches the log a few frames later.
        bool resolvesTracesAside = false;
    };

    // A disk that can be made to run out of room.
    class Storage final : public DiskFolder {
    public:
        using DiskFolder::DiskFolder;
        void Write(std::string_view name, std::string_view bytes) override;

        bool isFull = false;
    };

    // What has happened since somebody last cleared it.
    struct Happenings {
        std::vector<std::string> sounds;
        std::vector<std::string> warnings;
        std::vector<std::string> exceptions;
    };

    Event<std::string> OnException;
    // Runs each frame after a launch, given the frame to run: the bench times, draws and shows frames in it.
    std::function<void(const std::function<void()>& frame)> frameRunner;

    explicit Playthrough(const Options& options);

    // Starts anew, without saving, and runs until there is something to play.
    void Launch();

    void RunFrames(int count);
    void RunSeconds(double seconds);
    // False if it does not come true within a minute of frames.
    bool RunUntil(const std::function<bool()>& condition);

    void SaveScreenshot(const std::filesystem::path& file);

    std::uint64_t Seed() const { return _options.seed; }
    // Each launch's frames run without the frame runner until there is something to play.
    int Launches() const { return _launches; }
    Engine& GetEngine() { return _run->engine; }
    GlobalLogicInstaller& Services() { return _run->game.Services(); }
    SimulatedPlatform& Device() { return _device; }
    Storage& GetStorage() { return _storage; }
    Happenings& Happened() { return _happened; }

private:
    struct Run {
        SeededRandom random;
        OffscreenGraphics graphics;
        Engine engine;
        Game game{engine};
        Subscription sounds;

        Run(Playthrough& owner, std::uint64_t seed);
    };

    void HandleLogMessage(const LogMessage& message);
    bool IsReadyToPlay();

    Options _options;
    SimulatedPlatform _device;
    DiskFolder _builtAssets;
    MemoryFolder _assets{&_builtAssets};
    Storage _storage;
    SdlCodecs _codecs;
    Log _log;
    Happenings _happened;
    Subscription _logging;
    std::optional<Run> _run;
    bool _isLaunching = false;
    int _launches = 0;
};

}  // namespace Quillmere
