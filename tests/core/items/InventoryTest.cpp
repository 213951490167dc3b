/*
 * Tests the counts an Inventory keeps, the changes it announces, and the later announcements of
 * the ItemManager on top of it. Listeners write into heard, so the order of its entries shows the
 * order of the calls, nested ones included. Several tests depend on the order in which listeners
 * subscribe, since that decides who hears a nested change first.
 */
#include <gmock/gmock.h>

#include "core/items/Inventory.h"
#include "core/items/ItemManager.h"
#include "support/TestData.h"
#include "support/Throws.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;

struct InventoryTest : testing::Test {
    InventoryTest() {
        DataStore data = DataWithCurrencies();
        AddRecords(data, &ItemData::Refine, R"({"ID":"TWIG"}, {"ID":"MOSS"})");
        inventory.Setup(data.InventoryCategoryLookup);
    }

    Subscription Record() {
        // Only changes made after this call are recorded, so a test can stock the inventory first
        // and keep that out of heard.
        return inventory.OnItemChanged.Subscribe(
            [this](const std::string& category, const std::string& id, int before, int after) {
                heard.push_back(fmt::format("{} {} {}>{}", category, id, before, after));
            });
    }
    // As the hive does with what belongs on the merge table.
    Subscription TakeOutWhateverArrives() {
        return inventory.OnItemChanged.Subscribe(
            [this](const std::string&, const std::string& id, int before, int after) {
                // The removal announces a change of its own and comes back here with after at 0.
                // Without the condition that inner call would ask to remove zero, which the
                // inventory refuses with an exception.
                if (after > before) inventory.RemoveAmount(id, after);
            });
    }

    Inventory inventory;
    std::vector<std::string> heard;
};

TEST_F(InventoryTest, CountsInAnyLetterCaseAndForgetsWhatRunsOut) {
    const auto recording = Record();
    // A live view and not a copy: it is read again after later changes. The category is found in
    // any letter case.
    const InventoryItems& items = inventory.GetItems("item");
    // "Twig" and "TWIG" are one entry of 3 + 2 = 5. The entry keeps the spelling it was first
    // added under, while each announcement uses the spelling of its own call.
    inventory.AddItems({{"Twig", 3}, {"ITEM_HC", 1}, {"TWIG", 2}});
    EXPECT_EQ(items.begin()->first, "Twig");
    EXPECT_TRUE(inventory.HasAmount(ItemCollection{{"twig", 5}, {"ITEM_HC", 1}}));
    EXPECT_FALSE(inventory.HasAmount(ItemCollection{{"twig", 5}, {"ITEM_HC", 2}}));

    // The ID passed in is the key of the entry that this call deletes, and the announcement
    // afterwards must still name it.
    inventory.RemoveAmount(items.begin()->first, 5);
    EXPECT_EQ(items.Count(), 0);
    EXPECT_FALSE(inventory.HasAny("TWIG"));
    EXPECT_THAT(heard,
                ElementsAre("Item Twig 0>3", "Currency ITEM_HC 0>1", "Item TWIG 3>5", "Item Twig 5>0"));
}

TEST_F(InventoryTest, ARefusedChangeChangesAndAnnouncesNothing) {
    inventory.AddAmount("TWIG", 3);
    const auto recording = Record();
    EXPECT_THAT([&] { inventory.AddAmount("TWIG", 0); }, ThrowsWith("Cannot Add zero amount."));
    EXPECT_THAT([&] { inventory.AddAmount("TWIG", -1); }, ThrowsWith("Cannot Add a negative amount."));
    EXPECT_THAT([&] { inventory.RemoveAmount("TWIG", 0); }, ThrowsWith("Cannot Remove zero amount."));
    EXPECT_THAT([&] { inventory.RemoveAmount("TWIG", -1); }, ThrowsWith("Cannot Remove a negative amount."));
    // 3 held less 4 would be -1, the amount that the message names.
    EXPECT_THAT([&] { inventory.RemoveAmount("TWIG", 4); },
                ThrowsWith<InvalidItemAmountException>("an amount of -1"));
    // 3 plus the largest int would overflow, and is refused instead of wrapping round to a
    // negative count.
    EXPECT_THROW(inventory.AddAmount("TWIG", std::numeric_limits<int>::max()), InvalidItemAmountException);
    // An unknown ID is an error, not a count of zero.
    EXPECT_THROW(inventory.HasAny("PEBBLE"), KeyNotFoundError);
    EXPECT_THROW(inventory.GetItems("Pebbles"), KeyNotFoundError);
    EXPECT_EQ(inventory.GetAmount("TWIG"), 3);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(InventoryTest, AListenerMayRemoveTheItemAndDestroyTheListBeingAdded) {
    auto reward = std::make_unique<ItemCollection>(ItemCollection{{"TWIG", 2}, {"MOSS", 1}});
    // Destroys the list at the first announcement, while AddItems is still working through it.
    // MOSS must be added all the same.
    const auto destroying = inventory.OnItemChanged.Subscribe([&] { reward.reset(); });
    // Subscribed before the recorder, so its removal is announced in full before the recorder
    // hears of the addition that caused it: "2>0" comes ahead of "0>2".
    const auto taking = TakeOutWhateverArrives();
    const auto recording = Record();
    inventory.AddItems(*reward);
    EXPECT_THAT(heard, ElementsAre("Item TWIG 2>0", "Item TWIG 0>2", "Item MOSS 1>0", "Item MOSS 0>1"));
}

TEST_F(InventoryTest, RestoresTheKnownCategoriesSilentlyAndKeepsItsListenersUntilARestart) {
    const auto recording = Record();
    inventory.AddAmount("ITEM_HC", 9);
    // Restoring replaces everything: the 9 of ITEM_HC are gone because the save does not mention
    // them. "item" is matched to the known category Item, and the unknown Hats is dropped.
    inventory.SetExistingItems(Json::FromText<InventoryCategories>(R"({"_items":[
        {"Key":"item","Value":{"_items":[{"Key":"MOSS","Value":4}]}},
        {"Key":"Hats","Value":{"_items":[{"Key":"CAP","Value":1}]}}]})",
                                                                   "save"));
    // Taken before one more MOSS is added, and it must still say 4 afterwards, so it shares
    // nothing with the live counts.
    const InventoryCategories saved = inventory.GetCopyOfAllItems();
    inventory.AddAmount("MOSS", 1);

    EXPECT_TRUE(std::ranges::equal(saved.Keys(), InventoryCategoryType::All));
    EXPECT_EQ(saved.Get("Item").Get("MOSS"), 4);
    EXPECT_FALSE(inventory.HasAny("ITEM_HC"));

    // Clears both the items and the listeners: MOSS then counts 1, not 6, and heard gains no
    // entry.
    inventory.Restart();
    inventory.AddAmount("MOSS", 1);
    EXPECT_EQ(inventory.GetAmount("MOSS"), 1);
    EXPECT_THAT(heard, ElementsAre("Currency ITEM_HC 0>9", "Item MOSS 4>5"));
}

TEST_F(InventoryTest, TheItemManagerAnnouncesAfterwardsAndShowsAGainThatWasTakenOutAgain) {
    ItemManager manager(inventory);
    const auto showing =
        manager.OnItemChanged.Subscribe([this](const std::string& category, const std::string& id, int before,
                                               int after, const std::string& context) {
            heard.push_back(fmt::format("{}: {} {} {}>{}", context, category, id, before, after));
        });
    // Added to the inventory directly, which the manager does not announce, although its listener
    // is already subscribed.
    inventory.AddAmount("MOSS", 2);
    const auto recording = Record();
    const auto taking = TakeOutWhateverArrives();

    // The recorder hears 0>3, the taker's removal gives 3>0, and only then does the manager
    // announce 0>3 with its context. It reports the gain even though nothing is left by that time.
    manager.AddItems({{"TWIG", 3}}, "bush");
    manager.RemoveItems({{"MOSS", 2}}, "gift");
    // No MOSS is left, so this throws, and the manager announces nothing for it.
    EXPECT_THROW(manager.RemoveAmount("MOSS", 1, "gift"), InvalidItemAmountException);
    EXPECT_THAT(heard, ElementsAre("Item TWIG 0>3", "Item TWIG 3>0", "bush: Item TWIG 0>3", "Item MOSS 2>0",
                                   "gift: Item MOSS 2>0"));
}

}  // namespace
}  // namespace Quillmere
