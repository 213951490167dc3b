#pragma once

#include <string>
#include <vector>

#include "core/data/BaseData.h"
#include "core/items/ItemAmount.h"

namespace Quillmere {

// What a recipe's record holds both in the file and in the game.
struct RecipeProperties : BaseData {
    std::string Name;
    std::string Description;
    std::string ResultID;
    bool IsOneOff = false;  // a craft uses up the recipe item
    int DisplayOrder = 0;
};
BOOST_DESCRIBE_STRUCT(RecipeProperties, (BaseData), (Name, Description, ResultID, IsOneOff, DisplayOrder))

struct RecipeDataRaw : RecipeProperties {
    std::vector<std::string> RequiredItems;
};
BOOST_DESCRIBE_STRUCT(RecipeDataRaw, (RecipeProperties), (RequiredItems))

// Turns its cost into one of its result. Its ID is also that of the recipe item, which makes it known.
struct RecipeData : RecipeProperties {
    ItemCollection Cost;

    static RecipeData Refine(const RecipeDataRaw& raw) {
        return {static_cast<const RecipeProperties&>(raw), ParseItemCollection(raw.RequiredItems)};
    }
};

// A crafting station.
struct RecipeGroupData : BaseData {
    std::string Name;
    std::vector<std::string> RecipeList;      // known while their recipe item is held
    std::vector<std::string> StarterRecipes;  // always known
};
BOOST_DESCRIBE_STRUCT(RecipeGroupData, (BaseData), (Name, RecipeList, StarterRecipes))

}  // namespace Quillmere
