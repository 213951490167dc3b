/*
 * Checks the record of viewed bees and flowers: what counts as unviewed, how ids are matched, and
 * what a restart keeps.
 */
#include "support/GardenTest.h"

namespace Quillmere {
namespace {

class CollectionUIInformationTest : public GardenTest {
protected:
    CollectionUIInformation& Book() { return Services().collectionUIInformation; }
};

TEST_F(CollectionUIInformationTest, AnEntryIsNewUntilViewedInAnyLetterCase) {
    Launch();
    EXPECT_TRUE(Book().AreAnyBeesUnviewed());
    EXPECT_FALSE(Book().AreAnyFlowersUnviewed());

    Book().MarkIDAsViewed("bee_gardener_01");
    Garden().MarkFlowerAsDiscovered("FLOWER_DAISY", Sow()->EntityID());
    EXPECT_FALSE(Book().AreAnyBeesUnviewed());
    EXPECT_TRUE(Book().AreAnyFlowersUnviewed());

    Book().MarkIDAsViewed("FLOWER_DAISY");
    EXPECT_FALSE(Book().AreAnyFlowersUnviewed());
}

TEST_F(CollectionUIInformationTest, OnlyWhatWasSavedIsStillViewedAfterARestart) {
    Launch();
    // The third id differs from the first only in letter case, so it adds no entry: the first
    // spelling stays, in the order of marking.
    for (const char* id : {"FLOWER_GONE", BEATRICE, "flower_gone"}) Book().MarkIDAsViewed(id);
    Services().playerState.SaveState();
    // Marked after the save, so the restart loses it.
    Book().MarkIDAsViewed("FLOWER_DAISY");

    Restart();
    EXPECT_THAT(Book().GetSaveData().AllViewedIDs, testing::ElementsAre("FLOWER_GONE", BEATRICE));
}

}  // namespace
}  // namespace Quillmere
