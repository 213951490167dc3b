/*
 * Declares the recipe book scene's component. Its opener finds it once the scene has been added
 * and calls SetBuildingID, which asks for a rebuild at the next LateUpdate. Closing goes through
 * RequestClose, whether it starts from the button, the input blocker or a scene change.
 */
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "hive/crafting/view/CraftingStationCell.h"
#include "shell/widgets/InputBlocker.h"

namespace Quillmere {

class DataStore;
class GameCore;
class Inventory;
class MilestoneManager;
class PlaceholderUISceneAssistant;
class RecipeManager;
class SceneLoader;

// Every station of one village workshop, those it started with and those its upgrades added.
class WorkshopRecipeBook final : public Component {
public:
    static constexpr const char* SCENE_NAME = "WorkshopRecipeBook";

    void Init(GameCore& gameCore, Inventory& inventory, const DataStore& dataStore,
              MilestoneManager& milestoneManager, const RecipeManager& recipeManager,
              SceneLoader& sceneLoader, InputBlocker::Factory& inputBlockerFactory,
              CraftingStationCell::Factory& stationCellFactory);

    const std::string& BuildingID() const { return _buildingID; }
    void SetBuildingID(std::string buildingID);
    const std::vector<std::string>& ShownRecipeGroups() const { return _shownRecipeGroups; }
    void RequestClose();

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void LateUpdate(float seconds) override;
    void OnDestroy() override;
    // Replaces all cells and refills _shownRecipeGroups. Throws if a building ID is set but has no
    // data.
    void Build();
    // Runs over later frames, so it takes the position by value from before the rebuild.
    Routine KeepScrollPosition(float position);

    GameCore* _gameCore = nullptr;
    Inventory* _inventory = nullptr;
    const DataStore* _dataStore = nullptr;
    MilestoneManager* _milestoneManager = nullptr;
    const RecipeManager* _recipeManager = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    InputBlocker::Factory* _inputBlockerFactory = nullptr;
    CraftingStationCell::Factory* _stationCellFactory = nullptr;

    Handle<PlaceholderUISceneAssistant> _sceneAssistant;
    Handle<Canvas> _mainCanvas;
    Handle<InputBlocker> _inputBlocker;
    Handle<Node> _scrollContent;
    Handle<ScrollView> _scrollView;
    // Empty until SetBuildingID is called.
    std::string _buildingID;
    // The groups now on screen, in display order; RequestClose marks their discovered recipes as
    // seen.
    std::vector<std::string> _shownRecipeGroups;
    bool _needsRebuild = false;
    // Replaced by each Build that gets as far as making cells.
    RoutineHandle _keepingPosition;
};

}  // namespace Quillmere
