/*
 * Derives two things from the loaded records: the category under which the inventory files an ID,
 * and the texts that describe an ID to the player. RebuildInventoryCategoryLookup writes the
 * lookup, and GetBasicDataDetailsForID uses it to choose the provider to ask. The lookup must
 * therefore be rebuilt after the providers change.
 */
#include "core/data/DataStore.h"

#include "core/items/CurrencyType.h"
#include "core/items/InventoryCategoryType.h"

namespace Quillmere {

void DataStore::RebuildInventoryCategoryLookup() {
    const auto file = [this](const auto& provider, const char* category) {
        // A later call overwrites an earlier one, so the order below decides for an ID found in
        // two kinds: one in both the item and the recipe data ends up as a recipe.
        for (const BaseData& record : provider.Items()) InventoryCategoryLookup[record.ID] = category;
    };
    // Drops IDs that an earlier load had filed and the present data no longer holds.
    InventoryCategoryLookup.clear();
    file(FlowerData(), InventoryCategoryType::Flower);
    file(ItemData(), InventoryCategoryType::Item);
    file(UpgradeTokenData(), InventoryCategoryType::UpgradeToken);
    file(DiscoveryTokenData(), InventoryCategoryType::DiscoveryToken);
    file(ItemBundleData(), InventoryCategoryType::ItemBundle);
    file(RecipeData(), InventoryCategoryType::Recipe);
    file(ForestFriendData(), InventoryCategoryType::ForestFriend);
    file(BeeData(), InventoryCategoryType::Bee);
    // Last, because the currencies are item records too.
    for (const char* id : CurrencyType::All) InventoryCategoryLookup[id] = InventoryCategoryType::Currency;
}

DataStore::BasicDataDetails DataStore::GetBasicDataDetailsForID(const std::string& id) const {
    // Mines are not filed in the lookup, so they are tried first and have no category.
    if (const auto* mine = MineData().TryGet(id)) return {mine->Name, id, id, id, std::nullopt};

    const auto filed = InventoryCategoryLookup.find(id);
    // An unknown ID is no error here: "X" comes back as "X" in all four texts, without a category.
    if (filed == InventoryCategoryLookup.end()) return {id, id, id, id, std::nullopt};

    const std::string& category = filed->second;
    if (category == InventoryCategoryType::Currency || category == InventoryCategoryType::Item) {
        // Currencies are filed from a fixed list, whether or not a record exists, so each needs an
        // item record: Get throws KeyNotFoundError without one.
        const auto& item = ItemData().Get(id);
        return {item.Name, item.Plural, item.UseDescription, item.GetDescription, category};
    }
    if (category == InventoryCategoryType::Flower) {
        const auto& flower = FlowerData().Get(id);
        return {flower.Name, flower.Plural, "Plant in your Garden to earn Nectar and Items.",
                "Merge seeds in the Hive. Retrieve from Expeditions.", category};
    }
    if (category == InventoryCategoryType::Recipe) {
        const auto& recipe = RecipeData().Get(id);
        return {recipe.Name, id, recipe.Description, "Earn from special Expeditions", category};
    }
    if (category == InventoryCategoryType::ItemBundle) {
        const auto& bundle = ItemBundleData().Get(id);
        return {bundle.Name, bundle.Plural, bundle.Description, "Earn from Expedition Sites", category};
    }
    if (category == InventoryCategoryType::DiscoveryToken) {
        const auto& token = DiscoveryTokenData().Get(id);
        return {token.Name, id, token.Description, "", category};
    }
    if (category == InventoryCategoryType::ForestFriend)
        return {ForestFriendData().Get(id).Name, id, id, id, category};
    if (category == InventoryCategoryType::UpgradeToken) {
        const auto& token = UpgradeTokenData().Get(id);
        return {token.Name, id, token.Description, "Earn from special Expeditions", category};
    }
    if (category == InventoryCategoryType::Bee) {
        const auto& bee = BeeData().Get(id);
        return {bee.Name, id, bee.Job, "Adopt from special Expeditions", category};
    }
    // Each category that the rebuild files has its branch above. One added there without a branch
    // here shows its bare ID.
    return {id, id, id, id, category};
}

std::string DataStore::GetNameForAmount(const BasicDataDetails& dataDetails, int amount) {
    // Zero takes the singular name, as one does; the plural starts at two.
    return amount > 1 ? dataDetails.Plural : dataDetails.Name;
}

std::string DataStore::GetNameForAmount(const std::string& itemID, int amount) const {
    return GetNameForAmount(GetBasicDataDetailsForID(itemID), amount);
}

}  // namespace Quillmere
