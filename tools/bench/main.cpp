#include <cstdlib>
#include <iostream>

#include "BareSdl.h"
#include "EngineSwarm.h"
#include "GardenBench.h"
#include "Measure.h"
#include "core/wiring/Game.h"
#include "engine/FrameLoop.h"
#include "engine/platform/desktop/Desktop.h"
#include "engine/platform/desktop/TemporaryFolder.h"
#include "engine/render/Renderer.h"
#include "engine/ui/LayoutPass.h"

using namespace Quillmere;
using namespace std::chrono_literals;

namespace {

void MeasureDrawing() {
    BareSdl bare;
    EngineSwarm swarm(Swarm::SPRITES);
    const auto times = MedianMilliseconds({[&] { swarm.DrawFrame(); }, [&] { bare.DrawFrame(); }});

    Report(
        "300 sprites and 40 labels, in bare SDL frames", times[0] / times[1], 1.25,
        fmt::format("{:.2f} ms; bare SDL {:.2f} ms; renderer {}", times[0], times[1], bare.RendererName()));
    Report("  draw calls", swarm.GetEngine().GetRenderer().BuildDrawList().DrawCalls(), 10,
           fmt::format("bare SDL {}", Swarm::SPRITES));
}

void MeasureUpdates() {
    EngineSwarm few(Swarm::SPRITES);
    EngineSwarm many(10 * Swarm::SPRITES);
    const std::uint64_t visitsBefore = few.GetEngine().Layout().Visits();
    const auto times = MedianMilliseconds({[&] { many.Update(); }, [&] { few.Update(); }});

    Report("ten times the nodes, in times the update", times[0] / times[1], 12,
           fmt::format("{:.3f} ms for 3000; {:.3f} ms for 300", times[0], times[1]));
    Report("  nodes of unchanged UI laid out again", few.GetEngine().Layout().Visits() - visitsBefore, 0);
}

// The real game on the real platform, but for its display and sound card.
void MeasureMinimized() {
    const double bare = [] {
        const BareSdl window;
        return PercentOfACore(3s, BareSdl::Idle);
    }();

    const TemporaryFolder saveFolder;
    Log log;
    Desktop desktop("bench", saveFolder.Path(), log);
    Engine engine(desktop.GetPlatform(), log);
    const Game game(engine);
    FrameLoop loop(engine, desktop.GetWindow());
    while (engine.Time().index < 30) loop.Step();
    BareSdl::FinishDrawing();
    BareSdl::SendMinimize();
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

int main() try {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    MeasureDrawing();
    MeasureUpdates();
    MeasureMinimized();
    MeasureFullGarden();
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
}
