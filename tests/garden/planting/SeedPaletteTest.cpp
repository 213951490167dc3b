/*
 * Drags seeds from the palette onto a small garden, and flowers from cell to cell, using touch
 * events at screen positions. Begin launches the game, fills the inventory and then adds the
 * palette's scene over the garden; Drag plays one finger from press to release. Results are read
 * from the garden's flowers, the seeds still held, the sounds and the nodes shown. Screen
 * positions depend on the camera and entries disappear with their last seed, so both are looked up
 * when needed.
 */
#include "engine/animation/Skeleton.h"
#include "garden/grid/view/GardenView.h"
#include "garden/grid/view/GridView.h"
#include "garden/planting/view/ItemPalette.h"
#include "garden/planting/view/ItemPaletteInputHandler.h"
#include "garden/plants/view/FlowerView.h"
#include "shell/camera/CameraController.h"
#include "support/GardenTest.h"

namespace Quillmere {
namespace {

using Phase = FingerInput::Phase;

// A garden of six cells, one of them closed, with its views, and the palette over it.
struct SeedPalette : GardenTest {
    std::vector<std::string> sounds;
    Subscription soundLog =
        engine.Mixer().OnStarted.Subscribe([this](const std::string& path) { sounds.push_back(path); });

    SeedPalette() {
        WriteGardenScene(R"(a a a .
              a a a c)",
                         "0 0");
    }
    // Judges by the first skeleton found in the loaded scenes, so one has to exist.
    bool BeesShown() { return engine.Scenes().Find<Skeleton>()->IsEnabled(); }
    // The seeds go into the inventory before the palette's scene is added, so it opens with them
    // already held.
    void Begin(const ItemCollection& seeds) {
        Launch();
        for (const ItemAmount& seed : seeds) Services().inventory.AddAmount(seed);
        Services().sceneLoader.AddSceneAsync("ItemPalette");
        RunFrames(2);
    }
    glm::vec2 ScreenOf(glm::ivec2 cell) {
        const glm::vec2 world = engine.Scenes().Find<GridView>()->ConvertGridPositionToWorldPosition(cell);
        return Services().gameCore.MainCameraController()->WorldToScreenPoint(world);
    }
    std::vector<SeedPanel*> Entries() {
        return engine.Scenes().FindScene("ItemPalette")->Root().FindAll<SeedPanel>();
    }
    glm::vec2 EntryAt(int index) { return Entries().at(index)->GetNode().WorldRect().Centre(); }
    // One finger's drag, in small steps as a finger moves.
    void Drag(glm::vec2 from, glm::vec2 to, int finger = 0) {
        Touch(Phase::Down, from, finger);
        // Step 3 of 6 is halfway, and step 6 lands on the target itself, so the release comes
        // where the finger already is.
        for (int step = 1; step <= 6; ++step) Touch(Phase::Move, glm::mix(from, to, step / 6.0f), finger);
        Touch(Phase::Up, to, finger);
    }
    std::vector<glm::ivec2> FlowerCells() {
        std::vector<glm::ivec2> cells;
        for (const auto& [id, flower] : Garden().AllFlowers()) cells.push_back(flower->GridPosition());
        return cells;
    }
};

TEST_F(SeedPalette, ASeedDraggedOntoAFreeCellIsPlantedAndTheLastOneTakesItsEntryAlong) {
    Begin({{"FLOWER_DAISY", 1}, {"BUSH_BERRY", 2}});
    ASSERT_EQ(Entries().size(), 2u);
    Drag(EntryAt(0), ScreenOf({1, 0}));
    RunFrames(1);
    EXPECT_THAT(FlowerCells(), testing::ElementsAre(glm::ivec2(1, 0)));
    EXPECT_EQ(Held("FLOWER_DAISY"), 0);
    // The daisy's count fell to 0 and its entry went; the two berry bushes keep theirs.
    EXPECT_EQ(Entries().size(), 1u);
    EXPECT_THAT(sounds, testing::Contains("event:/SFX/PlantFlower"));
    EXPECT_THAT(TakeAnalytics(), testing::Contains("SeedPlanted(ItemID=FLOWER_DAISY)"));
    EXPECT_FALSE(engine.Scenes().Find<Seed>());
}

TEST_F(SeedPalette, ADropThatCannotPlantKeepsTheSeedAndOnlyThePaletteSaysSo) {
    Begin({{"BUSH_BERRY", 3}});
    Sow("FLOWER_DAISY", {2, 0});
    // 300 pixels along from the entry, which is still on the palette.
    const glm::vec2 overPalette = EntryAt(0) + glm::vec2(300, 0);
    const glm::vec2 outside{1800, 1000};
    for (const auto& [target, error] : {std::pair{overPalette, true},
                                        {ScreenOf({2, 0}), false},
                                        {ScreenOf({3, 0}), false},
                                        {outside, false}}) {
        // Cleared on each pass, so that the error sound of the first drop isn't counted against
        // the later ones.
        sounds.clear();
        Drag(EntryAt(0), target);
        SCOPED_TRACE(fmt::format("{} {}", target.x, target.y));
        EXPECT_EQ(Held("BUSH_BERRY"), 3);
        EXPECT_EQ(std::ranges::count(sounds, "event:/SFX/Error"), error ? 1 : 0);
        EXPECT_FALSE(engine.Scenes().Find<Seed>());
    }
    EXPECT_EQ(Garden().AllFlowers().size(), 1u);
}

TEST_F(SeedPalette, OverTheGardenTheSeedIsASeedlingAndOverThePaletteItsIcon) {
    Begin({{"FLOWER_DAISY", 1}});
    const glm::vec2 entry = EntryAt(0);
    Touch(Phase::Down, entry);
    Touch(Phase::Move, ScreenOf({1, 1}));  // out of the palette in one step
    RunFrames(1);
    EXPECT_TRUE(NodeNamed("SeedlingPreview").IsActive());
    EXPECT_FALSE(NodeNamed("SeedIcon").IsActive());
    // Back over the palette, 100 and then 200 pixels beside the entry, and the icon has to return
    // before the finger lifts.
    for (int step = 1; step <= 2; ++step) Touch(Phase::Move, entry + glm::vec2(100 * step, 0));
    EXPECT_FALSE(NodeNamed("SeedlingPreview").IsActive());
    EXPECT_TRUE(NodeNamed("SeedIcon").IsActive());
    Touch(Phase::Up, entry + glm::vec2(200, 0));
}

TEST_F(SeedPalette, TwoFingersCannotPlantTheLastSeedTwice) {
    Begin({{"FLOWER_DAISY", 1}});
    const glm::vec2 entry = EntryAt(0);
    // Both fingers pick up the same single seed before either lets go, and they head for different
    // free cells, so only the count of seeds can refuse the second drop.
    Touch(Phase::Down, entry, 0);
    Touch(Phase::Down, entry, 1);
    for (int step = 1; step <= 6; ++step) {
        Touch(Phase::Move, glm::mix(entry, ScreenOf({0, 0}), step / 6.0f), 0);
        Touch(Phase::Move, glm::mix(entry, ScreenOf({2, 1}), step / 6.0f), 1);
    }
    Touch(Phase::Up, ScreenOf({0, 0}), 0);
    Touch(Phase::Up, ScreenOf({2, 1}), 1);
    EXPECT_EQ(FlowerCells().size(), 1u);
    EXPECT_EQ(Held("FLOWER_DAISY"), 0);
}

TEST_F(SeedPalette, ThePaletteMayCloseInsideASeedsOwnDropAndTheGardenComesBack) {
    Begin({{"FLOWER_DAISY", 2}});
    EXPECT_FALSE(BeesShown());
    // As the tutorial does once a seed is planted.
    const Subscription closing = Services().inventory.OnItemChanged.Subscribe(
        [this](auto&&...) { Services().sceneLoader.RemoveSceneAsync("ItemPalette"); });
    Drag(EntryAt(0), ScreenOf({1, 1}));
    RunFrames(2);
    EXPECT_EQ(FlowerCells().size(), 1u);
    EXPECT_FALSE(Services().sceneLoader.IsSceneLoaded("ItemPalette"));
    EXPECT_TRUE(BeesShown());
}

TEST_F(SeedPalette, TheArrowPointsAtTheSeedsWhileTheGardenIsSmall) {
    Launch();
    int sown = 0;
    // The arrow needs at least one seed held, and goes away between four flowers and five.
    for (const auto& [flowers, seeds, shown] :
         {std::tuple{0, 0, false}, {0, 1, true}, {4, 1, true}, {5, 1, false}}) {
        // sown carries over between cases, so only the missing flowers are added, three to a row:
        // the fourth goes to {0, 1} and the fifth to {1, 1}.
        for (; sown < flowers; ++sown) Sow("FLOWER_DAISY", {sown % 3, sown / 3});
        if (seeds > Held("BUSH_BERRY"))
            Services().inventory.AddAmount("BUSH_BERRY", seeds - Held("BUSH_BERRY"));
        // Opened anew for each case, after its flowers and seeds are in place.
        Services().sceneLoader.AddSceneAsync("ItemPalette");
        RunFrames(2);
        EXPECT_EQ(NodeNamed("GuidanceArrow").IsActive(), shown)
            << flowers << " flowers, " << seeds << " seeds";
        Services().sceneLoader.RemoveSceneAsync("ItemPalette");
        RunFrames(2);
    }
}

// The move tool: a tap chooses a flower, a drag from it carries it to a free cell, and anything else puts it
// back where it stood.
TEST_F(SeedPalette, AChosenFlowerIsCarriedToAFreeCellAndStandsThereInItsDepth) {
    Begin({});
    const auto daisy = Sow("FLOWER_DAISY", {0, 0});
    RunFrames(2);
    // Kept for the whole test, so that standsAt can tell the same view moved from a new one put in
    // its place.
    FlowerView& view = *ComponentOf<GardenView>("Garden").TryGetFlower({0, 0});
    const auto standsAt = [&](glm::ivec2 cell) {
        const glm::vec2 world = engine.Scenes().Find<GridView>()->ConvertGridPositionToWorldPosition(cell);
        EXPECT_EQ(daisy->GridPosition(), cell);
        EXPECT_EQ(ComponentOf<GardenView>("Garden").TryGetFlower(cell), &view);
        EXPECT_NEAR(glm::distance(view.GetNode().Position(), world), 0, 1e-4);
        // Depth follows from the position: a view at world (2, 3) has 0.002 + 0.006 = 0.008. A
        // flower that moved but kept its old depth would be drawn in the wrong order.
        EXPECT_NEAR(view.GetNode().Depth(), 0.001f * world.x + 0.002f * world.y, 1e-6);
    };

    Drag(ScreenOf({0, 0}), ScreenOf({2, 1}));  // not chosen yet: the garden pans
    RunFrames(1);
    standsAt({0, 0});
    // ScreenOf is asked again here because the drag above moved the camera, and with it the place
    // of the cell on the screen.
    Tap(ScreenOf({0, 0}));
    RunFrames(1);
    // While it is carried the game runs at the full pace, and afterwards at the device's again.
    Touch(Phase::Down, ScreenOf({0, 0}));
    Touch(Phase::Move, ScreenOf({1, 1}));
    RunFrames(1);
    EXPECT_EQ(engine.FrameRateCap(), ItemPaletteInputHandler::DRAG_FRAME_RATE);
    Touch(Phase::Move, ScreenOf({2, 1}));
    Touch(Phase::Up, ScreenOf({2, 1}));
    RunFrames(1);
    // No cap is left behind once the finger lifts.
    EXPECT_EQ(engine.FrameRateCap(), std::nullopt);
    standsAt({2, 1});
    EXPECT_FALSE(ComponentOf<GardenView>("Garden").HasEntity({0, 0}));

    // Neither target is a free cell, and {9, 9} lies outside the grid altogether. After each drop
    // the model, the view's position and its depth must all still agree on {2, 1}.
    for (const glm::ivec2 refused : {glm::ivec2(3, 1), glm::ivec2(9, 9)}) {
        Drag(ScreenOf({2, 1}), ScreenOf(refused));
        RunFrames(1);
        SCOPED_TRACE(fmt::format("{} {}", refused.x, refused.y));
        standsAt({2, 1});
    }
}

}  // namespace
}  // namespace Quillmere
