/*
 * Fills a station cell with its group's name and one recipe cell per discovered recipe. Refresh
 * looks the group up by ID, clears the old cells and builds new ones, each of which draws itself
 * in its own Start.
 */
#include "hive/crafting/view/CraftingStationCell.h"

#include "core/data/DataStore.h"
#include "engine/scene/Fields.h"
#include "hive/crafting/RecipeManager.h"

namespace Quillmere {

void CraftingStationCell::Init(const DataStore& dataStore, const RecipeManager& recipeManager,
                               CraftingRecipeCell::Factory& recipeCellFactory) {
    _dataStore = &dataStore;
    _recipeManager = &recipeManager;
    _recipeCellFactory = &recipeCellFactory;
}

void CraftingStationCell::ReadFields(Fields& fields) {
    fields.Require("titleText", _titleText);
    fields.Require("recipeContainer", _recipeContainer);
}

void CraftingStationCell::Refresh() {
    if (_recipeGroupID.empty()) return;
    const RecipeGroupData* group = _dataStore->RecipeGroupData().TryGet(_recipeGroupID);
    if (!group) {
        GetLog().Error("CraftingStationCell Refresh: _stationID not in Recipe Group List: {}",
                       _recipeGroupID);
        return;
    }
    // Done after the group lookup, so an unknown ID leaves the old cells and title in place.
    _recipeContainer->DestroyAllChildren<CraftingRecipeCell>();
    _titleText->SetText(group->Name);
    // No result from the manager is treated as an empty list: the title shows, without cells.
    const std::vector<std::string> recipes =
        _recipeManager->GetDiscoveredRecipesForRecipeGroup(_recipeGroupID)
            .value_or(std::vector<std::string>{});
    for (const std::string& recipeID : recipes)
        _recipeCellFactory->Create(recipeID, _recipeGroupID).GetNode().SetParent(*_recipeContainer);
}

}  // namespace Quillmere
