// Feeds bytes to the game as its save file and starts it, to show that no save can crash or hang the start:
//
//     cmake --preset fuzz && cmake --build --preset fuzz
//     build/fuzz/bin/fuzz_save -max_total_time=600 -timeout=30 CORPUS tests/play/saves
//
// Each start must end in the garden or the opening cutscene, whether the save was played on or a new game
// begun, or in the error dialog. A new game begun over a save that the game could not use must keep its
// bytes aside. Anything else aborts, and so counts as a finding with the crashes and sanitizer reports.
#include <iostream>

#include "core/wiring/Game.h"
#include "engine/platform/Random.h"
#include "engine/platform/desktop/DiskFolder.h"
#include "engine/platform/desktop/Paths.h"
#include "engine/platform/desktop/SdlCodecs.h"
#include "engine/platform/simulated/MemoryFolder.h"
#include "engine/platform/simulated/SimulatedPlatform.h"
#include "engine/scene/SceneManager.h"

using namespace Quillmere;

namespace {

// Start-up takes a few seconds of frames at most; a minute is a hang.
constexpr int PATIENCE = 60 * 60;
// After it, the views that the save made play for half a second.
constexpr int AFTERWARDS = 30;

[[noreturn]] void Finding(std::string_view what) {
    std::cerr << "fuzz_save: " << what << '\n';
    std::abort();
}

class Start {
public:
    explicit Start(std::string_view save) {
        _storage.Write(SaveManager::SAVE_FILE_NAME, std::string(save));
        _engine.SetScreen({{1280, 720}});
        _game.emplace(_engine);
    }
    ~Start() {
        _game.reset();
        _engine.Shutdown();
    }

    // The scene that the start ended in.
    std::string Run() {
        for (int frame = 0; frame < PATIENCE; ++frame) {
            for (const char* scene : {ModalDialogType::Error, "GardenScene", "CutsceneScene"}) {
                if (!_engine.Scenes().FindScene(scene)) continue;
                RunFrames(AFTERWARDS);
                return scene;
            }
            RunFrames(1);
        }
        Finding("the start ended nowhere");
    }

    bool IsKeptAside(std::string_view save) const {
        return std::ranges::any_of(_storage.List(""), [&](const std::string& name) {
            return name != SaveManager::SAVE_FILE_NAME && _storage.Read(name) == save;
        });
    }
    bool HasLoaded() { return _game->Services().playerState.HasLoaded(); }
    // The save manager says so when it puts a save that it cannot use aside.
    bool IsNewGame() const { return _isNewGame; }

private:
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            _device.clock.Advance(SimulatedPlatform::FRAME);
            _engine.RunFrame(static_cast<float>(TotalSeconds(SimulatedPlatform::FRAME)));
        }
    }

    static inline DiskFolder _built{AssetsFolderPath()};
    static inline SdlCodecs _codecs;

    SimulatedPlatform _device;
    SeededRandom _random{1};
    MemoryFolder _assets{&_built};
    MemoryFolder _storage;
    SimulatedGraphics _graphics;
    Log _log;
    Engine _engine{_device.With(_random, _assets, _storage, _codecs, _graphics), _log};
    std::optional<Game> _game;
    bool _isNewGame = false;
    Subscription _logging = _log.OnMessage.Subscribe([this](const LogMessage& message) {
        if (message.text.find("new save data") != std::string::npos) _isNewGame = true;
    });
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view save(reinterpret_cast<const char*>(data), size);
    Start start(save);
    const std::string end = start.Run();
    if (end == ModalDialogType::Error) return 0;
    if (!start.HasLoaded()) Finding("the garden is up before the save is read");
    if (start.IsNewGame() && !start.IsKeptAside(save)) Finding("a new game began and the save is lost");
    return 0;
}
