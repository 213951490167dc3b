#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "hive/crafting/view/CraftingStationCell.h"
#include "shell/widgets/InputBlocker.h"

namespace Quillmere {

class Engine;
class GameCore;
class Inventory;
class MilestoneManager;
class PlaceholderUISceneAssistant;
class RecipeManager;
class SceneLoader;

// The recipes of one hive station, opened by a tap on the station.
class HiveCraftingPanel final : public Component {
public:
    static constexpr const char* SCENE_NAME = "HiveCraftingPanel";

    // Opens the panel on a station's recipes. A second open of a panel already showing only points it there.
    static void Open(SceneLoader& sceneLoader, Engine& engine, std::string recipeGroupID);

    void Init(GameCore& gameCore, Inventory& inventory, MilestoneManager& milestoneManager,
              const RecipeManager& recipeManager, InputBlocker::Factory& inputBlockerFactory,
              CraftingStationCell::Factory& stationCellFactory);

    const std::string& RecipeGroupID() const { return _recipeGroupID; }
    void SetRecipeGroupID(std::string recipeGroupID);
    void ClosePanel();

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void LateUpdate(float seconds) override;
    void OnDestroy() override;
    void Build();
    void RequestClose();

    GameCore* _gameCore = nullptr;
    Inventory* _inventory = nullptr;
    MilestoneManager* _milestoneManager = nullptr;
    const RecipeManager* _recipeManager = nullptr;
    InputBlocker::Factory* _inputBlockerFactory = nullptr;
    CraftingStationCell::Factory* _stationCellFactory = nullptr;

    Handle<PlaceholderUISceneAssistant> _sceneAssistant;
    Handle<Canvas> _mainCanvas;
    Handle<Node> _recipeContainer;
    Handle<Button> _closeButton;
    Handle<InputBlocker> _inputBlocker;
    std::string _recipeGroupID;
    bool _needsRebuild = false;
};

}  // namespace Quillmere
