/*
 * Keeps the providers in a tuple and finds each by its record type. The loader fills them through
 * the non-const Provider, and RebuildInventoryCategoryLookup then derives the category of each ID
 * from them. GetBasicDataDetailsForID needs both the records and that lookup, while the named
 * accessors give read-only access to one kind.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "core/data/DataProvider.h"
#include "core/data/ItemBundleData.h"
#include "core/data/ItemData.h"
#include "core/data/LevelUpRewardData.h"
#include "core/data/TokenData.h"
#include "core/items/InventoryCategoryLookup.h"
#include "garden/bees/BeeData.h"
#include "garden/plants/FlowerData.h"
#include "garden/plants/MineData.h"
#include "garden/plants/TreeData.h"
#include "hive/crafting/RecipeData.h"
#include "world/expeditions/ExpeditionData.h"
#include "world/friends/ForestFriendData.h"
#include "world/overworld/OverworldBuildingData.h"
#include "world/overworld/OverworldSectionData.h"

namespace Quillmere {

// All of the game's content, one provider per kind of record. Only the loader holds it as non-const.
class DataStore {
public:
    // Any ID in words for the player. A text that its record lacks is the ID itself.
    struct BasicDataDetails {
        std::string Name;
        // The ID itself for mines, recipes, tokens, forest friends and bees, which are given no
        // plural.
        std::string Plural;
        std::string UseDescription;
        // Empty for discovery tokens.
        std::string GetDescription;
        // The category under which the inventory files the ID; none for a mine or an ID that is
        // not filed.
        std::optional<std::string> Catagory;

        bool operator==(const BasicDataDetails&) const = default;
    };

    // Derived from the providers and not kept in step with them: records set later appear here
    // only after another rebuild. The type is qualified because the member has the same name.
    Quillmere::InventoryCategoryLookup InventoryCategoryLookup;

    template <class Record>
    DataProvider<Record>& Provider() {
        // Chosen at compile time, so a record type missing from the tuple does not compile.
        return std::get<DataProvider<Record>>(_providers);
    }
    template <class Record>
    const DataProvider<Record>& Provider() const {
        return std::get<DataProvider<Record>>(_providers);
    }

    // Inside the class these accessor names hide the record types they are named after, hence the
    // Quillmere:: in each. They return references, so no records are copied.
    const auto& FlowerData() const { return Provider<Quillmere::FlowerData>(); }
    const auto& MineData() const { return Provider<Quillmere::MineData>(); }
    const auto& ItemData() const { return Provider<Quillmere::ItemData>(); }
    const auto& ItemTypeTagData() const { return Provider<Quillmere::ItemTypeTagData>(); }
    const auto& LevelUpRewardData() const { return Provider<Quillmere::LevelUpRewardData>(); }
    const auto& UpgradeTokenData() const { return Provider<Quillmere::UpgradeTokenData>(); }
    const auto& DiscoveryTokenData() const { return Provider<Quillmere::DiscoveryTokenData>(); }
    const auto& ItemBundleData() const { return Provider<Quillmere::ItemBundleData>(); }
    const auto& RecipeData() const { return Provider<Quillmere::RecipeData>(); }
    const auto& RecipeGroupData() const { return Provider<Quillmere::RecipeGroupData>(); }
    const auto& TreeData() const { return Provider<Quillmere::TreeData>(); }
    const auto& ForestFriendData() const { return Provider<Quillmere::ForestFriendData>(); }
    const auto& OverworldSectionData() const { return Provider<Quillmere::OverworldSectionData>(); }
    const auto& OverworldBuildingData() const { return Provider<Quillmere::OverworldBuildingData>(); }
    const auto& ExpeditionStoryData() const { return Provider<Quillmere::ExpeditionStoryData>(); }
    const auto& ExpeditionCampaignData() const { return Provider<Quillmere::ExpeditionCampaignData>(); }
    const auto& ExpeditionSiteData() const { return Provider<Quillmere::ExpeditionSiteData>(); }
    const auto& BeeData() const { return Provider<Quillmere::BeeData>(); }

    // Files every ID that the inventory can hold. Call it once all providers are filled.
    void RebuildInventoryCategoryLookup();

    // The texts are copies and do not depend on the records afterwards. Throws KeyNotFoundError if
    // an ID is filed under a category whose provider lacks it.
    BasicDataDetails GetBasicDataDetailsForID(const std::string& id) const;
    // For a caller that already has the details; the overload below gathers all of them again at
    // each call just to pick one name.
    static std::string GetNameForAmount(const BasicDataDetails& dataDetails, int amount);
    std::string GetNameForAmount(const std::string& itemID, int amount) const;

private:
    // Wraps each record type in its provider: Providers<A, B> is std::tuple<DataProvider<A>,
    // DataProvider<B>>.
    template <class... Records>
    using Providers = std::tuple<DataProvider<Records>...>;

    // A new kind of record has to be added here, and just once, since the look-up by type does not
    // compile for a repeated type. The order has no meaning.
    Providers<Quillmere::FlowerData, Quillmere::MineData, Quillmere::ItemData, Quillmere::ItemTypeTagData,
              Quillmere::LevelUpRewardData, Quillmere::UpgradeTokenData, Quillmere::DiscoveryTokenData,
              Quillmere::ItemBundleData, Quillmere::RecipeData, Quillmere::RecipeGroupData,
              Quillmere::TreeData, Quillmere::ForestFriendData, Quillmere::OverworldSectionData,
              Quillmere::OverworldBuildingData, Quillmere::ExpeditionStoryData,
              Quillmere::ExpeditionCampaignData, Quillmere::ExpeditionSiteData, Quillmere::BeeData>
        _providers;
};

}  // namespace Quillmere
