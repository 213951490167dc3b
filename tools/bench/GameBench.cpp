#include "GameBench.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <streambuf>
#include <thread>

#include "BareSdl.h"
#include "Interpreter.h"
#include "Measure.h"
#include "Swarm.h"
#include "core/save/SaveManager.h"
#include "core/wiring/Game.h"
#include "engine/FrameLoop.h"
#include "engine/base/Json.h"
#include "engine/platform/desktop/Desktop.h"
#include "engine/platform/desktop/TemporaryFolder.h"
#include "engine/render/Renderer.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {
namespace {

const std::filesystem::path SCRIPTS = PLAY_SCRIPTS;
constexpr int LAUNCHES = 3;
constexpr int LOGIC_FRAMES = 1200;
constexpr int SAVES_BUILT = 200;
constexpr int SCENE_CHANGES = 200;
// Heap that may come and go between two counts without anything kept: the allocator's own bookkeeping.
constexpr double HEAP_NOISE = 1;
constexpr double PLAYED_SECONDS = 120;
// A launch that shows none of the places where a launch ends within a second is timed from then on.
constexpr int MAX_LAUNCH_FRAMES = 60;

// The garden is up with its tools, and no story over it: the next tap is the player's.
bool TakesTaps(const GlobalLogicInstaller& services) {
    const SceneLoader& scenes = services.sceneLoader;
    return services.gameCore.IsLoaded() && scenes.IsSceneLoaded("GardenScene") &&
           scenes.IsSceneLoaded("ToolsHUD") && !scenes.IsSceneLoaded("CutsceneScene");
}

// Where a launch ends: where the launch figure stops its clock, or at a story or the error dialog. Its frames
// until then, and the first that shows it, belong to the launch's figure.
bool HasLaunched(Playthrough& play) {
    return TakesTaps(play.Services()) || play.Services().sceneLoader.IsSceneLoaded("CutsceneScene") ||
           play.GetEngine().Scenes().FindScene(ModalDialogType::Error);
}

// The whole game on the real platform, in a window, on the save folder given.
class WindowedGame {
public:
    explicit WindowedGame(const std::filesystem::path& saveFolder)
        : _desktop("bench", saveFolder, _log),
          _engine(_desktop.GetPlatform(), _log),
          _game(_engine),
          _loop(_engine, _desktop.GetWindow()) {}

    // A step shows its frame only once whole, so the last step's frame is the garden's first, whole. While
    // the renderer starts, steps show nothing, and the garden may take taps before it is seen.
    void StepUntilItTakesTaps() {
        for (int frame = 0;; ++frame) {
            if (frame == 1200) throw Error("The garden did not open to taps in 1200 frames.");
            const std::uint64_t shown = _loop.FramesDrawn();
            _loop.Step();
            if (TakesTaps(_game.Services()) && _loop.FramesDrawn() > shown) return;
        }
    }
    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) _loop.Step();
    }

    Desktop& GetDesktop() { return _desktop; }
    Engine& GetEngine() { return _engine; }
    FrameLoop& Loop() { return _loop; }

private:
    Log _log;
    Desktop _desktop;
    Engine _engine;
    Game _game;
    FrameLoop _loop;
};

// Runs the frame as the game's window shows it: drawn again while it lacks pictures being read, then
// presented, and done. So a frame's time is how long the screen held the one before.
void DrawnFrame(Engine& engine, const std::function<void()>& frame) {
    frame();
    engine.GetRenderer().DrawUntilWhole([] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    engine.GetPlatform().graphics.Present();
    BareSdl::FinishDrawing();
}

// Keeps the scripts' answers and the game's log off the bench's own lines.
class Hush {
public:
    Hush() : _out(std::cout.rdbuf(&_nowhere)), _errors(std::cerr.rdbuf(&_nowhere)) {}
    ~Hush() {
        std::cout.rdbuf(_out);
        std::cerr.rdbuf(_errors);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;

private:
    struct Nowhere final : std::streambuf {
        int overflow(int character) override { return character; }
    };

    Nowhere _nowhere;
    std::streambuf* _out;
    std::streambuf* _errors;
};

// The game on a simulated device with a real renderer, played by script lines as the play tests play it.
class ScriptedGame {
public:
    explicit ScriptedGame(std::uint64_t seed = 1)
        : _play({.saveDir = _saves.Path(),
                 .clock = VirtualClock().UtcNow(),
                 .seed = seed,
                 .size = Swarm::SCREEN,
                 .readsPicturesAside = true,
                 .resolvesTracesAside = true}),
          _interpreter(_play) {
        const Hush hush;
        _play.Launch();
    }

    void Run(std::string_view lines) {
        std::ofstream(_scripts.Path() / "steps.play") << lines;
        RunFile(_scripts.Path() / "steps.play");
    }

    // Screenshots that a script takes land in a folder that goes with the game.
    void RunFile(const std::filesystem::path& script) {
        const Hush hush;
        const std::filesystem::path folder = std::filesystem::current_path();
        std::filesystem::current_path(_scripts.Path());
        try {
            _interpreter.RunScript(script);
        } catch (...) {
            std::filesystem::current_path(folder);
            throw;
        }
        std::filesystem::current_path(folder);
    }

    void DrawFrames() {
        _play.frameRunner = [this](const std::function<void()>& frame) { DrawnFrame(GetEngine(), frame); };
    }

    Playthrough& Play() { return _play; }
    Engine& GetEngine() { return _play.GetEngine(); }
    const Interpreter& GetInterpreter() const { return _interpreter; }

private:
    TemporaryFolder _saves;
    TemporaryFolder _scripts;
    Playthrough _play;
    Interpreter _interpreter;
};

std::string Load(const std::filesystem::path& save) {
    return fmt::format("load {}\nsettle\n", std::filesystem::absolute(save).string());
}

std::string ToHive(const std::filesystem::path& save) {
    return Load(save) + "tap name:NavHiveButton\nuntil scene HiveScene\nwait 3\n";
}

std::string ToMap(const std::filesystem::path& save) {
    return Load(save) + "tap name:NavOverworldButton\nuntil scene OverworldScene\nwait 3\n";
}

// From nothing to the garden of that save taking taps, on the real platform; then its peak memory after a
// few seconds there.
std::vector<double> LaunchToGarden(const std::filesystem::path& save) {
    const TemporaryFolder saveFolder;
    std::filesystem::copy_file(save, saveFolder.Path() / SaveManager::SAVE_FILE_NAME);
    const auto start = Stopwatch::now();
    WindowedGame game(saveFolder.Path());
    game.StepUntilItTakesTaps();
    BareSdl::FinishDrawing();
    const double launch = MillisecondsSince(start);
    game.Step(300);
    return {launch, PeakMemory()};
}

// Every scene, panel and dialog that a player reaches by taps, each first visit after a fresh launch, with
// each frame drawn: the longest frame, and the peak memory; then the heap over many changes of scene. The
// scripts relaunch the game on many saves; each launch's frames until it first shows where it ends are left
// to the launch figure, with what a script's tap meanwhile, quicker than a player's, sets off in them.
std::vector<double> TourScenes(const BenchSaves& saves, double bareMemory) {
    const Hush hush;
    std::vector<std::pair<double, std::string>> frames;
    int launches = 0;
    for (const char* name : {"every_screen", "friend_homes"}) {
        // A script's seed file holds its seed, and with it whether the stories play.
        std::uint64_t seed = 1;
        std::ifstream(SCRIPTS / fmt::format("{}.seed", name)) >> seed;
        ScriptedGame tour(seed);
        int launchesSeen = 0;
        int launchFrames = 0;  // left of the launch under way
        tour.Play().frameRunner = [&](const std::function<void()>& frame) {
            const int launched = tour.Play().Launches();
            if (launched != launchesSeen) {
                launchFrames = MAX_LAUNCH_FRAMES;
                launches += launched - std::exchange(launchesSeen, launched);
            }
            if (launchFrames > 0) {
                DrawnFrame(tour.GetEngine(), frame);
                launchFrames = HasLaunched(tour.Play()) ? 0 : launchFrames - 1;
                return;
            }
            const auto start = Stopwatch::now();
            DrawnFrame(tour.GetEngine(), frame);
            frames.emplace_back(MillisecondsSince(start),
                                fmt::format("{}: {}", name, tour.GetInterpreter().CurrentLine()));
        };
        tour.RunFile(SCRIPTS / fmt::format("{}.play", name));
    }
    std::ranges::sort(frames, std::greater());
    std::vector<std::string> worst;
    for (const auto& [milliseconds, line] : frames) {
        if (worst.size() == 3) break;
        const auto isNamed = [&](const std::string& named) { return named.ends_with(line); };
        if (std::ranges::none_of(worst, isNamed))
            worst.push_back(fmt::format("{:.0f} ms at {}", milliseconds, line));
    }
    const auto over = std::ranges::count_if(frames, [](const auto& frame) { return frame.first > 50; });
    Report("longest frame of a scene change or panel opening, ms", frames.front().first, 50,
           fmt::format("{} of {} frames over 50 ms, the first frames of {} launches left out; {}", over,
                       frames.size(), launches, fmt::join(worst, "; ")));
    Report("  peak memory after every scene, MiB over a bare window", PeakMemory() - bareMemory, 200,
           fmt::format("{:.0f} MiB; bare window {:.0f} MiB; sound simulated", PeakMemory(), bareMemory));

    // Round the garden, the hive and the map, four changes a round, where the hive is open.
    ScriptedGame game;
    game.DrawFrames();
    game.Run(Load(saves.table));
    const std::string round =
        "tap name:NavHiveButton\nuntil scene HiveScene\ntap name:NavGardenButton\nuntil scene GardenScene\n"
        "tap name:NavOverworldButton\nuntil scene OverworldScene\ntap name:NavGardenButton\n"
        "until scene GardenScene\n";
    const auto rounds = [&](int count) {
        std::string lines;
        for (int i = 0; i < count; ++i) lines += round;
        return lines;
    };
    game.Run(rounds(5));
    game.Play().Happened() = {};
    const double heap = HeapInUse();
    const double resident = ResidentMemory();
    game.Run(rounds(SCENE_CHANGES / 4));
    game.Play().Happened() = {};
    Report(
        "  heap growth over 200 further scene changes, MiB", HeapInUse() - heap, HEAP_NOISE,
        fmt::format("{:.1f} MiB in use before; resident set {:+.1f} MiB", heap, ResidentMemory() - resident));
    return {};
}

}  // namespace

void MeasureLaunch(const BenchSaves& saves) {
    std::vector<double> bareFrames;
    std::vector<double> launches;
    double bareMemory = 0;
    double gardenMemory = 0;
    for (int i = 0; i < LAUNCHES; ++i) {
        const std::vector<double> bare = InChildProcess([] {
            const double firstFrame = BareSdl::FirstFrame();
            return std::vector{firstFrame, PeakMemory()};
        });
        const std::vector<double> game = InChildProcess([&] { return LaunchToGarden(saves.garden); });
        bareFrames.push_back(bare[0]);
        bareMemory = std::max(bareMemory, bare[1]);
        launches.push_back(game[0]);
        gardenMemory = std::max(gardenMemory, game[1]);
    }
    const double launch = Median(launches);
    const double bareFrame = Median(bareFrames);
    Report("launch to a garden that takes taps, in bare first frames", launch / bareFrame, 1.5,
           fmt::format("{:.0f} ms; a bare window's first frame {:.0f} ms; medians of {}", launch, bareFrame,
                       LAUNCHES));
    Report("peak memory in the garden, MiB over a bare window", gardenMemory - bareMemory, 80,
           fmt::format("{:.0f} MiB; bare window {:.0f} MiB", gardenMemory, bareMemory));
}

void MeasureScenes(const BenchSaves& saves) {
    const double bareMemory = InChildProcess([] {
        BareSdl::FirstFrame();
        return std::vector{PeakMemory()};
    })[0];
    InChildProcess([&] { return TourScenes(saves, bareMemory); });
}

void MeasureGameFrames(const BenchSaves& saves) {
    const Hush hush;
    BareSdl bare;
    ScriptedGame game;
    Playthrough& play = game.Play();
    for (const auto& [place, steps] :
         {std::pair{"the garden", Load(saves.garden)}, std::pair{"the full merge table", ToHive(saves.table)},
          std::pair{"the whole map", ToMap(saves.map)}}) {
        game.Run(steps);
        game.DrawFrames();
        const auto times = MedianMilliseconds({[&] { play.RunFrames(1); }, [&] { bare.DrawFrame(); }});
        Report(fmt::format("{}, a drawn frame in bare SDL frames", place), times[0] / times[1], 1.5,
               fmt::format("{:.2f} ms; bare SDL {:.2f} ms for 300 sprites of 128 px; renderer {}", times[0],
                           times[1], bare.RendererName()));

        std::vector<double> logic;
        Renderer& renderer = game.GetEngine().GetRenderer();
        play.frameRunner = [&](const std::function<void()>& frame) {
            const auto start = Stopwatch::now();
            frame();
            renderer.BuildDrawList();
            logic.push_back(MillisecondsSince(start));
        };
        play.RunFrames(LOGIC_FRAMES);
        play.frameRunner = nullptr;
        Report(fmt::format("  {}, logic and draw list, ms at the 99th percentile", place),
               Percentile(logic, 0.99), 1, fmt::format("median {:.3f} ms", Median(logic)));
    }
}

void MeasureIdleGarden(const BenchSaves& saves) {
    using namespace std::chrono_literals;
    constexpr auto SPAN = 3s;
    const double bare = [&] {
        BareSdl window;
        const auto frame = std::chrono::nanoseconds(1s) / FrameLoop::DEFAULT_FRAME_RATE;
        auto due = Stopwatch::now();
        return PercentOfACore(SPAN,
                              [&] {
                                  window.DrawFrame();
                                  due = std::max(due + frame, Stopwatch::now());
                                  std::this_thread::sleep_until(due);
                              }) /
               100;
    }();

    const TemporaryFolder saveFolder;
    std::filesystem::copy_file(saves.garden, saveFolder.Path() / SaveManager::SAVE_FILE_NAME);
    WindowedGame game(saveFolder.Path());
    game.StepUntilItTakesTaps();
    game.Step(120);
    const Engine& engine = game.GetEngine();
    const FrameLoop& loop = game.Loop();
    const std::uint64_t frames = engine.Time().index;
    const std::uint64_t drawn = loop.FramesDrawn();
    const double cores = PercentOfACore(SPAN,
                                        [&] {
                                            game.Step(1);
                                            game.GetDesktop().Update(false);
                                        }) /
                         100;
    const double seconds = std::chrono::duration<double>(SPAN).count();
    Report("a visible, idle garden, in cores", cores, bare / 2,
           fmt::format("{:.0f} frames a second, {:.0f} drawn; bare SDL {:.2f} cores for 300 sprites at {}",
                       static_cast<double>(engine.Time().index - frames) / seconds,
                       static_cast<double>(loop.FramesDrawn() - drawn) / seconds, bare,
                       FrameLoop::DEFAULT_FRAME_RATE));
}

void MeasureSaveText(const BenchSaves& saves) {
    const Hush hush;
    ScriptedGame game;
    game.Run(Load(saves.garden));
    const PlayerState& state = game.Play().Services().playerState;
    std::vector<double> times;
    std::size_t size = 0;
    for (int i = 0; i < SAVES_BUILT; ++i) {
        const auto start = Stopwatch::now();
        size = Json::ToText(state.GatherSaveData()).size();
        times.push_back(MillisecondsSince(start));
    }
    Report("building a save's text, ms at the 99th percentile", Percentile(times, 0.99), 2,
           fmt::format("median {:.3f} ms; {} KiB", Median(times), size / 1024));
}

void MeasurePlaytestSpeed() {
    ScriptedGame game;
    const Hush hush;
    const auto start = Stopwatch::now();
    game.Play().RunSeconds(PLAYED_SECONDS);
    const double seconds = MillisecondsSince(start) / 1000;
    ReportAtLeast("a new garden played by script, in times real time", PLAYED_SECONDS / seconds, 200,
                  fmt::format("{:.0f} s of play in {:.2f} s", PLAYED_SECONDS, seconds));
}

}  // namespace Quillmere
