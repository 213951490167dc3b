/*
 * Checks how the lookup tables match their keys, then loads the shipped configuration files and
 * makes sure that their entries agree with one another and hold the values asked for here.
 */
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "shell/assets/Lookups.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/scenes/SceneCollection.h"
#include "support/EngineTest.h"

namespace Quillmere {
namespace {

TEST(LookupsTest, TheFirstExactMatchWins) {
    // The first SUN wins, and its name loses the space and turns to capitals. Case counts in the
    // key, so "sun" finds nothing; a colour that is missing throws.
    const FlowerLookup flowers{{{"SUN", "Sun Flower"}, {"SUN", "Twin"}}};
    EXPECT_EQ(flowers.GetEntry("SUN")->SeedLookupName(), "SUNFLOWER");
    EXPECT_FALSE(flowers.GetEntry("sun"));
    EXPECT_THROW(ColorPalette()["RARE"], InvalidOperationError);
}

class ShippedConfigTest : public EngineTest {
protected:
    template <class Record>
    Record Load(std::string_view name) {
        // A missing file throws here, before any parsing.
        return Json::FromText<Record>(assets.Read(fmt::format("Config/{}.json", name)).value(), name);
    }
};

TEST_F(ShippedConfigTest, HoldsWhatTheShellAsksFor) {
    const auto collection = Load<SceneCollection>("SceneCollection");
    for (const auto& [name, scene] : collection.Scenes()) {
        // Finding a scene by name must lead back to this same entry, so no two entries can share a
        // name.
        EXPECT_EQ(collection.Find(scene->SceneName), scene);
        // A reference may hold folders: Panels/ItemPalette has to go with the name ItemPalette.
        EXPECT_EQ(Split(scene->SceneReference, '/').back(), scene->SceneName);
        for (const std::string& hud : scene->RequiredHudElements) EXPECT_TRUE(collection.Find(hud)) << hud;
    }
    EXPECT_TRUE(collection.Get("GardenScene").IsFoundationScene);

    const auto colors = Load<ColorPalette>("RarityColors");
    for (const char* rarity : {"COMMON", "UNCOMMON", "RARE", "EPIC", "LEGENDARY"})
        EXPECT_NE(colors[rarity], Color());
    // An empty list throws at at(0), so the sound needs at least one step, and its first must last
    // some time.
    EXPECT_GT(Load<HapticFeedbackSounds>("HapticFeedbackSounds").ButtonFourHaptic.at(0).seconds, 0);
}

}  // namespace
}  // namespace Quillmere
