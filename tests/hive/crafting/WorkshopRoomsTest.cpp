/*
 * Opens the room of each enterable building in the shipped game's data and compares the counter
 * and upgrades found there with that building's entry. The path runs from building ID through the
 * scene lookup to a scene, which is loaded, inspected in the load callback and unloaded before the
 * next building.
 */
#include "core/wiring/GlobalAssetInstaller.h"
#include "hive/crafting/view/BuildingUpgrade.h"
#include "hive/crafting/view/WorkshopFunctionGeneric.h"
#include "support/ShippedGameTest.h"

namespace Quillmere {
namespace {

using testing::UnorderedElementsAreArray;

struct WorkshopRooms : ShippedGameTest {};

// Every building that can be entered has a room, and the room's counter and upgrades are its own: a room
// copied from another that kept the other's IDs would sell that building's upgrades.
TEST_F(WorkshopRooms, EveryEnteredBuildingHasARoomThatOffersItsOwnUpgrades) {
    const GlobalAssetInstaller config{engine.Assets()};
    int entered = 0;
    // Counted inside the callback, after the success check, so a room that fails to load or a
    // callback that does not run leaves this short of entered.
    int visited = 0;
    for (const OverworldBuildingData& building : game.Services().dataStore.OverworldBuildingData().Items()) {
        if (!building.CanEnterBuilding) continue;
        ++entered;
        SCOPED_TRACE(building.ID);
        const std::optional<std::string> room = config.buildingSceneLookup.GetEntry(building.ID);
        ASSERT_TRUE(room);
        const SceneInfo* scene = config.sceneCollection.Find(*room);
        ASSERT_TRUE(scene);

        // The callback captures the loop's locals by reference, so it has to run before this pass
        // ends; the frames run below give it that time. An ASSERT in it leaves the callback, not
        // the test.
        engine.Scenes().OpenAsync(scene->SceneReference, SceneManager::Mode::Additive, [&](bool success) {
            ASSERT_TRUE(success);
            ++visited;
            const Node& root = engine.Scenes().FindScene(*room)->Root();
            const std::vector<WorkshopFunctionGeneric*> counters = root.FindAll<WorkshopFunctionGeneric>();
            ASSERT_EQ(counters.size(), 1u);
            EXPECT_EQ(counters[0]->BuildingID(), building.ID);
            std::vector<std::string> offered;
            for (const BuildingUpgrade* upgrade : root.FindAll<BuildingUpgrade>()) {
                EXPECT_EQ(upgrade->BuildingID(), building.ID);
                offered.push_back(upgrade->RecipeGroupID());
            }
            std::vector<std::string> upgrades;
            for (const auto& [groupID, upgrade] : building.BuildingUpgrades) upgrades.push_back(groupID);
            EXPECT_THAT(offered, UnorderedElementsAreArray(upgrades));
            engine.Scenes().UnloadAsync(*room);
        });
        RunFrames(2);
    }
    EXPECT_EQ(visited, entered);
    // Without this, data with no enterable building would pass with nothing checked.
    EXPECT_GT(entered, 0);
}

}  // namespace
}  // namespace Quillmere
