/*
 * Lays out small boards on the merge table, drags, collects and clears on them, and compares the
 * resulting board. Moves, merges and clears go in two steps: a Calculate method returns a command,
 * or nothing if the change is not possible, and ExecuteCommand applies it. The later tests turn to
 * saves, where relaunching the game and visiting the hive are separate steps.
 */
#include "support/Throws.h"
#include "support/WithHive.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Boards are written as the rows -1, 0 and 1, with a letter for each cell. The fifth column is locked.
class MergeTableTest : public WithHive<> {
protected:
    void SetUp() override {
        Launch();
        UnlockAndVisitHive();
        // Drops what launching and visiting may have sent, so that a test can compare its own
        // events exactly.
        TakeAnalytics();
    }

    // Tiles are filled row by row, five to a row: the third letter of the second row has index 5 +
    // 2 = 7 and lands on (2, 0). A shorter board changes just the tiles it has letters for.
    void Lay(std::string board) {
        std::erase(board, ' ');
        for (std::size_t index = 0; index < board.size(); ++index)
            Table().AllHexTiles().at(index)->SetItemID(_items.at(board[index]));
    }

    std::string Board() {
        std::string board;
        for (const auto& tile : Table().AllHexTiles()) {
            if (!board.empty() && tile->GridPosition().x == 0) board += ' ';
            for (const auto& [letter, itemID] : _items) {
                if (itemID == tile->ItemID()) board += letter;
            }
        }
        return board;
    }

    // A merge takes precedence; a move is tried if there is none, and with neither the board stays
    // as it is.
    void Drag(HexCoordinates from, HexCoordinates to) {
        auto command = Table().CalculateMerge(from, to);
        if (!command) command = Table().CalculateMove(from, to);
        if (command) Table().ExecuteCommand(*command);
    }

private:
    const std::map<char, std::string> _items{
        {'.', ""}, {'d', "ITEM_DROP"}, {'J', "ITEM_JAR"}, {'r', "ITEM_FLOWER_RAREa"}, {'C', "FLOWER_CLOVER"}};
};

TEST_F(MergeTableTest, ADragMovesPushesSwapsOrMerges) {
    // Rows -1 and 1 sit half a cell to the right, so (1, -1) touches (2, 0) but not (0, 0). An
    // item that is dropped on moves to a free neighbour; in the swap case (2, 1) and (3, 0) are
    // taken and the fifth column is locked, so it goes to the dragged item's old cell. Three drops
    // make a jar, a fourth is left over, and five make two jars.
    const struct {
        const char* name;
        const char* before;
        HexCoordinates from, to;
        const char* after;
        int merges = 0;
    } cases[] = {
        {"move", "d.... ..... .....", {0, -1}, {2, 0}, "..... ..d.. ....."},
        {"two push", "d.... ..d.. .....", {0, -1}, {2, 0}, "..... ..d.. ..d.."},
        {"swap", "d..J. ..JJ. ..JJ.", {0, -1}, {3, 1}, "J..J. ..JJ. ..Jd."},
        {"locked", "d.... ..... .....", {0, -1}, {4, 0}, "d.... ..... ....."},
        {"off the table", "d.... ..... .....", {0, -1}, {9, 9}, "d.... ..... ....."},
        {"onto itself", "ddd.. ..... .....", {1, -1}, {1, -1}, "ddd.. ..... ....."},
        {"row -1 is odd", ".d... ..d.. d....", {0, 1}, {1, -1}, ".J... ..... .....", 1},
        {"so these do not touch", ".d... d.... ...d.", {3, 1}, {1, -1}, ".d... dd... ....."},
        {"no bridge over the origin", "ddd.. ..... .....", {1, -1}, {2, -1}, "d.d.. ..d.. ....."},
        {"locked cells do not join", "d.... ...dd .....", {0, -1}, {3, 0}, "..... ...dd ...d."},
        {"four leave one", "..... .ddd. d....", {0, 1}, {2, 0}, "d.... ..J.. .....", 1},
        {"five make two", "..... dddd. d....", {0, 1}, {2, 0}, "..... ..J.. ..J..", 1},
        {"jars do not merge", "J.... .JJ.. .....", {0, -1}, {2, 0}, "..... .JJ.. ..J.."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        int merges = 0;
        const auto counting = Table().OnMergeCommitted.Subscribe([&merges] { ++merges; });
        random.ranges = {0};
        Lay(test.before);
        Drag(test.from, test.to);
        EXPECT_EQ(Board(), test.after);
        EXPECT_EQ(merges, test.merges);
    }
}

TEST_F(MergeTableTest, ALargeMergeIsPreviewedThenPaysAndCountsChores) {
    Services().inventory.AddAmount(BeeManager::BEE_CRAFTER_01, 1);
    Lay("dddd. dddd. ...d.");
    const MergeTableCommand merge = Table().CalculateMerge({3, 1}, {0, 0}).value();
    const auto preview = Table().PredictOperation(merge.Operations.at(0));
    ASSERT_EQ(preview.size(), 9);
    EXPECT_EQ(preview[0], HexTileChangeRecord({3, 1}, {0, 0}));

    Table().ExecuteCommand(merge);
    // Nine drops split as 5 + 3 + 1: five make two jars, three make one, and one drop is left.
    EXPECT_EQ(Table().GetCountForItemID("ITEM_JAR"), 3);
    EXPECT_EQ(Table().GetCountForItemID("ITEM_DROP"), 1);
    EXPECT_THAT(ChoreProgress(BeeManager::BEE_CRAFTER_01), ElementsAre(1, 9, 9, 0));
    EXPECT_THAT(TakeAnalytics(), ElementsAre("MergeItemMerged(MergeResultItemID=ITEM_JAR)"));
}

TEST_F(MergeTableTest, NoItemIsLostToAFailedMergeOrAnOutdatedMove) {
    Lay("rrr.. ..... .....");
    EXPECT_THAT([&] { Drag({0, -1}, {1, -1}); }, ThrowsWith("RARE"));
    EXPECT_EQ(Board(), "rrr.. ..... .....");

    // The move is worked out while (3, -1) is empty and carried out after a jar has been laid
    // there; the two change places, so the jar survives.
    const MergeTableCommand move = Table().CalculateMove({0, -1}, {3, -1}).value();
    Lay("rrrJ.");
    Table().ExecuteCommand(move);
    EXPECT_EQ(Board(), "Jrrr. ..... .....");
}

TEST_F(MergeTableTest, AMergesRemainderIsNotLostToASectionThatIsCutOff) {
    Relaunch();
    std::vector<glm::ivec2> unlocked{{4, -1}};
    // Unlocks a block of three by three: index 5 gives x = 5 % 3 = 2 and y = 5 / 3 - 1 = 0. With
    // column 3 locked, (4, -1) is cut off from it.
    for (int index = 0; index < 9; ++index) unlocked.emplace_back(index % 3, index / 3 - 1);
    Table().InitialiseGrid(unlocked, {{BASE_TABLE, unlocked}});

    Lay("ddd.. ddd.. d....");
    random.ranges = {2};
    // Seven drops give two jars from five and leave two drops, one of which ends up on the cut-off
    // cell (4, -1).
    Drag({0, -1}, {1, -1});
    EXPECT_EQ(Board(), ".Jd.d .J... .....");
}

TEST_F(MergeTableTest, WhatDoesNotMergeIsCollectedAndWhatIsWorthANectarCanBeCleared) {
    Lay("dJC.. ..... .....");
    EXPECT_FALSE(Table().CalculateClear({1, -1}));
    EXPECT_FALSE(Table().CalculateClear({2, -1}));

    std::vector<std::string> contexts;
    const auto flights = Services().itemManager.OnItemChanged.Subscribe(
        [&](const auto&, const auto&, int, int, const std::string& context) { contexts.push_back(context); });
    // The drop can still merge and stays, and the fourth cell is empty, so two of the four calls
    // collect something.
    for (int x = 0; x < 4; ++x) Table().CollectItem({x, -1});
    EXPECT_EQ(Board(), "d.... ..... .....");
    EXPECT_EQ(Held("FLOWER_CLOVER"), 1);
    EXPECT_THAT(contexts, ElementsAre("MergeTableCell(1,-1)", "MergeTableCell(2,-1)"));
    EXPECT_FALSE(Table().HasAnyCollectableItems());

    Table().ExecuteCommand(Table().CalculateClear({0, -1}).value());
    // Fifteen cells less the three locked ones.
    EXPECT_EQ(Table().GetEmptyCellCount(), 12);
    EXPECT_THAT([&] { Table().CollectItem({4, 0}); }, ThrowsWith("Hex Tile (4, 0) is locked"));
    EXPECT_THAT([&] { Table().CollectItem({5, 0}); }, ThrowsWith("Hex Tile (5, 0) is null"));
}

TEST_F(MergeTableTest, ATableThatIsNotVisitedIsSavedAsItWasAndItsUnlocksWait) {
    Lay("d.J.. ..... C...d");
    const std::string saved = Json::ToText(Table().GetSaveData());
    Relaunch();
    Services().inventory.AddAmount(TABLE_WING, 1);
    Relaunch();
    EXPECT_THAT(Table().AllHexTiles(), IsEmpty());
    EXPECT_EQ(Json::ToText(Table().GetSaveData()), saved);

    VisitHive();
    VisitHive();
    EXPECT_EQ(Board(), "d.J.. ..... C...d");
    // The wing has opened the fifth column, so its cells count now: fifteen less four items. The
    // second visit changes nothing.
    EXPECT_EQ(Table().GetEmptyCellCount(), 11);
}

TEST_F(MergeTableTest, ASavedTableWithMissingOrRepeatedCellsIsMended) {
    // Two cells are listed twice, once with an item and once without, in either order, and the
    // item is kept both times. The thirteen cells not listed come back empty.
    PlayerSaveData save = Services().playerState.GatherSaveData();
    save.HiveManagerSaveData.MergeMapManagerSaveData.AllHexTiles = {
        {"", {0, -1}}, {"ITEM_JAR", {1, -1}}, {"ITEM_DROP", {0, -1}}, {"", {1, -1}}};
    WriteSave(save);
    Restart();
    VisitHive();
    EXPECT_EQ(Board(), "dJ... ..... .....");
}

}  // namespace
}  // namespace Quillmere
