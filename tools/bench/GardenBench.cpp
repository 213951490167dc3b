#include "GardenBench.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>

#include "Measure.h"
#include "core/save/PlayerSaveData.h"
#include "core/save/SaveManager.h"
#include "core/wiring/Game.h"
#include "engine/base/Json.h"
#include "engine/platform/desktop/Desktop.h"
#include "engine/platform/desktop/TemporaryFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "garden/bees/BeeManager.h"
#include "garden/grid/GardenManager.h"
#include "garden/grid/view/GardenView.h"
#include "garden/plants/Flower.h"
#include "garden/plants/Mine.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {

namespace {

constexpr const char* GARDENERS[] = {"BEE_GARDENER_01", "BEE_GARDENER_02", "BEE_GARDENER_03"};

// A player past the opening and the tutorial, so that the game opens on the garden, with energy for the
// bees' work and three gardeners.
void WriteSave(const std::filesystem::path& folder) {
    InventoryItems currencies;
    currencies.Set("ITEM_ENERGY", 1000);
    InventoryItems bees;
    for (const char* bee : GARDENERS) bees.Set(bee, 1);
    PlayerSaveData save;
    save.InventoryCategories.Add("Currency", currencies);
    save.InventoryCategories.Add("Bee", bees);
    save.MilestoneManagerSaveData.PlayerLevel = 12;
    save.CutsceneManagerSaveData.CutscenesEnabled = false;
    save.TutorialManagerSaveData = {{.CurrentIndex = std::numeric_limits<int>::max()}, false};
    std::ofstream(folder / SaveManager::SAVE_FILE_NAME) << Json::ToText(save);
}

std::size_t VisibleFlowers(Engine& engine) {
    Scene* scene = engine.Scenes().FindScene("GardenScene");
    const GardenView* views = scene ? scene->Root().Find<GardenView>() : nullptr;
    const Camera* camera = engine.GetRenderer().MainCamera();
    if (!views || !camera) return 0;
    std::size_t seen = 0;
    for (const auto& [id, view] : views->AllFlowers()) {
        if (view &&
            engine.GetScreen().Bounds().Contains(camera->WorldToScreenPoint(view->GetNode().Position())))
            ++seen;
    }
    return seen;
}

}  // namespace

void MeasureFullGarden() {
    constexpr int FLOWERS = 100;
    constexpr float FRAME = 1.0f / 60;
    const TemporaryFolder saveFolder;
    WriteSave(saveFolder.Path());
    Log log;
    Desktop desktop("bench", saveFolder.Path(), log);
    Engine engine(desktop.GetPlatform(), log);
    Game game(engine);
    // Until the window's renderer has started, aside, frames place no pictures.
    engine.GetPlatform().graphics.AwaitStart();
    GlobalLogicInstaller& services = game.Services();
    for (int i = 0;
         i < 600 && !(services.gameCore.IsLoaded() && services.sceneLoader.IsSceneLoaded("GardenScene"));
         ++i) {
        engine.RunFrame(FRAME);
    }
    for (int i = 0; i < 30; ++i) engine.RunFrame(FRAME);
    if (!services.sceneLoader.IsSceneLoaded("GardenScene") ||
        services.sceneLoader.IsSceneLoaded("CutsceneScene"))
        throw Error("The garden did not open, so there is no garden to measure.");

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
    // Each gardener starts a nurture, and flies to it.
    std::size_t bee = 0;
    for (const auto& [id, flower] : garden.AllFlowers()) {
        if (bee == std::size(GARDENERS)) break;
        if (!flower->CanInteract()) continue;
        flower->Interact();
        services.beeManager.AssignTask(GARDENERS[bee++], id);
    }
    for (int i = 0; i < 120; ++i) engine.RunFrame(FRAME);

    Renderer& renderer = engine.GetRenderer();
    std::vector<double> times;
    std::size_t drawCalls = 0;
    std::size_t fewestQuads = std::numeric_limits<std::size_t>::max();
    for (int i = 0; i < 1200; ++i) {
        const auto start = Stopwatch::now();
        engine.RunFrame(FRAME);
        const DrawList& list = renderer.BuildDrawList();
        times.push_back(MillisecondsSince(start));
        drawCalls = std::max(drawCalls, list.DrawCalls());
        fewestQuads = std::min(fewestQuads, list.Quads());
    }
    // Each flower on the screen lays down its mound and its picture at the least: a frame with fewer has
    // not drawn the garden, and its count of draw calls would say nothing.
    const std::size_t onScreen = VisibleFlowers(engine);
    if (fewestQuads < 2 * onScreen)
        throw Error("A frame drew {} pictures, too few for the {} flowers in sight.", fewestQuads, onScreen);
    Report("a garden of 100 flowers, ms a frame at the 99th percentile", Percentile(times, 0.99), 1,
           fmt::format("median {:.3f} ms; {} flowers", Median(times), garden.AllFlowers().size()));
    Report("  draw calls", static_cast<double>(drawCalls), 40,
           fmt::format("{} flowers in sight; at least {} pictures a frame", onScreen, fewestQuads));
}

}  // namespace Quillmere
