/*
 * Checks the rules that hold across the data as a whole: unique IDs, written texts, IDs that the
 * code names itself, levels, items and the scene lists. CheckBasics runs the parts in turn on one
 * Content. The parts return nothing; what they find goes through the fields and tables into the
 * violations that Content was given, so one part's finding does not keep the next from running.
 */
#include "content/Rules.h"
#include "core/items/CurrencyType.h"
#include "core/progress/MilestoneManager.h"
#include "engine/base/Strings.h"
#include "garden/plants/FlowerData.h"
#include "hive/bundles/HiveManager.h"

namespace Quillmere::ContentCheck {
namespace {

constexpr int XP_OUT_OF_REACH = 1'000'000;

void CheckIDsAreUnique(const Content& content) {
    std::map<std::string, const Table*> homes;
    for (const Table* table : content.DataTables()) {
        for (const Field& record : *table) {
            // emplace leaves an existing entry alone, so `home` is the first table with this ID.
            // If a tree is renamed SITE_WALNUT, the site of that name is reported as being also in
            // TreeData.json, because trees come before sites in DataTables. A repeat within one
            // table passes here, as both records have the same home.
            const Table* home = homes.emplace(record.ID(), table).first->second;
            record["ID"].Expect(home == table, "is also in {}", home->FileName());
        }
    }
}

void CheckTextsAreWritten(const Content& content) {
    for (const Table* table : content.DataTables()) {
        for (const Field& record : *table) {
            // Levels, item types and sections are let off having a name.
            if (table != &content.levels && table != &content.itemTypes && table != &content.sections)
                record["Name"].IsWritten();
            for (const char* key : {"Plural", "Description", "UseDescription", "ItemTypeRequestText"}) {
                // These texts are optional, but a key that is there must have its text written.
                if (record.Has(key)) record[key].IsWritten();
            }
        }
    }
}

void CheckIDsOfTheCode(const Content& content) {
    content.items.Require({CurrencyType::All.begin(), CurrencyType::All.end()});
    content.items.Require({CurrencyType::Petal});
    content.rarityColors.Require(
        {FlowerData::FLOWER_RARITY_LIST.begin(), FlowerData::FLOWER_RARITY_LIST.end()});
    // The status panel and the progress labels over garden things show these.
    content.uiIcons.Require({"NECTAR", "GROW", "CLEAR"});
    content.bundles.Require({HiveManager::HONEY_BUNDLE_ID, HiveManager::SEEDS_BUNDLE_ID,
                             FlowerData::CLEAR_LEGENDARY_FLOWER_REWARD});
    for (const char* token : HiveManager::MERGE_TABLE_UPGRADES) content.upgrades.Require({token});
    content.buildings.Require(
        {GARDEN_SHOP, "BUILDING_HOUSE_SMALL", "BUILDING_HOUSE_MEDIUM", "BUILDING_HOUSE_LARGE"});
}

void CheckIDsOfTheDeveloperMenu(const Content& content) {
    content.stories.Require({"C001_E001", "C001_E005", "C001_E006"});
    content.sites.Require({"SITE_WALNUT"});
    content.items.Require({"ITEM_038", "ITEM_040"});
    for (const int number : {1, 2, 3, 4, 5, 7, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24})
        content.items.Require({fmt::format("SPECIAL_{:03}", number)});
}

void CheckLevels(const Content& content) {
    const int count = static_cast<int>(content.levels.Records().size());
    for (int number = 0; number < count; ++number) {
        const Field level = content.levels[MilestoneManager::GetLevelIDForLevel(number)];
        content.IsReward(level["RewardItems"]);
        content.NamesCutsceneOrIsEmpty(level["Cutscene"]);
        // Level 0 is not checked for XP. With six records, levels 1 to 4 must ask for at least 1
        // and level 5 for at least 1,000,000, which keeps the player from passing the last level.
        if (number >= 1) level["XPToLevelUp"].AtLeast(number == count - 1 ? XP_OUT_OF_REACH : 1);
        // Levels 0 and 1 may come without a reward.
        if (number >= 2) level["RewardItems"].HasEntries();
    }
}

// A recipe must result in the item and a flower must yield it at harvest. For a bundle or a site
// it is enough that the ID exists; whether the item is among its contents is not looked at here.
// An ID of another kind is no source.
bool IsSourceOf(const Content& content, const std::string& id, const Field& item) {
    if (content.recipes.Has(id)) return content.recipes[id]["ResultID"].Text() == item.ID();
    if (content.flowers.Has(id)) return content.flowers[id]["ItemPerHarvest"].Text() == item.ID();
    return content.bundles.Has(id) || content.sites.Has(id);
}

// What the guide tooltip needs to lead the player to an item.
void CheckDirections(const Content& content, const Field& item) {
    const Field location = item["LocationID"];
    const Field scene = item["SceneID"];
    // The place decides which scenes are allowed. Without a location the scene may be empty too; a
    // recipe group belongs to the hive or its workshop; anything else must be a site or a
    // building, and so lies on the overworld.
    if (location.Text().empty()) {
        scene.IsOneOf({"", "GARDEN", "HIVE", "HIVEWORKSHOP", "OVERWORLD"});
    } else if (content.recipeGroups.Has(location.Text())) {
        scene.IsOneOf({"HIVE", "HIVEWORKSHOP"});
    } else {
        if (!content.sites.Has(location.Text())) location.Names(content.buildings);
        scene.Is("OVERWORLD");
    }

    // An item without sources has nothing else to point the player to, so its description must say
    // how to get it.
    if (item["SourceIDs"].Entries().empty()) item["GetDescription"].IsWritten();
    for (const Field& source : item["SourceIDs"].Entries())
        source.Expect(IsSourceOf(content, source.Text(), item), "\"{}\" is no source of it", source.Text());
}

void CheckItems(const Content& content) {
    for (const Field& item : content.items) {
        item["Rarity"].Names(content.rarityColors);
        item["ItemTypes"].AllName(content.itemTypes);
        CheckDirections(content, item);
    }
}

void CheckFoundationScenes(const Content& content) {
    const IDs foundations{"GardenScene", "HiveScene", "HiveWorkshop", "OverworldScene"};
    for (const char* list :
         {"GameWorldScenes", "WorkshopScenes", "ForestFriendScenes", "CutsceneRelatedScenes"}) {
        if (!content.scenes.Has(list)) continue;
        for (const Field& scene : Table(content.scenes, list, "SceneName")) {
            if (IsAmong(foundations, scene.ID())) {
                scene["IsFoundationScene"].IsSet(true);
            } else if (scene.ID() != "LandingScene" && scene.Has("IsFoundationScene")) {
                // Other scenes may leave the flag out, but must not set it to true. LandingScene
                // is exempt and may have either value.
                scene["IsFoundationScene"].IsSet(false);
            }
        }
    }
}

// The game looks scenes up by name in any letter case, so two names may not differ only in that.
void CheckSceneNamesAreUnique(const Content& content) {
    // Shared by all the lists, so that a name repeated in another list is caught too.
    std::map<std::string, std::string> names;
    for (const char* list :
         {"GameWorldScenes", "HUDComponentScenes", "UIPanelScenes", "ModalDialogScenes", "WorkshopScenes",
          "ForestFriendScenes", "CutsceneRelatedScenes", "TransitionScenes"}) {
        if (!content.scenes.Has(list)) continue;
        for (const Field& scene : Table(content.scenes, list, "SceneName")) {
            // "GardenScene" and "gardenScene" both become the key "GARDENSCENE". The second is
            // refused, and the message gives the spelling that came first.
            const auto [first, isNew] = names.emplace(ToUpper(scene.ID()), scene.ID());
            scene["SceneName"].Expect(isNew, "is listed already as {}", first->second);
        }
    }
}

}  // namespace

void CheckBasics(const Content& content) {
    CheckIDsAreUnique(content);
    CheckTextsAreWritten(content);
    CheckIDsOfTheCode(content);
    CheckIDsOfTheDeveloperMenu(content);
    CheckLevels(content);
    CheckItems(content);
    CheckFoundationScenes(content);
    CheckSceneNamesAreUnique(content);
}

}  // namespace Quillmere::ContentCheck
