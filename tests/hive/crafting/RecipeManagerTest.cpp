/*
 * Drives the recipe manager directly, without opening a screen, and checks what a craft pays,
 * grants and counts, which recipes a group lists, and how loudly a station calls for the player. A
 * test starts from a freshly launched game, holds a few items, then asks Recipes() and compares
 * the answers with inventory, chore progress or log.
 */
#include "support/Throws.h"
#include "support/WithHive.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;

constexpr const char* RESEARCH = RecipeManager::RECIPEGROUP_RESEARCH_ID;
constexpr const char* BAKERY = "RECIPEGROUP_HIVESTATION01";
constexpr const char* BAKER = BeeManager::BEE_CRAFTER_02;

class RecipeManagerTest : public WithHive<> {
protected:
    void SetUp() override { Launch(); }

    void Hold(const ItemCollection& items) { Services().inventory.AddItems(items); }
    // Meant for groups that the data knows: an unknown group gives an empty result, on which
    // value() throws.
    std::vector<std::string> Known(const char* group) {
        return Recipes().GetDiscoveredRecipesForRecipeGroup(group).value();
    }
};

TEST_F(RecipeManagerTest, OnlyACraftThatIsPaidForAtHerStationCountsForTheBee) {
    Hold({{BAKER, 1}, {"ITEM_JAR", 2}});
    EXPECT_TRUE(Recipes().CraftRecipeAtStation("RECIPE_BUN", BAKERY));
    // Made at a station that is not the baker's, the same recipe pays and grants as usual but adds
    // nothing to her chores, which stand at 1 after two buns.
    EXPECT_TRUE(Recipes().CraftRecipeAtStation("RECIPE_BUN", "RECIPEGROUP_VILLAGE"));
    // Both jars are gone by now, so this is refused, as is the unknown recipe after it; these are
    // the two errors counted below.
    EXPECT_FALSE(Recipes().CraftRecipeAtStation("RECIPE_BUN", BAKERY));
    EXPECT_FALSE(Recipes().CraftRecipeAtStation("RECIPE_NONE", BAKERY));

    EXPECT_EQ(Held("ITEM_BUN"), 2);
    EXPECT_EQ(Held("ITEM_JAR"), 0);
    EXPECT_THAT(ChoreProgress(BAKER), ElementsAre(1, 1));
    EXPECT_EQ(TakeLogged(LogType::Error).size(), 2);
}

// The kitchen can be opened from a designer's button before Maud has come; nobody's chores count then.
TEST_F(RecipeManagerTest, AStationWhoseBeeHasNotComeStillCrafts) {
    Hold({{"ITEM_JAR", 1}});
    EXPECT_TRUE(Recipes().CraftRecipeAtStation("RECIPE_BUN", BAKERY));
    EXPECT_EQ(Held("ITEM_BUN"), 1);
    EXPECT_FALSE(Services().beeManager.IsBeeUnlocked(BAKER));
}

TEST_F(RecipeManagerTest, AOneOffRecipeGoesWithItsCraftIfItIsHeld) {
    Hold({{"RECIPE_BUN", 1}, {"RECIPE_FEAST", 1}, {"ITEM_JAR", 2}});
    EXPECT_THAT(Known(BAKERY), ElementsAre("RECIPE_FEAST", "RECIPE_BUN"));
    EXPECT_TRUE(Recipes().CraftRecipe("RECIPE_FEAST"));
    EXPECT_THAT(Known(BAKERY), ElementsAre("RECIPE_BUN"));
    // Crafting does not ask whether the recipe is still held: the first craft used it up, and the
    // second succeeds all the same.
    EXPECT_TRUE(Recipes().CraftRecipe("RECIPE_FEAST"));
    EXPECT_EQ(Held("ITEM_BUN"), 2);
}

TEST_F(RecipeManagerTest, EachResearchLeadsToTheNextAndALoadCatchesUp) {
    Hold({{BeeManager::BEE_CRAFTER_01, 1},
          {"RESEARCH_HIVEUPGRADE_001", 1},
          {"RESEARCH_HIVEUPGRADE_002", 1},
          {"ITEM_NECTAR", 10}});
    Recipes().CraftRecipeAtStation("RESEARCH_HIVEUPGRADE_001", RESEARCH);
    EXPECT_THAT(Known(RESEARCH), ElementsAre("RESEARCH_HIVEUPGRADE_002"));
    // The next research was held already, and finishing the first does not add a second copy.
    EXPECT_EQ(Held("RESEARCH_HIVEUPGRADE_002"), 1);
    EXPECT_EQ(Hive().HiveLevel(), 1);
    EXPECT_THAT(ChoreProgress(BeeManager::BEE_CRAFTER_01), ElementsAre(0, 0, 0, 1));

    Hold({{"UPGRADE_HIVE_002", 1}, {"UPGRADE_HIVE_003", 1}});
    Relaunch();
    EXPECT_THAT(Known(RESEARCH), testing::IsEmpty());
}

TEST_F(RecipeManagerTest, AStationCallsLoudlyForWhatIsNewAndQuietlyForWhatCanBeMadeAgain) {
    const auto attention = [this] { return Recipes().GetAttentionLevelForCrafterBeeID(BAKER); };
    EXPECT_EQ(attention(), AttentionLevel::None);
    Hold({{BAKER, 1}});
    // Unseen is enough for High, with no jar held. Once seen, the recipe must be affordable to
    // count: two jars bring High back for a first bun, and after it the one jar left gives Low.
    EXPECT_EQ(attention(), AttentionLevel::High);
    Services().milestoneManager.SetRecipeToSeen("RECIPE_BUN");
    EXPECT_EQ(attention(), AttentionLevel::None);
    Hold({{"ITEM_JAR", 2}});
    EXPECT_EQ(attention(), AttentionLevel::High);
    Recipes().CraftRecipe("RECIPE_BUN");
    EXPECT_EQ(attention(), AttentionLevel::Low);

    // An unknown group is an empty result for the listing but an exception for the other two
    // calls.
    EXPECT_FALSE(Recipes().GetDiscoveredRecipesForRecipeGroup("NOWHERE"));
    EXPECT_THAT([&] { Recipes().CanMakeAnyRecipeInGroup("NOWHERE"); }, ThrowsWith("not in List: NOWHERE"));
    EXPECT_THAT([&] { Recipes().GetAttentionLevelForRecipeGroup("NOWHERE"); }, ThrowsWith("'NOWHERE'"));
}

TEST_F(RecipeManagerTest, TheDataDescribesRecipesAndTellsAnAbsentMergeResultFromAnEmptyOne) {
    const DataStore& data = Services().dataStore;
    EXPECT_EQ(data.GetBasicDataDetailsForID("RECIPE_BUN"),
              (DataStore::BasicDataDetails{"Bun", "RECIPE_BUN", "Sticky.", "Earn from special Expeditions",
                                           "Recipe"}));
    EXPECT_EQ(data.ItemData().Get("ITEM_JAR").MergeResultID, "");
    EXPECT_EQ(data.ItemData().Get("ITEM_BUN").MergeResultID, std::nullopt);
}

}  // namespace
}  // namespace Quillmere
