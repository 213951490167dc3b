/*
 * Declares the view of a single building upgrade: two IDs read from the scene pick the upgrade,
 * Load copies its data and Fill redraws from it.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/widgets/AttentionBadgeUI.h"
#include "shell/widgets/ItemPortraitDisplay.h"
#include "world/overworld/OverworldBuildingData.h"

namespace Quillmere {

class DataStore;
class GameCore;
class Inventory;

// One upgrade a workshop offers: its price paid once, for the token that adds a station to its recipe book.
class BuildingUpgrade final : public Component {
public:
    // Red, put on the held/cost text when the player has too few of the cost item.
    static constexpr Color SHORT_COLOUR{1, 0, 0, 1};

    void Init(Inventory& inventory, const DataStore& dataStore, GameCore& gameCore,
              ItemPortraitDisplay::Factory& itemPortraitFactory);

    const std::string& BuildingID() const { return _buildingID; }
    const std::string& RecipeGroupID() const { return _recipeGroupID; }
    // Does nothing until Load has set _upgrade.
    void UpgradeButtonTapped();

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void Load();
    void Fill();

    Inventory* _inventory = nullptr;
    const DataStore* _dataStore = nullptr;
    GameCore* _gameCore = nullptr;
    ItemPortraitDisplay::Factory* _itemPortraitFactory = nullptr;

    std::string _buildingID;
    std::string _recipeGroupID;
    Handle<Button> _upgradeButton;
    Handle<Text> _titleText;
    Handle<Text> _quantityText;
    Handle<Node> _portraitContainer;
    Handle<AttentionBadgeUI> _attentionBadge;
    // Empty until Load finds the entry; Fill dereferences it without a check, so it may run only
    // after Load has succeeded.
    std::optional<OverworldBuildingData::BuildingUpgrade> _upgrade;
};

}  // namespace Quillmere
