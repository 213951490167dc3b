#pragma once

#include <list>

#include "content/Table.h"
#include "engine/scene/AssetStore.h"

namespace Quillmere::ContentCheck {

// The data and configuration files as they are written, and the checks that look across them.
class Content {
    // First, because the tables are read through them.
    AssetStore& _assets;
    Violations& _violations;
    std::list<JsonValue> _files;

public:
    static constexpr int BEE_RANKS = 5;
    static constexpr int FRIENDSHIP_LEVELS = 10;

    // Throws for a file that is missing or is no JSON.
    Content(AssetStore& assets, Violations& violations) : _assets(assets), _violations(violations) {}

    const Table levels = Data("LevelUpRewardData.json");
    const Table items = Data("ItemData.json");
    const Table itemTypes = Data("ItemTypeTagData.json");
    const Table bundles = Data("ItemBundleData.json");
    const Table upgrades = Data("UpgradeTokenData.json");
    const Table discoveries = Data("DiscoveryTokenData.json");
    const Table flowers = Data("FlowerData.json");
    const Table mines = Data("MineData.json");
    const Table trees = Data("TreeData.json");
    const Table bees = Data("BeeData.json");
    const Table recipes = Data("RecipeData.json");
    const Table recipeGroups = Data("RecipeGroupData.json");
    const Table sections = Data("OverworldSectionData.json");
    const Table buildings = Data("OverworldBuildingData.json");
    const Table stories = Data("ExpeditionData.json");
    const Table campaigns = Data("CampaignData.json");
    const Table sites = Data("ExpeditionSiteData.json");
    const Table friends = Data("ForestFriendData.json");

    const Table flowerNames{Config("FlowerLookup.json"), "FlowerLookupTable", "FlowerID"};
    const Table rarityColors{Config("RarityColors.json"), "Colors", "ID"};
    const Table uiIcons{Config("UIIcons.json"), "Sprites", "ID"};
    const Table interiors{Config("BuildingSceneLookup.json"), "BuildingSceneLookupTable", "buildingID"};
    const Table bundleSites{Config("ItemBundleExpeditionLookup.json"), "ItemBundleExpeditionLookupTable",
                            "BundleID"};
    const Field energy = Config("EnergyTuning.json");
    const Field beeAnimations = Config("BeeAnimations.json");
    const Field scenes = Config("SceneCollection.json");

    std::vector<const Table*> DataTables() const;
    static std::vector<Field> RanksOf(const Field& bee) { return bee.Numbered("Level{:02}", BEE_RANKS); }
    static std::vector<Field> LevelsOfSite(const Field& site);
    static std::vector<Field> LevelsOfFriend(const Field& forestFriend);
    static std::vector<Field> SelectionsOf(const Field& bundle) {
        return bundle.Numbered("ItemSelection{}", 3);
    }

    // The game tells these two kinds of token by their IDs.
    static bool IsFogToken(std::string_view id) { return Contains(id, "UPGRADE_CLEARFOG"); }
    static bool IsDiscoveryToken(std::string_view id) { return Contains(id, "DISCOVERY"); }
    static bool IsMapToken(std::string_view id) { return IsFogToken(id) || IsDiscoveryToken(id); }
    bool IsMergeable(std::string_view id) const;
    bool IsGift(std::string_view id) const;
    // The section that lists a building, a site or a friend; empty for none.
    std::string SectionOf(std::string_view id) const;

    // `id` is something that `field` hands to the inventory, or takes from it.
    void CanBeHeld(const Field& field, std::string_view id) const;
    void CanBePaid(const Field& field, std::string_view id) const;
    // A list of amounts that is paid out. Fog and discovery tokens are for stories alone.
    void IsReward(const Field& list) const;
    void IsRewardOfStory(const Field& list) const;
    void IsCost(const Field& list) const;
    void NamesCutsceneOrIsEmpty(const Field& field) const;

    AssetStore& Assets() const { return _assets; }
    // For files that are no JSON, such as the dialogue scripts.
    void Report(std::string violation) const { _violations.insert(std::move(violation)); }

private:
    Field Read(std::string_view folder, std::string_view file);
    Field Config(std::string_view file) { return Read("Config", file); }
    Table Data(std::string_view file) { return {Read("Data/AddressableData", file), "Items", "ID"}; }
};

}  // namespace Quillmere::ContentCheck
