/*
 * Runs the content rules over the shipped data, then damages that data in one place at a time to
 * show that the rules notice. Check does the work for all the tests: it reads the content afresh,
 * applies the rules, tries the game's own loader if they found nothing, and returns the violations
 * as text, which is empty for sound content. The tests share the fixture's `assets`, where a
 * written file stands in for the shipped one until it is removed. A case must therefore be
 * replaced or removed before the next one is checked.
 */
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
    // `file` is a bare name for a JSON file and a path with its ending for XML. An empty `from`
    // searches from the start of the file. `after` replaces the whole of `before`, so an insertion
    // has to repeat it: "ITEM_002b:" becoming "ITEM_002b:2" puts a 2 in front of the amount
    // already there. `violation` need only be a part of the report, which is why many rows give
    // just the end of a message.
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
    {"SceneCollection", "", "\"SceneName\": \"LoftScene\"", "\"SceneName\": \"gardenScene\"", "gardenScene: SceneName: is listed already as GardenScene"},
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

    {"SceneCollection", "CutsceneRelatedScenes", "\"CutsceneScene\"}", "\"CutsceneScene\", \"IsFoundationScene\": true}", "CutsceneScene: IsFoundationScene: must be false"},
    {"SceneCollection", "UIPanelScenes", "\"SettingsPanel\"}", "\"Settings\"}", "SettingsPanel: SceneReference: names no scene"},
    {"Scenes/GardenScene.xml", "id=\"Hive\"", "x=\"-2.24\"", "x=\"-2\"", "GardenScene.xml: Hive: must stand at (-2.24, 0.361)"},
    {"Scenes/CoreScene.xml", "", "gardenCameraPosition=\"-0.4 0.3\"", "", "CoreScene.xml: CameraController: gardenCameraPosition: must be written"},
    {"Config/Theme.xml", "Text.small", "fontSize=\"28\"", "fontSize=\"22\"", "Theme.xml: Text.small: its text may come to 22, below 26"},
    {"Templates/InventoryItem.xml", "id=\"Name\"", "minFontSize=\"26\"", "minFontSize=\"20\"", "InventoryItem.xml: Name: its text may come to 20.0 pixels of a 1080 high screen, below 26"},
    {"Scenes/Panels/ExpeditionStartPanel.xml", "fontSize=\"34\" grow=\"1\"", "minFontSize=\"33\"", "", "Panels/ExpeditionStartPanel.xml: Text: its text may come to 20.8 pixels"},
    {"Templates/MergeFailedHelpText.xml", "", "scale=\"0.0062\"", "scale=\"0.0045\"", "MergeFailedHelpText.xml: HintText: its text may come to 19.3 pixels"},
    {"Scenes/CoreScene.xml", "", "defaultZoom=\"0.8\"", "", "CoreScene.xml: CameraController: defaultZoom: must be written, for the size of the world's texts"},
    {"Scenes/CoreScene.xml", "", "hiveCameraPosition=\"1.314282", "hiveCameraPosition=\"-3", "CameraController: hiveCameraPosition: sees (-12.84, -4.63) to (6.84, 6.43), outside HiveScene's bounds"},
    {"Scenes/HiveScene.xml", "", "size=\"25 15\"", "size=\"25 12.4\"", "CameraController: hiveCameraPosition: sees (-8.53, -6.48) to (11.15, 8.28), outside HiveScene's bounds"},
    {"Scenes/CoreScene.xml", "", "gardenCameraLockPosition=\"-0.8835822 -0.3755833\"", "gardenCameraLockPosition=\"5 -4\"", "EntityLayer: Daisy at (-2, 0) lies outside the locked view"},
    {"Scenes/HiveScene.xml", "", "name=\"UPGRADE_HIVE_001\"", "name=\"UPGRADE_HIVE_000\"", "HiveScene.xml: TableSections: UPGRADE_MERGETABLE_001 does not touch the base"},
    {"Scenes/SettingsPanel.xml", "", "order=\"40\"", "order=\"13\"", "SettingsPanel.xml: Canvas: order: 13 of the panels must sort at least 2 above the HUD"},
    {"Scenes/TooltipScene.xml", "", "order=\"90\"", "order=\"81\"", "order: 81 of the tooltips must sort at least 2 above the dialogs, of which Dialogs/GenericModalDialog.xml sorts at 80"},
    {"Scenes/Dialogs/ErrorModalDialog.xml", "", "order=\"80\"", "order=\"99\"", "Dialogs/ErrorModalDialog.xml: Canvas: order: must be below 99"},
    {"Templates/InputBlocker.xml", "", "order=\"19\"", "order=\"12\"", "InputBlocker.xml: Canvas: order: must cover the HUD, which reaches 12"},
    {"Scenes/CoreScene.xml", "", "<ItemFeedbackViewManager riseCeiling=\"#RiseCeiling\"/>", "", "CoreScene.xml: ItemFeedbackViewManager: is missing"},
    {"Scenes/Dialogs/ErrorModalDialog.xml", "", "UI/Icons/Warning", "UI/Icons/Warned", "ErrorModalDialog.xml: Image: sprite: there is no picture UI/Icons/Warned"},
};

// A plot of 3 x 3 open cells inside a closed rim; each case fills in the rows of the ground and of what stands
// on it.
constexpr std::string_view SMALL_GARDEN = R"(<Scene name="GardenScene">
  <GardenSceneAssistant cameraBounds="#Bounds" gridView="#Ground" gridEntityViewLayer="#Entities"/>
  <Node id="Bounds" x="1" y="-1"><WorldBounds size="20 11"/></Node>
  <TileLayer id="GroundLayer" shape="diamond" origin="-2 -2">
    <tile key="a" name="Free"/>
    <tile key="x" name="Closed"/>
    {}
  </TileLayer>
  <GridView id="Ground" tileLayer="#GroundLayer" inaccessibleTile="Closed"/>
  <TileLayer id="EntityLayer" shape="diamond" origin="-1 -1">
    <tile key="d" name="Daisy" properties="flowerID=FLOWER_001"/>
    <tile key="e" name="Poppy" properties="flowerID=FLOWER_002"/>
    <tile key="g" name="Grass" properties="mineID=MINE_GRASS"/>
    <tile key="s" name="Stump" properties="mineID=MINE_STUMP"/>
    <tile key="q" name="Quarry" properties="mineID=MINE_QUARRY"/>
    {}
  </TileLayer>
  <GridView id="Entities" tileLayer="#EntityLayer"/>
  <SpriteRenderer id="Hive" x="-2.24" y="0.36"/>
</Scene>)";
// Rows run from the top down. With the ground's origin at (-2, -2), the first letter is the cell
// (-2, 2) and the middle one (0, 0), so the open cells reach from -1 to 1 both ways. The layer of
// entities starts at (-1, -1), and its three rows of three lie exactly on those open cells.
constexpr std::string_view CLOSED_RIM = "x x x x x\nx a a a x\nx a a a x\nx a a a x\nx x x x x";
// clang-format on

class ContentTest : public EngineTest {
protected:
    // One line each. The rules go first, because the game's loader cannot tell in which field it gave up.
    std::string Check() {
        // Made anew for each call, so nothing read for an earlier case carries over into this one.
        AssetStore store(assets, codecs);
        // Declared outside the try block because Content keeps a reference to it, and because what
        // the rules had found before an exception must still be there for the report.
        Violations violations;
        try {
            // Reads all the files at once. If one is missing or is no JSON, this throws, no rule
            // runs, and the error's text is the sole violation. That is how the row that takes a
            // brace out of ItemData gets its "ItemData.json:".
            const Content content(store, violations);
            // A rule that records violations does not stop the ones after it, but a rule that
            // throws does: its error joins what was found so far, and the rest are skipped.
            for (const auto rules : {CheckBasics, CheckTutorial, CheckGarden, CheckHive, CheckWorld,
                                     CheckReachability, CheckCutscenes, CheckScenes})
                rules(content);
            // An error thrown while loading is caught below like any other, so data that satisfies
            // the rules but that the game cannot load still fails the check.
            if (violations.empty()) LoadAsTheGameDoes(store);
        } catch (const Error& error) {
            violations.insert(error.what());
        }
        return fmt::to_string(fmt::join(violations, "\n"));
    }

    // Loads the data files with the game's own loader into a store that is thrown away. The result
    // is not examined; what counts is whether an error is thrown on the way, which Check then
    // reports.
    void LoadAsTheGameDoes(AssetStore& store) {
        const GlobalAssetInstaller config(store);
        DataStore data;
        DataLoader loader(data, config.beeActionsDurations, store, log);
        // Declared last, and so destroyed first: the routine's lifetime ends before the loader and
        // the data it fills.
        Lifetime loading;
        engine.Routines().Start(loading, loader.LoadAllDataFiles());
        // No frames run here, so the requests that the routine has left with the store are carried
        // out by hand. The loop goes over those taken at this point.
        for (const auto& request : store.TakeRequests()) request();
    }
};

TEST_F(ContentTest, TheShippedContentIsSound) {
    const std::string violations = Check();
    // The whole report is the message, so a failing run shows all the violations found, not just
    // the first.
    EXPECT_TRUE(violations.empty()) << violations;
}

TEST_F(ContentTest, EachBreakageIsReported) {
    for (const auto& [file, from, before, after, violation] : BREAKAGES) {
        SCOPED_TRACE(violation);
        // Tries the configuration folder first. "RarityColors" is found there, while "ItemData" is
        // not and falls through to Data/AddressableData two steps below. An XML file already
        // brings its path, such as "Config/Theme.xml", which replaces this guess.
        std::string path = fmt::format("Config/{}.json", file);
        if (file.ends_with(".xml")) path = file;
        if (!assets.SizeOf(path)) path = fmt::format("Data/AddressableData/{}.json", file);
        std::string text = assets.Read(path).value();
        // The search starts where `from` begins, not where it ends, so `before` may overlap it. If
        // `from` is not in the file, the inner search gives npos, and searching from there gives
        // npos again; the one assertion below thus covers both texts. It comes ahead of the write,
        // so a case that no longer fits the data leaves no changed file behind.
        const std::size_t at = text.find(before, text.find(from));
        ASSERT_NE(at, std::string::npos) << "The data has changed under this case.";

        // replace alters `text` in place and returns it. One occurrence changes, even if the same
        // words stand elsewhere in the file.
        assets.Write(path, text.replace(at, before.size(), after));
        // Looks for a part of the report, because one change may well break several rules at once.
        EXPECT_THAT(Check(), testing::HasSubstr(violation));
        // Brings the shipped text back. Many rows change the same file, and without this the next
        // one would read the text with the last damage still in it.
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
        // Each case overwrites the same file, so it needs removing just once, after the loop.
        assets.Write("Dialogue/Broken.txt", fmt::format("[BROKEN]\n{}\n", script));
        EXPECT_THAT(Check(), testing::HasSubstr(violation));
    }
    assets.Remove("Dialogue/Broken.txt");
    // Here the file's name is at fault, not its text: the report asks for a "CutsceneNotFound",
    // which is "Cutscene" followed by the name of the file.
    assets.Write("Dialogue/NotFound.txt", "");
    EXPECT_THAT(Check(), testing::HasSubstr("there is no CutsceneNotFound"));
}

TEST_F(ContentTest, EachBrokenGardenIsReported) {
    const struct {
        // An empty `violation` marks the sound garden. That garden has nine open cells and fills
        // two, with a daisy and grass, which leaves the seven free cells that the rule wants. The
        // case with three patches of grass around the daisy fills four, hence "5 free cells, not
        // 7". Positions in the messages count from the middle of the plot, so the quarry to the
        // right of the middle is at (1, 0).
        std::string_view ground, entities, violation;
    } cases[] = {
        {CLOSED_RIM, ". . .\n. d g\n. . .", ""},
        {"a a a a a\nx a a a x\nx a a a x\nx a a a x\nx x x x x", ". d .",
         "GroundLayer: (-2, 2) on the rim must be closed"},
        {"x x x x x\nx a a a x\nx a x a x\nx a a a x\nx x x x x", ". . .\n. . d",
         "GroundLayer: the cell (0, 0) must be open"},
        {CLOSED_RIM, "g g g\ng g g\ng g g", "EntityLayer: MINE_GRASS at (-1, -1) can never be reached"},
        {CLOSED_RIM, "s . .\n. d .\n. . .", "lies outside the plot"},
        {CLOSED_RIM, ". . .\n. s s\nd . .", "is also under Stump at"},
        {CLOSED_RIM, ". g .\n. d g\n. g .", "EntityLayer: the locked view shows 5 free cells, not 7"},
        {CLOSED_RIM, ". . .\n. d e\n. . .",
         "EntityLayer: must plant FLOWER_001 alone, not FLOWER_001, FLOWER_002"},
        {CLOSED_RIM, ". . .\n. d q\n. . .", "EntityLayer: Quarry at (1, 0): \"MINE_QUARRY\" is no obstacle"},
    };
    for (const auto& [ground, entities, violation] : cases) {
        SCOPED_TRACE(violation);
        // The first pair of braces in the garden takes the ground and the second the entities, so
        // the order of the arguments matters. A literal brace added to that text would have to be
        // doubled.
        assets.Write("Scenes/GardenScene.xml", fmt::format(fmt::runtime(SMALL_GARDEN), ground, entities));
        const std::string violations = Check();
        if (violation.empty()) {
            // Violations that name other files are allowed here; the garden's own file must not be
            // mentioned. This shows that the small garden is sound in itself, so the other cases
            // are reported for what they change and not for the frame they share.
            EXPECT_THAT(violations, testing::Not(testing::HasSubstr("GardenScene.xml"))) << violations;
        } else {
            EXPECT_THAT(violations, testing::HasSubstr(violation));
        }
    }
    // Each case wrote over the one before, so one removal after the loop restores the shipped
    // garden.
    assets.Remove("Scenes/GardenScene.xml");
}

// The book that the bees-menu button opens comes later; when it does, its blocker must not hide the button.
TEST_F(ContentTest, AMenuThatHidesItsButtonIsReported) {
    // The book's canvas sorts at 50 and the button at 35, as the expected message says. Since 35
    // is not above 50, the rule has to report it.
    assets.Write("Scenes/CollectionUI.xml", R"(<Scene name="CollectionUI"><Canvas order="50"/></Scene>)");
    EXPECT_THAT(Check(), testing::HasSubstr(
                             "BeesMenuHUD.xml: BeesMenuHUDSceneAssistant: orderOverBook: 35 must be above "
                             "CollectionUI.xml's 50, or the book covers the button"));
    assets.Remove("Scenes/CollectionUI.xml");
}

}  // namespace
}  // namespace Quillmere::ContentCheck
