/*
 * Tests how records get from JSON text into a DataStore and back out. AddRecords feeds a provider,
 * with a Refine function where the file form differs from the record. Lookups then go by ID
 * through a provider, or through the store itself when the kind of record is not known.
 */
#include <gmock/gmock.h>

#include "core/data/DataStore.h"
#include "support/TestData.h"
#include "support/Throws.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;

TEST(DataProvider, ListsEveryRecordAndFindsTheLatestByExactID) {
    DataStore data;
    AddRecords<UpgradeTokenData>(data, R"({"ID":"B","Name":"old"}, {"ID":"A"}, {"ID":"B","Name":"new"})");
    auto& tokens = data.Provider<UpgradeTokenData>();
    // Held across SetItems below to show that the reference stays usable and reads the reloaded
    // record.
    const UpgradeTokenData& held = tokens.Get("B");

    // All three records are kept, but the repeated B gives one ID, in the place where it first
    // appeared, and a lookup finds its latest record.
    EXPECT_EQ(tokens.Items().size(), 3u);
    EXPECT_TRUE(std::ranges::equal(tokens.AllItemIDs(), std::vector{"B", "A"}));
    EXPECT_EQ(held.Name, "new");
    EXPECT_THROW(tokens.Get("b"), KeyNotFoundError);
    EXPECT_THAT([&] { tokens.AddItem({}); }, ThrowsWith<ArgumentError>("an item with an invalid ID"));

    // SetItems replaces the whole list and does not append: one item is left of three.
    tokens.SetItems({{{{"B"}, "reloaded", ""}}});
    EXPECT_EQ(tokens.Items().size(), 1u);
    EXPECT_EQ(held.Name, "reloaded");
}

TEST(DataStore, DescribesAnyID) {
    DataStore data;
    AddRecords(data, &ItemData::Refine, R"(
        {"ID":"ITEM_HC","Name":"Gem","Plural":"Gems","UseDescription":"Spend","GetDescription":"Dig"},
        {"ID":"ITEM_PETAL","Name":"Petal","Plural":"Petals"})");
    AddRecords(data, &ItemBundleData::Refine,
               R"({"ID":"BOX","Name":"Box","Plural":"Boxes","Description":"Open"})");
    AddRecords<UpgradeTokenData>(data, R"({"ID":"ROOF","Name":"Roof","Description":"Dry"})");
    AddRecords<DiscoveryTokenData>(data, R"({"ID":"POND","Name":"Pond","Description":"Wet"})");
    AddRecords<ItemTypeTagData>(data, R"({"ID":"FRUIT"})");

    // The details are name, plural, how to use it, how to get it, and type. Where a kind of record
    // has no plural, the ID stands in, as in "ROOF". A type tag has nothing but its ID, which
    // fills all four texts, and no type.
    const std::pair<std::string, DataStore::BasicDataDetails> cases[] = {
        {"ITEM_HC", {"Gem", "Gems", "Spend", "Dig", "Currency"}},
        {"ITEM_PETAL", {"Petal", "Petals", "", "", "Item"}},
        {"BOX", {"Box", "Boxes", "Open", "Earn from Expedition Sites", "ItemBundle"}},
        {"ROOF", {"Roof", "ROOF", "Dry", "Earn from special Expeditions", "UpgradeToken"}},
        {"POND", {"Pond", "POND", "Wet", "", "DiscoveryToken"}},
        {"FRUIT", {"FRUIT", "FRUIT", "FRUIT", "FRUIT", std::nullopt}},
    };
    for (const auto& [id, details] : cases) EXPECT_EQ(data.GetBasicDataDetailsForID(id), details) << id;
    // Unlike the inventory, the store tells upper from lower case in IDs.
    EXPECT_THROW(data.GetBasicDataDetailsForID("item_hc"), KeyNotFoundError);
    EXPECT_EQ(data.GetNameForAmount("BOX", 1), "Box");
    EXPECT_EQ(data.GetNameForAmount("BOX", 2), "Boxes");
}

TEST(DataRecords, AreRefinedFromTheirFileForm) {
    DataStore data;
    AddRecords(data, &ItemData::Refine,
               R"({"ID":"FIG","ItemTypes":["FRUIT"],"LocationID":"","SceneID":"Shop"})");
    const ItemData& fig = data.ItemData().Get("FIG");
    EXPECT_THAT(fig.ItemTypes, ElementsAre("FRUIT"));
    // An empty text in the file becomes no value at all, so code can test for presence and need
    // not compare with "".
    EXPECT_EQ(fig.LocationID, std::nullopt);
    EXPECT_EQ(fig.SceneID, "Shop");

    AddRecords(data, &LevelUpRewardData::Refine,
               R"({"ID":"LEVEL_002","XPToLevelUp":4,"RewardItems":["B:2","A:1"],
                                                     "Cutscene":"DAWN","DisplayCutsceneAsOverlay":true})");
    const LevelUpRewardData& level = data.LevelUpRewardData().Get("LEVEL_002");
    EXPECT_EQ(level.XPToLevelUp, 4);
    EXPECT_EQ(level.RewardItems, (ItemCollection{{"B", 2}, {"A", 1}}));
    // Cutscene and DisplayCutsceneAsOverlay are separate keys in the file and are brought together
    // in CutsceneData.
    EXPECT_EQ(level.CutsceneData.CutsceneID, "DAWN");
    EXPECT_TRUE(level.CutsceneData.DisplayCutsceneAsOverlay);
}

TEST(DataRecords, OnlyBundlesPutUpWithASecondColon) {
    // Sends one text through Refine as the sole entry of ItemSelection2, so that each case below
    // shows just the parsing.
    const auto selection = [](std::string text) {
        return ItemBundleData::Refine({.ItemSelection2 = {text}}).ItemSelection2;
    };
    // The part after the second colon is dropped, leaving A with 2. The last case shows that a
    // level's rewards refuse the very same text.
    EXPECT_THAT(selection("A:2:extra"), ElementsAre(ItemAmount("A", 2)));
    EXPECT_THAT([&] { selection("A"); }, ThrowsWith("has no amount"));
    EXPECT_THAT([&] { selection("A:0"); }, ThrowsWith("ItemAmount cannot have an item amount <= 0"));
    EXPECT_THAT([] { LevelUpRewardData::Refine({.RewardItems = {"A:2:extra"}}); }, ThrowsWith("single ':'"));
}

}  // namespace
}  // namespace Quillmere
