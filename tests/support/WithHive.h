#pragma once

#include "support/GameTest.h"

namespace Quillmere {

// Adds a small hive's worth of data to a GameTest, or to a fixture that derives from one:
//   ITEM_DROP merges into ITEM_JAR and is worth 2 nectar; a jar does not merge and is worth half of one
//   ITEM_FLOWER_COMMONa and ITEM_FLOWER_RAREa merge into seeds; FLOWER_CLOVER and FLOWER_POPPY are common
//   BUNDLE_HONEY holds 3 drops, BUNDLE_SEEDS 2 and BUNDLE_SEEDS_TUTORIAL 3 common seeds, and BUNDLE_PICNIC
//   1 jar or 2, and then 3 drops
//   the three hive upgrades are researched for 10 nectar each
//   at RECIPEGROUP_HIVESTATION01 a jar makes a bun by RECIPE_BUN, a starter, or by the one-off RECIPE_FEAST
// and the bees BEE_CRAFTER_01 and BEE_CRAFTER_02, who are not owned yet.
template <std::derived_from<GameTest> Base = GameTest>
class WithHive : public Base {
protected:
    static constexpr const char* BASE_TABLE = "UPGRADE_HIVE_001";
    static constexpr const char* TABLE_WING = "UPGRADE_MERGETABLE_001";

    WithHive() {
        this->AddData("ItemData", R"(
            {"ID": "ITEM_NECTAR", "Name": "ITEM_NECTAR", "HCValue": 2}, {"ID": "ITEM_BUN"},
            {"ID": "ITEM_DROP", "MergeResultID": "ITEM_JAR", "HCValue": 4},
            {"ID": "ITEM_JAR", "MergeResultID": "", "HCValue": 1},
            {"ID": "ITEM_FLOWER_COMMONa", "MergeResultID": "-"}, {"ID": "ITEM_FLOWER_RAREa", "MergeResultID": "-"},
            {"ID": "ITEM_030"}, {"ID": "ITEM_031"}, {"ID": "ITEM_032"}, {"ID": "ITEM_033"})");
        for (const char* id : {"FLOWER_CLOVER", "FLOWER_POPPY"}) {
            this->AddData("FlowerData", fmt::format(R"({{"ID": "{}", "Rarity": "COMMON", "Group": "FLOWER",
                "NurtureSteps": 1, "NurtureCooldown": 10, "NectarPerHarvest": 2, "NumHarvests": 1,
                "PetalsDropped": 1}})",
                                                    id));
        }
        this->AddData("ItemBundleData", R"(
            {"ID": "BUNDLE_MAKESHIFT"}, {"ID": "BUNDLE_HONEY", "ItemSelection1": ["ITEM_DROP:3"]},
            {"ID": "BUNDLE_SEEDS", "ItemSelection1": ["ITEM_FLOWER_COMMONa:2"]},
            {"ID": "BUNDLE_SEEDS_TUTORIAL", "ItemSelection1": ["ITEM_FLOWER_COMMONa:3"]},
            {"ID": "BUNDLE_PICNIC", "ItemSelection1": ["ITEM_JAR:1", "ITEM_JAR:2"],
             "ItemSelection3": ["ITEM_DROP:3"]})");
        this->AddData("UpgradeTokenData", R"({"ID": "UPGRADE_MERGETABLE_001"})");
        for (int step = 1; step <= 3; ++step) {
            this->AddData("UpgradeTokenData", fmt::format(R"({{"ID": "UPGRADE_HIVE_00{}"}})", step));
            this->AddData("RecipeData", fmt::format(R"({{"ID": "RESEARCH_HIVEUPGRADE_00{0}",
                "ResultID": "UPGRADE_HIVE_00{0}", "RequiredItems": ["ITEM_NECTAR:10"]}})",
                                                    step));
        }
        this->AddData("RecipeData", R"(
            {"ID": "RECIPE_BUN", "Name": "Bun", "Description": "Sticky.", "ResultID": "ITEM_BUN",
             "RequiredItems": ["ITEM_JAR:1"], "DisplayOrder": 2},
            {"ID": "RECIPE_FEAST", "ResultID": "ITEM_BUN", "RequiredItems": ["ITEM_JAR:1"], "IsOneOff": true,
             "DisplayOrder": 1})");
        this->ClearData("RecipeGroupData");
        this->AddData("RecipeGroupData", R"(
            {"ID": "RECIPEGROUP_RESEARCH",
             "RecipeList": ["RESEARCH_HIVEUPGRADE_001", "RESEARCH_HIVEUPGRADE_002", "RESEARCH_HIVEUPGRADE_003"]},
            {"ID": "RECIPEGROUP_HIVESTATION01", "RecipeList": ["RECIPE_BUN", "RECIPE_FEAST"],
             "StarterRecipes": ["RECIPE_BUN"]})");
        this->AddBee(BeeManager::BEE_CRAFTER_01, "Ada", BeeData::JOB_ID_CRAFTER,
                     {{"MERGE_ITEM", "PERFECT", 9},
                      {"MERGE_ITEM", "", 9},
                      {"MERGE_ITEM", "ITEM_DROP", 9},
                      {"COMPLETE_RESEARCH", "", 9}});
        this->AddBee(BeeManager::BEE_CRAFTER_02, "Bonnie", BeeData::JOB_ID_CRAFTER,
                     {{"CRAFT_ITEM", "", 9}, {"CRAFT_ITEM", "RECIPE_BUN", 9}});
    }

    HiveManager& Hive() { return this->Services().hiveManager; }
    MergeTableGridManager& Table() { return this->Services().mergeTableGridManager; }
    RecipeManager& Recipes() { return this->Services().recipeManager; }

    // Gives the table its shape, as the hive scene does: x from 0 to 3 in the rows -1 to 1 is the base, and
    // the column x = 4 is the wing.
    void VisitHive() {
        std::vector<glm::ivec2> cells;
        MergeTableGridManager::ExpansionGroups sections;
        for (int z = -1; z <= 1; ++z) {
            for (int x = 0; x <= 4; ++x)
                sections[x < 4 ? BASE_TABLE : TABLE_WING].push_back(cells.emplace_back(x, z));
        }
        Table().InitialiseGrid(cells, sections);
    }

    void UnlockAndVisitHive() {
        this->Services().inventory.AddAmount(BASE_TABLE, 1);
        VisitHive();
    }

    std::vector<int> ChoreProgress(const std::string& beeID) {
        std::vector<int> progress;
        for (const auto& [key, chore] : this->Services().beeManager.GetBee(beeID).CurrentBeeChores())
            progress.push_back(chore.CurrentProgress);
        return progress;
    }
};

}  // namespace Quillmere
