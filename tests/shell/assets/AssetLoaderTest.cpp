/*
 * Checks how the loader finds the picture for an item, a marker or a plant. The fixture writes a
 * small sprite index, and each test then asks for pictures by ID, some of which the index lacks,
 * to see what the loader falls back to and what it logs. Icons and markers arrive through
 * callbacks after frames have run, while a plant's path is returned directly.
 */
#include "core/data/DataStore.h"
#include "shell/assets/AssetLoader.h"
#include "support/EngineTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class AssetLoaderTest : public EngineTest {
protected:
    AssetLoaderTest() {
        // Written after the loader member is built but before any request. PIE, UNDRAWN and LULU
        // are left out on purpose, and Half has only one of its two marker pictures.
        assets.Write("Sprites/index.json", R"({"Items": [
            {"Name": "Placeholder/placeholder"}, {"Name": "Items/JAM"}, {"Name": "FlowerSeeds/ROSE"},
            {"Name": "Items/DEFAULT_RECIPE_ICON"}, {"Name": "Characters/Bees/BEA"},
            {"Name": "Markers/PondMarkerBG"}, {"Name": "Markers/PondMarkerBGCantStart"},
            {"Name": "Markers/HalfMarkerBG"}]})");
    }

    // Declared before the loader, which is handed it on construction; members are built in this
    // order.
    DataStore data;
    AssetLoader loader{engine.Assets(), data, random, log};
};

TEST_F(AssetLoaderTest, ChoosesIconsByCategoryAndFallsBackWithAWarning) {
    // The category picks the folder: JAM is an Item and comes from Items/JAM. UNKNOWN has no
    // category at all.
    data.InventoryCategoryLookup = {{"JAM", "Item"},   {"ROSE", "Flower"},  {"BEA", "Bee"},
                                    {"PIE", "Recipe"}, {"UNDRAWN", "Item"}, {"LULU", "ForestFriend"}};
    const std::pair<const char*, std::string_view> cases[] = {{"JAM", "Items/JAM"},
                                                              {"ROSE", "FlowerSeeds/ROSE"},
                                                              {"BEA", "Characters/Bees/BEA"},
                                                              {"PIE", "Items/DEFAULT_RECIPE_ICON"},
                                                              {"UNDRAWN", "Placeholder/placeholder"},
                                                              {"LULU", "Placeholder/placeholder"},
                                                              {"UNKNOWN", "Placeholder/placeholder"}};
    for (const auto& [id, name] : cases) {
        // A list, so that a callback that never comes or comes twice fails the comparison. It
        // outlives the frames in which the callback writes to it.
        std::vector<std::string> answers;
        loader.GetBasicIconSpriteForIDAsync(id,
                                            [&](const Sprite* icon) { answers.push_back(icon->address); });
        RunFrames(3);
        EXPECT_THAT(answers, ElementsAre(Sprite::AddressOf(name))) << id;
    }
    // Three warnings for four IDs without a picture of their own: the recipe gets its default icon
    // quietly. They come in the order of the cases.
    EXPECT_THAT(TakeLogged(LogType::Warning),
                ElementsAre(StartsWith("Failed to find Assets/Sprites/Items/UNDRAWN.png. Falling back"),
                            StartsWith("Failed to find LULU."), StartsWith("Failed to find UNKNOWN.")));
}

TEST_F(AssetLoaderTest, AMarkerNeedsBothPictures) {
    std::vector<MarkerSprites> markers;
    for (const char* id : {"Pond", "Half"}) {
        loader.LoadMarkerAsync(id, [&](const MarkerSprites& sprites) { markers.push_back(sprites); });
    }
    RunFrames(1);
    // Half's callback is never called: one picture of two counts as a failure, logged as an
    // exception, and does not hold up Pond.
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].BaseSprite->address, "Assets/Sprites/Markers/PondMarkerBG.png");
    EXPECT_EQ(markers[0].CantStartSprite->address, "Assets/Sprites/Markers/PondMarkerBGCantStart.png");
    EXPECT_THAT(TakeLogged(LogType::Exception),
                ElementsAre(StartsWith("Loading a marker returned 1 sprites.")));
}

TEST_F(AssetLoaderTest, NamesAPlantsPictureByItsProgress) {
    // The loader draws from this source, so fixing its numbers keeps the names the same on each
    // run.
    random.values = {0.5f, 0.6f};
    // A seedling's number stays between 1 and 4 here: a count of 0 gives grow_1, and both 4 and -1
    // give grow_4. A stage given as the bare number 7 is drawn as Active.
    const std::tuple<GrowStage, int, const char*> cases[] = {
        {GrowStage::Seedling, 0, "grow_1"},  {GrowStage::Seedling, 4, "grow_4"},
        {GrowStage::Seedling, -1, "grow_4"}, {GrowStage{7}, 0, "Active"},
        {GrowStage::Active, 0, "Active"},    {GrowStage::ReadyToClear, 0, "Active2"}};
    for (const auto& [stage, count, name] : cases) {
        EXPECT_EQ(loader.GetFlowerPath("ROSE", stage, count),
                  fmt::format("Assets/Sprites/Flowers/ROSE/{}.png", name));
    }
}

}  // namespace
}  // namespace Quillmere
