#include "GardenBench.h"

#include <algorithm>
#include <chrono>

#include "Measure.h"
#include "core/wiring/Game.h"
#include "engine/platform/desktop/Desktop.h"
#include "engine/platform/desktop/TemporaryFolder.h"
#include "engine/render/Renderer.h"
#include "garden/grid/GardenManager.h"
#include "garden/plants/Flower.h"
#include "garden/plants/Mine.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {

void MeasureFullGarden() {
    constexpr int FLOWERS = 100;
    constexpr float FRAME = 1.0f / 60;
    const TemporaryFolder saveFolder;
    Log log;
    Desktop desktop("bench", saveFolder.Path(), log);
    Engine engine(desktop.GetPlatform(), log);
    Game game(engine);
    GlobalLogicInstaller& services = game.Services();
    for (int i = 0;
         i < 600 && !(services.gameCore.IsLoaded() && services.sceneLoader.IsSceneLoaded("GardenScene"));
         ++i) {
        engine.RunFrame(FRAME);
    }
    for (int i = 0; i < 30; ++i) engine.RunFrame(FRAME);

    // Clear the overgrowth and sow every cell but the first flower's, in kinds that cycle through the data.
    GardenManager& garden = services.gardenManager;
    std::vector<std::string> mines;
    for (const auto& [id, mine] : garden.AllMines()) mines.push_back(id);
    for (const std::string& id : mines) garden.Destroy(id);
    static constexpr const char* KINDS[] = {"FLOWER_001", "FLOWER_002", "FLOWER_003", "FLOWER_004",
                                            "FLOWER_005"};
    int sown = static_cast<int>(garden.AllFlowers().size());
    for (int y = -10; y <= 1 && sown < FLOWERS; ++y) {
        for (int x = -7; x <= 4 && sown < FLOWERS; ++x) {
            if (x == -2 && y == 0) continue;
            services.flowerFactory.Create(KINDS[sown % std::size(KINDS)], {x, y});
            ++sown;
        }
    }
    for (int i = 0; i < 120; ++i) engine.RunFrame(FRAME);

    Renderer& renderer = engine.GetRenderer();
    std::vector<double> times;
    std::size_t drawCalls = 0;
    for (int i = 0; i < 1200; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine.RunFrame(FRAME);
        drawCalls = std::max(drawCalls, renderer.BuildDrawList().DrawCalls());
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    const double percentile = times[times.size() * 99 / 100];
    Report("a garden of 100 flowers, ms a frame at the 99th percentile", percentile, 1,
           fmt::format("median {:.3f} ms; {} flowers", times[times.size() / 2], garden.AllFlowers().size()));
    Report("  draw calls", static_cast<double>(drawCalls), 40);
}

}  // namespace Quillmere
