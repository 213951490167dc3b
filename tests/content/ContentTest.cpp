#include "content/Rules.h"
#include "core/data/DataLoader.h"
#include "core/data/DataStore.h"
#include "core/wiring/GlobalAssetInstaller.h"
#include "engine/base/Scheduler.h"
#include "support/EngineTest.h"

namespace Quillmere::ContentCheck {
namespace {

// In `file`, the first `before` that follows the text `from` becomes `after`.
struct Breakage {
    std::string_view file, from, before, after, violation;
};

// clang-format off
constexpr Breakage BREAKAGES[] = {
    {"ItemData", "ITEM_XP", "{", "", "ItemData.json:"},
    {"FlowerData", "FLOWER_001", "\"#", "\"#no", "PetalRGB"},
    {"RecipeData", "RECIPE_BUN", "RequiredItems", "Required", "RecipeData.json: RECIPE_BUN: RequiredItems: is missing"},
    {"RecipeData", "RECIPE_BUN", "ITEM_002:", "ITEM_002;", "RECIPE_BUN: RequiredItems: \"ITEM_002;"},
    {"TreeData", "", "TREE_WALNUT", "SITE_WALNUT", "SITE_WALNUT: ID: is also in TreeData.json"},
    {"MineData", "", "MINE_LOG", "MINE_STUMP", "MINE_STUMP: is there twice"},
    {"ItemBundleData", "", "BUNDLE_HC", "BUNDLE_GOLD", "ItemBundleData.json: BUNDLE_HC: is missing"},
    {"RarityColors", "", "EPIC", "GRAND", "RarityColors.json: EPIC: is missing"},
    {"UIIcons", "", "GROW", "GROWTH", "UIIcons.json: GROW: is missing"},
    {"ItemData", "\"ID\": \"ITEM_014\"", "\"OVERWORLD\"", "\"\"", "ITEM_014: SceneID: must be \"OVERWORLD\""},
    {"ItemData", "", "RECIPE_BUN", "RECIPE_LOAF", "ITEM_020: SourceIDs: \"RECIPE_LOAF\" is no source"},
    {"SceneCollection", "GardenScene", "true", "false", "GardenScene: IsFoundationScene: must be true"},
    {"LevelUpRewardData", "", "RECIPE_TART:1", "RECIPE_TART:2", "RewardItems: must give RECIPE_TART singly"},
    {"LevelUpRewardData", "", "RECIPE_TART", "TREE_WALNUT", "\"TREE_WALNUT\" is nothing that the inventory can hold"},
    {"LevelUpRewardData", "", "\"Cutscene\": \"", "\"Cutscene\": \"LOST", "LEVEL_000: Cutscene: \"LOST\" is no dialogue node"},

    {"LevelUpRewardData", "LEVEL_004", "17", "18", "LEVEL_004: XPToLevelUp: must be 17"},
    {"LevelUpRewardData", "", "BEE_EXPLORER_01", "BEE_EXPLORER_02", "LEVEL_005: RewardItems: must give Vivian"},
    {"LevelUpRewardData", "LEVEL_003", "FLOWER_002", "FLOWER_101", "FLOWER_101: Group: must be \"FLOWER\""},
    {"RecipeData", "", "ITEM_NECTAR:70", "ITEM_NECTAR:75", "RequiredItems: must be just ITEM_NECTAR:70"},
    {"ItemBundleData", "BUNDLE_HONEY", "ITEM_002b", "ITEM_003b", "BUNDLE_HONEY: a roll may hold too few ITEM_002b"},
    {"ItemBundleData", "BUNDLE_HONEY", "ITEM_002b:", "ITEM_002b:2", "BUNDLE_HONEY: may fill the table"},
    {"ExpeditionData", "", "\"BeePower\": 50", "\"BeePower\": 75", "C001_CLEARFOG_001: BeePower: must be at most 50"},

    {"FlowerData", "FLOWER_020", "\"NumHarvests\": ", "\"NumHarvests\": 1", "FLOWER_020: NumHarvests: the last harvest"},
    {"FlowerData", "", "ITEM_010", "", "FLOWER_101: ItemPerHarvest: \"\" is not in ItemData.json"},
    {"FlowerLookup", "", "FLOWER_009", "FLOWER_099", "FlowerLookup.json: FLOWER_009: is missing"},
    {"BeeData", "", "HARVEST_FLOWER", "NURTURE_FLOWER", "BEE_GARDENER_01: Level01.ChoreListChoreID: repeats"},
    {"BeeData", "", "CRAFT_ITEM", "MERGE_ITEM", "BEE_CRAFTER_02: Level01.ChoreListChoreID: nothing counts"},
    {"BeeAnimations", "ForageReturn", "\"Fly-Laden\"", "", "BeeAnimations.json: ForageReturn: is empty"},

    {"RecipeData", "RECIPE_BUN", "ITEM_002", "ITEM_002a", "RECIPE_BUN: RequiredItems: ITEM_002a goes to the merge table"},
    {"RecipeData", "RECIPE_BUN", "ITEM_002", "ITEM_NECTAR", "RECIPE_BUN: RequiredItems: repeats ITEM_NECTAR"},
    {"RecipeData", "", "true", "false", "RESEARCH_CLEARFOG_001: IsOneOff: must be true"},
    {"ItemData", "", "\"MergeResultID\": \"ITEM_002\"", "\"MergeResultID\": \"ITEM_002b\"", "the chain never ends"},
    {"ItemData", "", "\"MergeResultID\": \"ITEM_036\"", "\"MergeResultID\": \"ITEM_004\"", "must lead to a clearing tool"},
    {"RecipeGroupData", "", "RECIPE_BOAT", "RECIPE_BUN", "RECIPE_BUN: must be listed in one group"},
    {"ItemBundleExpeditionLookup", "", "SITE_WALNUT", "Walnut Grove", "BUNDLE_TWIGS: ExpeditionSiteName: \"Walnut Grove\" is not in"},

    {"CampaignData", "", "C002_E003", "C002_E002", "C002_E002: must be listed once in CampaignData.json"},
    {"ExpeditionData", "C001_E004", "SPECIAL_005", "UPGRADE_CLEARFOG_002", "C001_E004: ID: must contain CLEARFOG"},
    {"ExpeditionData", "", "\"SITE_REEDS\"", "\"SITE_WALNUT\"", "C002_E001: LocationID: must be \"SITE_REEDS\""},
    {"ExpeditionData", "", "\"BeePowerBonus\": 100", "\"BeePowerBonus\": 50", "BeePowerBonus: must be at least 51"},
    {"ExpeditionSiteData", "", "BUNDLE_TWIGS", "DISCOVERY_SITE_COVE", "SITE_WALNUT: Level1.RewardItems: only a story"},
    {"OverworldBuildingData", "", "\"UPGRADE_FORGE_001\"", "", "BUILDING_FORGE: RecipeGroupUpgradeToken: must be as long"},
    {"BuildingSceneLookup", "", "BUILDING_FORGE", "BUILDING_HOUSE_SMALL", "BuildingSceneLookup.json: BUILDING_FORGE: is missing"},
    {"BuildingSceneLookup", "", "ForestFriendLulu", "Lulu", "FRIEND_LULU: sceneName: must contain ForestFriend"},
    {"ForestFriendData", "", "|", " ", "FRIEND_LULU: GiftResponses: "},
    {"ForestFriendData", "", "\"FRUIT\"", "\"ITEM_004\"", "\"ITEM_004\" is neither a gift nor an item type"},

    {"LevelUpRewardData", "", "RECIPE_KITE", "RECIPE_TEA", "SECTION_MERE: is out of reach for lack of UPGRADE_CLEARFOG_006"},
    {"RecipeData", "RECIPE_FAN", "ITEM_015", "ITEM_016", "RECIPE_FAN: is out of reach for lack of ITEM_016"},
    {"ExpeditionData", "C002_E001", "ITEM_NECTAR", "SPECIAL_005", "C002_E001: is out of reach for lack of a way to get SPECIAL_005 again"},
    {"OverworldBuildingData", "", "SPECIAL_011:1", "SPECIAL_011:2", "BUILDING_JOINERY: there is not enough SPECIAL_011"},
    {"OverworldBuildingData", "", "SPECIAL_024", "SPECIAL_001", "ItemData.json: SPECIAL_024: has no use"},
    {"ExpeditionData", "", "SPECIAL_022", "SPECIAL_001", "ItemData.json: SPECIAL_022: cannot be obtained"},
    {"LevelUpRewardData", "", "FLOWER_005", "FLOWER_004", "FlowerData.json: FLOWER_005: has no fixed source"},
};
// clang-format on

class ContentTest : public EngineTest {
protected:
    // One line each. The rules go first, because the game's loader cannot tell in which field it gave up.
    std::string Check() {
        AssetStore store(assets, codecs);
        Violations violations;
        try {
            const Content content(store, violations);
            for (const auto rules : {CheckBasics, CheckTutorial, CheckGarden, CheckHive, CheckWorld,
                                     CheckReachability, CheckCutscenes})
                rules(content);
            if (violations.empty()) LoadAsTheGameDoes(store);
        } catch (const Error& error) {
            violations.insert(error.what());
        }
        return fmt::to_string(fmt::join(violations, "\n"));
    }

    void LoadAsTheGameDoes(AssetStore& store) {
        const GlobalAssetInstaller config(store);
        DataStore data;
        DataLoader loader(data, config.beeActionsDurations, store, log);
        Lifetime loading;
        engine.Routines().Start(loading, loader.LoadAllDataFiles());
        for (const auto& request : store.TakeRequests()) request();
    }
};

TEST_F(ContentTest, TheShippedContentIsSound) {
    const std::string violations = Check();
    EXPECT_TRUE(violations.empty()) << violations;
}

TEST_F(ContentTest, EachBreakageIsReported) {
    for (const auto& [file, from, before, after, violation] : BREAKAGES) {
        SCOPED_TRACE(violation);
        std::string path = fmt::format("Config/{}.json", file);
        if (!assets.SizeOf(path)) path = fmt::format("Data/AddressableData/{}.json", file);
        std::string text = assets.Read(path).value();
        const std::size_t at = text.find(before, text.find(from));
        ASSERT_NE(at, std::string::npos) << "The data has changed under this case.";

        assets.Write(path, text.replace(at, before.size(), after));
        EXPECT_THAT(Check(), testing::HasSubstr(violation));
        assets.Remove(path);
    }
}

TEST_F(ContentTest, EachBrokenScriptIsReported) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Said to nobody.", "Broken.txt:2: BROKEN: a line is said before anyone is set to speak"},
        {"> AddCharacter Lulu\n> RemoveCharacter Lulu\n> SetSpeakingCharacter Lulu",
         "Lulu speaks without being"},
        {"> RegisterProp Sky Cutscenes/Nowhere", "there is no picture Cutscenes/Nowhere"},
        {"> RegisterProp Seed FlowerSeeds/FLOWER_001\n> AddProp Seed", "Seed is used before it is loaded"},
        {"> SetBackground Sky", ":2: BROKEN: Sky is used before it is registered"},
        {"> RegisterSpineProp Bee Bees/Gardener Nobody", "Bees/Gardener has no skin Nobody"},
        {"> RegisterSpineProp Bee Bees/Gardener\n> LoadPendingProps\n> AddSpineProp Bee Dance",
         "Bee has no animation Dance"},
        {"> AddCharacter Stranger", "there is no character Stranger"},
        {"> AddCharacter Lulu\n> SetCharacterStagePosition Lulu TopLeft\n> SetCharacterStagePosition Lulu "
         "TopRight",
         ":4: BROKEN: Lulu is placed twice"},
    };
    for (const auto& [script, violation] : cases) {
        SCOPED_TRACE(violation);
        assets.Write("Dialogue/Broken.txt", fmt::format("[BROKEN]\n{}\n", script));
        EXPECT_THAT(Check(), testing::HasSubstr(violation));
    }
    assets.Remove("Dialogue/Broken.txt");
    assets.Write("Dialogue/NotFound.txt", "");
    EXPECT_THAT(Check(), testing::HasSubstr("there is no CutsceneNotFound"));
}

}  // namespace
}  // namespace Quillmere::ContentCheck
