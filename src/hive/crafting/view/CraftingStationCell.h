/*
 * Declares a station's cell and its factory, which sets the group ID; Start then runs Refresh to
 * fill in the title and recipes.
 */
#pragma once

#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Text.h"
#include "hive/crafting/view/CraftingRecipeCell.h"

namespace Quillmere {

class DataStore;
class RecipeManager;

// One station under its name, with a cell for each recipe the player knows there.
class CraftingStationCell final : public Component {
public:
    class Factory : public TemplateFactory<CraftingStationCell> {
    public:
        using TemplateFactory::TemplateFactory;

        // The ID is set inside Make's setup callback, as Start's Refresh returns at once on an
        // empty one.
        CraftingStationCell& Create(std::string recipeGroupID) const {
            return Make([&](CraftingStationCell& cell) { cell._recipeGroupID = std::move(recipeGroupID); });
        }
    };

    void Init(const DataStore& dataStore, const RecipeManager& recipeManager,
              CraftingRecipeCell::Factory& recipeCellFactory);

    const std::string& RecipeGroupID() const { return _recipeGroupID; }
    // Replaces the recipe cells, so a reference to an old one must not be kept across a call.
    void Refresh();

private:
    void ReadFields(Fields& fields) override;
    void Start() override { Refresh(); }

    const DataStore* _dataStore = nullptr;
    const RecipeManager* _recipeManager = nullptr;
    CraftingRecipeCell::Factory* _recipeCellFactory = nullptr;
    Handle<Text> _titleText;
    Handle<Node> _recipeContainer;
    std::string _recipeGroupID;
};

}  // namespace Quillmere
