#include "engine/base/Strings.h"
#include "engine/scene/Element.h"
#include "hive/bundles/view/ItemBundleUI.h"
#include "hive/bundles/view/ItemGenerator.h"
#include "hive/merge/view/MergeTableClearAbilityIcon.h"
#include "hive/merge/view/MergeTableHelperHUDSceneAssistant.h"
#include "hive/merge/view/MergeTableInputHandler.h"
#include "shell/camera/CameraController.h"
#include "support/WithHive.h"

namespace Quillmere {
namespace {

using Phase = FingerInput::Phase;

// The hive floor on the small hive's table: columns 0 to 3 of the rows -1 to 1 are the base, and column 4 is
// the wing, still shut.
constexpr const char* FLOOR = R"(
  <Node><PlaceholderGameSceneAssistant cameraBounds="#Bounds"/><HiveSceneInstaller mergeTableView="#Table"/></Node>
  <Node id="Bounds"><WorldBounds size="24 14"/></Node>
  <Node id="Table" name="Table">
    <MergeTableView mergeTableDefinition="#Cells" mergeTableExpansions="#Sections" gridViewTile="Cell"/>
    <MergeTableInputHandler/>
    <BoxCollider size="12 6"/>
    <TileLayer id="Sections" shape="hexagon" cellSize="0.9 1.039" origin="0 -1">
      <tile key="b" name="UPGRADE_HIVE_001"/><tile key="w" name="UPGRADE_MERGETABLE_001"/>
      b b b b w
      b b b b w
      b b b b w
    </TileLayer>
    <TileLayer id="Cells" shape="hexagon" cellSize="0.9 1.039" origin="0 -1">
      <tile key="c" name="Cell" sprite="Hive/TableCell"/>
      c c c c c
      c c c c c
      c c c c c
    </TileLayer>
  </Node>
  <Node name="HiveGenericParent"/>
  <Node name="Honey" x="-3" y="0">
    <HoneyGeneratorView spriteRenderer="#HoneySprite" hiveAttentionBadge="#HoneyBadge"/>
    <BoxCollider size="1.2 1.2"/>
    <SpriteRenderer id="HoneySprite" sprite="Hive/HoneyCollector"/>
    <SortingGroup scale="0.01"><Node size="120"><Use id="HoneyBadge" template="AttentionBadge"/></Node></SortingGroup>
  </Node>
  <Canvas>
    <Row id="Tray"><ItemBundleUI itemBundleHolderContent="#TrayContent" tray="#Tray"/><Row id="TrayContent"/></Row>
    <Image sprite="UI/Icons/Clear" size="150" anchor="bottom-right" blocks="true">
      <MergeTableClearAbilityIcon abilityObject="#Dragged"/>
      <Image id="Dragged" sprite="UI/Icons/Clear" size="100" floating="true"><MergeTableClearAbilityObject/></Image>
    </Image>
  </Canvas>)";

class MergeTableViewTest : public WithHive<> {
protected:
    MergeTableViewTest() {
        assets.Write("Scenes/HiveScene.xml", fmt::format("<Scene name='HiveScene'>{}</Scene>", FLOOR));
        WriteSave(SaveWith(6));
        Launch();
        Services().inventory.AddAmount(BASE_TABLE, 1);
        Services().sceneLoader.NavigateToSceneAsync(HIVE_SCENE_NAME);
        RunFrames(10);
        TakeLogged(LogType::Warning);  // the small hive's items have no pictures
    }

    MergeTableView& View() { return *Handle<MergeTableView>(engine.Scenes().Find<MergeTableView>()); }
    glm::vec2 WorldToScreen(glm::vec2 world) {
        return Services().gameCore.MainCameraController()->WorldToScreenPoint(world);
    }
    glm::vec2 CellOnScreen(HexCoordinates cell) { return WorldToScreen(View().GridToWorldPosition(cell)); }

    void Put(HexCoordinates cell, const std::string& itemID) {
        for (const auto& tile : Table().AllHexTiles()) {
            if (tile->HexCoordinates() == cell) tile->SetItemID(itemID);
        }
    }
    std::string At(HexCoordinates cell) { return Table().GetItemAtIndex(cell).value_or("-"); }

    // Presses, moves over a few frames as a finger would, and stops there without lifting.
    void Hold(HexCoordinates from, HexCoordinates to, int finger = 0) {
        const glm::vec2 start = CellOnScreen(from);
        const glm::vec2 end = CellOnScreen(to);
        Touch(Phase::Down, start, finger);
        for (float step = 0.25f; step <= 1; step += 0.25f)
            Touch(Phase::Move, glm::mix(start, end, step), finger);
    }
    void Drag(HexCoordinates from, HexCoordinates to) {
        Hold(from, to);
        Touch(Phase::Up, CellOnScreen(to));
        RunFrames(2);
    }
    bool ShowsMergeFailedHint() { return engine.Scenes().Find<FloatingHelpText>() != nullptr; }
};

TEST_F(MergeTableViewTest, TheDraggedItemIsUnderTheFingerInTheFrameItMoved) {
    Put({0, 0}, "ITEM_JAR");
    Touch(Phase::Down, CellOnScreen({0, 0}));
    const glm::vec2 point = CellOnScreen({2, 1}) + glm::vec2(7, -5);
    Touch(Phase::Move, point);

    const auto* item = View().ItemViewAt({0, 0});
    ASSERT_NE(item, nullptr);
    EXPECT_LT(glm::distance(WorldToScreen(item->ItemSprite().GetNode().Position()), point), 0.5f);
}

// The picture's size comes from its template: about a whole cell, where it once rested at a size of its own.
TEST_F(MergeTableViewTest, AnItemRestsAtTheSizeThatItsTemplateGivesIt) {
    const auto* file = engine.Assets().Find<TextAsset>("Assets/Templates/MergeTableItemView.xml");
    ASSERT_NE(file, nullptr);
    const Element root = Element::Parse(file->text, "MergeTableItemView.xml", "Template");
    const Element* sprite = nullptr;
    for (const Element& child : root.children.front().children) {
        if (child.tag == "SpriteRenderer") sprite = &child;
    }
    ASSERT_NE(sprite, nullptr);
    const float scale = ParseNumber<float>(sprite->Find("scale")->value).value();
    ASSERT_GT(scale, 1);

    Put({0, 0}, "ITEM_JAR");
    RunFrames(120);  // past the squash of an item new to the table
    const auto* item = View().ItemViewAt({0, 0});
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->ItemSprite().GetNode().Scale().y, scale);
}

// What the release does is decided on the table as it is then: the bun that arrived meanwhile is pushed aside
// into the room beside it, as any item under a drop is.
TEST_F(MergeTableViewTest, ADropIsWorkedOutWhenTheFingerLifts) {
    Put({0, 0}, "ITEM_JAR");
    Hold({0, 0}, {2, 0});
    Put({2, 0}, "ITEM_BUN");
    Touch(Phase::Up, CellOnScreen({2, 0}));

    EXPECT_EQ(At({2, 0}), "ITEM_JAR");
    EXPECT_EQ(At({0, 0}), "-");
    EXPECT_EQ(Table().GetCountForItemID("ITEM_BUN"), 1);
}

TEST_F(MergeTableViewTest, OtherFingersAreIgnoredWhileAnItemIsHeld) {
    Put({0, 0}, "ITEM_JAR");
    Put({1, 1}, "ITEM_BUN");
    Hold({0, 0}, {2, 0});
    Hold({1, 1}, {3, 1}, 1);
    Touch(Phase::Up, CellOnScreen({3, 1}), 1);
    EXPECT_EQ(At({1, 1}), "ITEM_BUN");
    EXPECT_EQ(At({3, 1}), "-");

    Touch(Phase::Up, CellOnScreen({2, 0}));
    EXPECT_EQ(At({2, 0}), "ITEM_JAR");
    EXPECT_EQ(At({0, 0}), "-");
}

TEST_F(MergeTableViewTest, PointsBesideTheTableHitNoCell) {
    Put({0, -1}, "ITEM_FLOWER_COMMONa");  // collectable: a tap takes it
    Put({1, 0}, "ITEM_DROP");
    const glm::vec2 corner = View().GridToWorldPosition({0, -1});
    for (const glm::vec2 beside :
         {corner - glm::vec2(0.8f, 0), corner - glm::vec2(0, 0.9f), corner - glm::vec2(0.8f, 0.9f)}) {
        SCOPED_TRACE(fmt::format("{} {}", beside.x, beside.y));
        EXPECT_FALSE(View().WorldToGridPosition(beside));
        EXPECT_FALSE(View().CalculateClear(beside));
        Tap(WorldToScreen(beside));
        EXPECT_EQ(At({0, -1}), "ITEM_FLOWER_COMMONa");

        // Dropped there, an item goes back to its cell.
        Touch(Phase::Down, CellOnScreen({1, 0}));
        Touch(Phase::Move, glm::mix(CellOnScreen({1, 0}), WorldToScreen(beside), 0.5f));
        Touch(Phase::Move, WorldToScreen(beside));
        Touch(Phase::Up, WorldToScreen(beside));
        EXPECT_EQ(At({1, 0}), "ITEM_DROP");
    }
    EXPECT_TRUE(View().WorldToGridPosition(corner));
}

TEST_F(MergeTableViewTest, TwoAlikeTogetherAreToldTheyNeedAThirdButAMergeIsNot) {
    // Seven drops on an otherwise full base: the merge leaves two of them behind, among the cells it emptied.
    for (const HexCoordinates cell :
         {HexCoordinates{1, -1}, {2, -1}, {3, -1}, {1, 0}, {2, 0}, {3, 0}, {0, 1}})
        Put(cell, "ITEM_DROP");
    for (const HexCoordinates cell : {HexCoordinates{0, -1}, {0, 0}, {1, 1}, {2, 1}, {3, 1}})
        Put(cell, "ITEM_BUN");
    Drag({0, 1}, {2, 0});
    EXPECT_EQ(Table().GetCountForItemID("ITEM_JAR"), 2);
    EXPECT_EQ(Table().GetCountForItemID("ITEM_DROP"), 2);
    EXPECT_FALSE(ShowsMergeFailedHint());

    for (const auto& tile : Table().AllHexTiles()) tile->SetItemID({});
    Put({0, 0}, "ITEM_DROP");
    Put({3, 1}, "ITEM_DROP");
    Drag({3, 1}, {0, 0});
    EXPECT_TRUE(ShowsMergeFailedHint());

    // The drop lands beside one that arrived there while the finger was held: that is two alike as well.
    RunSeconds(5);
    for (const auto& tile : Table().AllHexTiles()) tile->SetItemID({});
    ASSERT_FALSE(ShowsMergeFailedHint());
    Put({0, 0}, "ITEM_DROP");
    Hold({0, 0}, {2, 0});
    Put({2, 0}, "ITEM_DROP");
    Touch(Phase::Up, CellOnScreen({2, 0}));
    RunFrames(2);
    EXPECT_EQ(Table().GetCountForItemID("ITEM_DROP"), 2);
    EXPECT_TRUE(ShowsMergeFailedHint());
}

// The answer comes frames after the question; by then the item on the cell may be another.
TEST_F(MergeTableViewTest, TheClearToolPaysOnlyForTheItemItOffered) {
    struct Case {
        const char* name;
        const char* laterItem;  // put there while the dialog is up; null for none
        bool answer;
        int nectarPaid;
        const char* left;
    };
    for (const Case& test :
         {Case{"yes", nullptr, true, 2, "-"}, Case{"no", nullptr, false, 0, "ITEM_DROP"},
          Case{"changed", "ITEM_BUN", true, 0, "ITEM_BUN"}, Case{"moved away", "", true, 0, "-"}}) {
        SCOPED_TRACE(test.name);
        Put({2, 0}, "ITEM_DROP");
        const int nectar = Held("ITEM_NECTAR");
        auto& tool = *Handle<MergeTableClearAbilityIcon>(engine.Scenes().Find<MergeTableClearAbilityIcon>());
        tool.BeginClear(View().GridToWorldPosition({2, 0}));

        const std::optional<ModalDialog> dialog = ShownDialog();
        ASSERT_TRUE(dialog);
        EXPECT_THAT(dialog->BodyKey, testing::HasSubstr("\nYou will be awarded 2 Nectar."));
        if (test.laterItem) Put({2, 0}, test.laterItem);
        AnswerDialog(test.answer);
        EXPECT_EQ(Held("ITEM_NECTAR") - nectar, test.nectarPaid);
        EXPECT_EQ(At({2, 0}), test.left);
    }
}

// A cell that has just changed is still settling from its last item: that is no animation to wait for.
TEST_F(MergeTableViewTest, ABundlesItemSquashesAndASeedPulsesHoweverLateItsCellChanged) {
    const Node& dropped = View().ItemViewAt({1, 0})->ItemSprite().GetNode();
    const Node& seed = View().ItemViewAt({2, 0})->ItemSprite().GetNode();
    RunSeconds(0.5);
    const glm::vec2 rest = dropped.Scale();

    // As a bundle lays an item down: the cell is written, and its item then marked as new.
    for (const auto& tile : Table().AllHexTiles()) {
        if (tile->HexCoordinates() != HexCoordinates{1, 0}) continue;
        tile->SetItemID("ITEM_DROP");
        tile->MarkItemAsNewToTable(MergeTableItemOrigin::Bundle);
    }
    RunSeconds(0.2);
    EXPECT_GT(dropped.Scale().x, rest.x);
    EXPECT_LT(dropped.Scale().y, rest.y);
    RunSeconds(0.3);
    EXPECT_EQ(dropped.Scale(), rest);

    // Pushed aside, taken, or a cell just opened: the new item arrives within the moment the old one settles.
    Put({2, 0}, "ITEM_BUN");
    RunFrames(1);
    Put({2, 0}, "");
    Put({2, 0}, "FLOWER_CLOVER");
    ASSERT_TRUE(View().ItemViewAt({2, 0})->IsCollectable());
    RunSeconds(0.4);
    EXPECT_GT(seed.Scale().y, rest.y);
    EXPECT_EQ(dropped.Scale(), rest);  // a plain item does not pulse
}

TEST_F(MergeTableViewTest, TheTrayShowsEachKindOnceAndOpensTheLatest) {
    Services().itemManager.AddAmount("BUNDLE_HONEY", 2, "");
    Services().itemManager.AddAmount("ITEM_DROP", 1, "");  // gathered into the makeshift bundle
    RunFrames(2);
    auto& tray = *Handle<ItemBundleUI>(engine.Scenes().Find<ItemBundleUI>());
    ASSERT_EQ(tray.AllBundleIcons().size(), 2u);
    EXPECT_EQ(engine.Scenes().Find<BundleTraySlot>()->BundleID(), "BUNDLE_HONEY");

    tray.AddToMergeTable("BUNDLE_HONEY");
    EXPECT_EQ(Table().GetCountForItemID("ITEM_DROP"), 3);
    EXPECT_EQ(Hive().ProcessedItemBundleDataList().size(), 2u);

    // The makeshift bundle holds only what came in loose: it is placed as it is, never rolled.
    tray.AddToMergeTable(HiveManager::MAKESHIFT_BUNDLE_ID);
    EXPECT_EQ(Table().GetCountForItemID("ITEM_DROP"), 4);
    EXPECT_EQ(Hive().ProcessedItemBundleDataList().size(), 1u);
}

TEST_F(MergeTableViewTest, EachBegunBundleHangsATagAtItsKindAndATagOpensTheLatest) {
    auto& tray = *Handle<ItemBundleUI>(engine.Scenes().Find<ItemBundleUI>());
    const auto makeRoomForOne = [&] {
        for (const auto& tile : Table().AllHexTiles()) {
            if (tile->ItemID() != "ITEM_BUN") continue;
            tile->SetItemID({});
            return;
        }
    };
    const auto itemsLeft = [&] {
        std::vector<int> left;
        for (const ProcessedItemBundleData& bundle : Hive().ProcessedItemBundleDataList()) {
            left.push_back(0);
            for (const ItemAmount& entry : bundle.CurrentBundleContents) left.back() += entry.Amount;
        }
        return left;
    };
    // With room for one item at a time, each honeycomb opened is only begun.
    Table().AddItems("ITEM_BUN", Table().GetEmptyCellCount(), MergeTableItemOrigin::Unknown);
    for (int bundle = 0; bundle < 2; ++bundle) {
        Services().itemManager.AddAmount("BUNDLE_HONEY", 1, "");
        RunFrames(2);
        makeRoomForOne();
        tray.AddToMergeTable("BUNDLE_HONEY");
    }
    RunFrames(2);
    const std::vector<int> before = itemsLeft();
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(tray.AllBundleIcons().at("BUNDLE_HONEY")->NextItemTagCount(), 2);

    makeRoomForOne();
    Tap("NextTag");
    EXPECT_EQ(Table().GetEmptyCellCount(), 0);
    EXPECT_EQ(itemsLeft(), (std::vector<int>{before[0], before[1] - 1}));
}

// With no room on the table the honey collector keeps what it could not place, and goes on as soon as there
// is.
TEST_F(MergeTableViewTest, TheHoneyCollectorWaitsForRoomOnceBegun) {
    auto& collector = *Handle<HoneyGeneratorView>(engine.Scenes().Find<HoneyGeneratorView>());
    const auto label = [&] { return collector.TimerText()->TimerText().PlainText(); };
    Table().AddItems("ITEM_BUN", Table().GetEmptyCellCount(), MergeTableItemOrigin::Unknown);
    RunFrames(1);
    EXPECT_EQ(label(), "COLLECT!");

    Tap(WorldToScreen({-3, 0}));
    EXPECT_EQ(Table().GetCountForItemID("ITEM_DROP"), 0);
    EXPECT_THAT(label(), testing::StartsWith("(next item: "));

    // Before the hour is up, it may go on only into room that has been made.
    Skip(std::chrono::minutes(10));
    Tap(WorldToScreen({-3, 0}));
    EXPECT_EQ(Table().GetCountForItemID("ITEM_DROP"), 0);
    Put({0, 0}, "");
    Tap(WorldToScreen({-3, 0}));
    EXPECT_EQ(Table().GetEmptyCellCount(), 0);
    EXPECT_THAT(label(), testing::StartsWith("(next item: "));
}

TEST_F(MergeTableViewTest, TheHintToCollectFadesInAfterAMergeAndOutAfterTheLastCollect) {
    auto& hint =
        *Handle<MergeTableHelperHUDSceneAssistant>(engine.Scenes().Find<MergeTableHelperHUDSceneAssistant>());
    const Node& text = NodeNamed("CollectHint");
    EXPECT_FALSE(text.IsActive());

    // Bundles and collectors do not wake it; the next merge does.
    Put({0, 1}, "ITEM_FLOWER_COMMONa");
    RunSeconds(1);
    EXPECT_FALSE(hint.IsShowingCollectableHelpText());
    for (const HexCoordinates cell : {HexCoordinates{1, 0}, {2, 0}, {3, 0}}) Put(cell, "ITEM_DROP");
    Drag({3, 0}, {2, 0});
    EXPECT_TRUE(hint.IsShowingCollectableHelpText());
    EXPECT_EQ(text.Get<Text>()->GetColor().a, 0);
    RunSeconds(3.2);
    EXPECT_EQ(text.Get<Text>()->GetColor().a, 1);

    for (const auto& tile : Table().AllHexTiles()) {
        if (Services().mergeTableHelper.IsItemCollectable(tile->ItemID()))
            Tap(CellOnScreen(tile->HexCoordinates()));
    }
    RunSeconds(1);
    EXPECT_FALSE(hint.IsShowingCollectableHelpText());
    EXPECT_FALSE(text.IsActive());

    // Past level 6 it is never shown again.
    Services().inventory.AddAmount("ITEM_XP", 10);
    RunFrames(2);
    Put({0, 1}, "ITEM_FLOWER_COMMONa");
    for (const HexCoordinates cell : {HexCoordinates{1, 0}, {2, 0}, {3, 0}}) Put(cell, "ITEM_DROP");
    Drag({3, 0}, {2, 0});
    RunSeconds(3.2);
    EXPECT_FALSE(text.IsActive());
}

}  // namespace
}  // namespace Quillmere
