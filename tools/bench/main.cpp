/*
 * Runs the chosen groups of measurements and turns their result into an exit code: 0 when every
 * limit was met, 1 after a miss or an error. Three groups are measured here, on the engine beside
 * bare SDL; the others are called from the bench's headers. The figures gather in the list of
 * misses, which main reads once at the end. The launch group has to come before anything that
 * opens a window in this process.
 */
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

#include "BareSdl.h"
#include "EngineSwarm.h"
#include "GameBench.h"
#include "GardenBench.h"
#include "Measure.h"
#include "core/wiring/Game.h"
#include "engine/FrameLoop.h"
#include "engine/platform/desktop/Desktop.h"
#include "engine/platform/desktop/Memory.h"
#include "engine/platform/desktop/TemporaryFolder.h"
#include "engine/render/Renderer.h"
#include "engine/ui/LayoutPass.h"

using namespace Quillmere;
using namespace std::chrono_literals;

namespace {

void MeasureDrawing() {
    BareSdl bare;
    EngineSwarm swarm(Swarm::SPRITES);
    // The order of the contenders fixes the order of the results: the engine is times[0] and bare
    // SDL times[1].
    const auto times = MedianMilliseconds({[&] { swarm.DrawFrame(); }, [&] { bare.DrawFrame(); }});

    // The figure is a ratio, so 2.5 ms against 2 ms gives 1.25 and still passes.
    Report(
        "300 sprites and 40 labels, in bare SDL frames", times[0] / times[1], 1.25,
        fmt::format("{:.2f} ms; bare SDL {:.2f} ms; renderer {}", times[0], times[1], bare.RendererName()));
    Report("  draw calls", swarm.GetEngine().GetRenderer().BuildDrawList().DrawCalls(), 10,
           fmt::format("bare SDL {}", Swarm::SPRITES));
}

void MeasureUpdates() {
    EngineSwarm few(Swarm::SPRITES);
    EngineSwarm many(10 * Swarm::SPRITES);
    // Taken once both swarms are built, so that their construction is left out. The difference
    // below then spans all 350 updates of the small swarm, warm-up included.
    const std::uint64_t visitsBefore = few.GetEngine().Layout().Visits();
    const auto times = MedianMilliseconds({[&] { many.Update(); }, [&] { few.Update(); }});

    // Cost that grows in step with the nodes would give 10; the limit leaves a fifth more.
    Report("ten times the nodes, in times the update", times[0] / times[1], 12,
           fmt::format("{:.3f} ms for 3000; {:.3f} ms for 300", times[0], times[1]));
    Report("  nodes of unchanged UI laid out again", few.GetEngine().Layout().Visits() - visitsBefore, 0);
}

// The real game on the real platform, but for its display and sound card.
void MeasureMinimized() {
    // The lambda's scope closes the bare window before the game's desktop opens.
    const double bare = [] {
        const BareSdl window;
        return PercentOfACore(3s, BareSdl::Idle);
    }();

    // Declared before the desktop that is given its path, and so destroyed after it.
    const TemporaryFolder saveFolder;
    Log log;
    Desktop desktop("bench", saveFolder.Path(), log);
    Engine engine(desktop.GetPlatform(), log);
    const Game game(engine);
    FrameLoop loop(engine, desktop.GetWindow());
    while (engine.Time().index < 30 || loop.FramesDrawn() == 0) loop.Step();
    BareSdl::FinishDrawing();
    BareSdl::SendMinimize();
    // One step goes by before the frames are counted, so that a frame run while the window is
    // being minimised is not held against the limit of 0.
    loop.Step();

    const std::uint64_t framesBefore = engine.Time().index;
    const double share = PercentOfACore(3s, [&] {
        loop.Step();
        desktop.Update(engine.IsPaused());
    });
    Report("minimised, percent of a core", share, 1, fmt::format("bare SDL {:.2f}", bare));
    Report("  frames drawn", engine.Time().index - framesBefore, 0);
}

}  // namespace

// The try spans the whole function, so an error in any group, a failed child process included,
// ends the run with 1 and skips the groups after it.
int main(int argc, char** argv) try {
    const std::filesystem::path saves = std::filesystem::path(PLAY_SCRIPTS) / "saves";
    const std::filesystem::path late = saves / "late.json";
    BenchSaves places{saves / "full_garden.json",
                      std::filesystem::path(PLAY_SCRIPTS) / "hive_floor/full_table.json",
                      saves / "map_all_cleared.json"};
    // A late game's save, where there is one, stands in for all three places. One given with
    // --save overrides it further down.
    if (std::filesystem::exists(late)) places = {late, late, late};
    std::filesystem::path save;
    std::string only;
    CLI::App app("Measures Quillmere beside bare SDL, and fails when a figure misses its limit.");
    app.add_option("--save", save, "A late game's save to measure the garden, the table and the map on")
        ->check(CLI::ExistingFile);
    app.add_option("--only", only,
                   "One group of figures: launch, scenes, engine, garden, frames, save or playtest")
        ->check(CLI::IsMember({"launch", "scenes", "engine", "garden", "frames", "save", "playtest"}));
    CLI11_PARSE(app, argc, argv);
    if (!save.empty()) places = {save, save, save};
    // Without --only, each group is wanted.
    const auto wanted = [&](std::string_view group) { return only.empty() || only == group; };

    // As the game's desktop does, so that the scripted games are measured as the game would be.
    const AllocatorSettings allocator;
    // Replaces a driver already set in the environment. It is done before any group runs, so that
    // forked children inherit it too.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    // First, while this process has opened no window: the children's launches and memory are their own.
    if (wanted("launch")) MeasureLaunch(places);
    if (wanted("scenes")) MeasureScenes(places);
    if (wanted("engine")) {
        MeasureDrawing();
        MeasureUpdates();
        MeasureMinimized();
    }
    if (wanted("garden")) MeasureFullGarden();
    if (wanted("frames")) {
        MeasureGameFrames(places);
        MeasureIdleGarden(places);
    }
    if (wanted("save")) MeasureSaveText(places);
    if (wanted("playtest")) MeasurePlaytestSpeed();
    // Misses from children run through InChildProcess are in this list as well.
    if (Misses().empty()) return 0;
    std::cerr << "bench: missed " << fmt::to_string(fmt::join(Misses(), "; ")) << '\n';
    return 1;
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
}
