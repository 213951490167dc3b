#pragma once

#include "shell/widgets/AttentionBadgeUI.h"

namespace Quillmere {

class DataStore;
class GameCore;
class Inventory;
class MilestoneManager;
class OverworldManager;
class SceneLoader;

// A workshop's counter: the way into its recipe book, with a badge when it has something to make, and into
// its seed shop.
class WorkshopFunctionGeneric final : public Component {
public:
    static constexpr const char* SEED_MENU_TITLE = "Seed Menu";
    static constexpr const char* SEED_MENU_SUBTITLE = "Discovered Shrubs";

    void Init(SceneLoader& sceneLoader, Inventory& inventory, const DataStore& dataStore, GameCore& gameCore,
              const OverworldManager& overworldManager, MilestoneManager& milestoneManager);

    const std::string& BuildingID() const { return _buildingID; }
    void OpenRecipesButtonTapped();
    void OpenBuySeedsMenuTapped();
    void RefreshBadge();

private:
    void ReadFields(Fields& fields) override;
    void Start() override;

    SceneLoader* _sceneLoader = nullptr;
    Inventory* _inventory = nullptr;
    const DataStore* _dataStore = nullptr;
    GameCore* _gameCore = nullptr;
    const OverworldManager* _overworldManager = nullptr;
    MilestoneManager* _milestoneManager = nullptr;
    std::string _buildingID;
    Handle<AttentionBadgeUI> _recipeBookBadge;
};

}  // namespace Quillmere
