#pragma once

#include <map>

#include "engine/input/Pointer.h"
#include "shell/scenes/PlaceholderGameSceneAssistant.h"
#include "shell/widgets/AttentionBadgeUI.h"

namespace Quillmere {

class BeeManager;
class ExpeditionManager;
class GameCore;
class Inventory;
class RecipeManager;
class SceneLoader;

// Marks the figure of one bee on the top floor.
class HiveWorkshopBeeView final : public Component {
public:
    const std::string& BeeID() const { return _beeID; }

private:
    void ReadFields(Fields& fields) override;

    std::string _beeID;
};

// A station on the top floor. Only the kitchen opens, and only once its bee has come.
class HiveTopFloorStation final : public Component, public IPressListener {
public:
    void Init(SceneLoader& sceneLoader, const BeeManager& beeManager, GameCore& gameCore) {
        _sceneLoader = &sceneLoader;
        _beeManager = &beeManager;
        _gameCore = &gameCore;
    }

    const std::string& CrafterBeeID() const { return _crafterBeeID; }
    void HandleTap();

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnPointerDown(Pointer& pointer) override;
    void OnPointerClick(Pointer&) override { HandleTap(); }

    SceneLoader* _sceneLoader = nullptr;
    const BeeManager* _beeManager = nullptr;
    GameCore* _gameCore = nullptr;
    std::string _crafterBeeID;
};

// The hive's top floor: the kitchen and the carpentry corner with their badges, and the bees who are home.
class HiveWorkshopSceneAssistant final : public PlaceholderGameSceneAssistant {
public:
    static constexpr const char* SCENE_NAME = "HiveWorkshop";

    void Init(const RecipeManager& recipeManager, Inventory& inventory, BeeManager& beeManager,
              ExpeditionManager& expeditionManager) {
        _recipeManager = &recipeManager;
        _inventory = &inventory;
        _beeManager = &beeManager;
        _expeditionManager = &expeditionManager;
    }

    // Opens the kitchen's recipes, whether or not its bee has come.
    void SwitchToBee002Workshop();
    void RefreshStationBadges();
    void UpdateSceneBeeState(const std::string& beeID);

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    Routine StartSequence() override;
    void OnDestroy() override;
    void SetupScene();
    Routine UpdateBeesOfExpedition(std::string expeditionID);

    const RecipeManager* _recipeManager = nullptr;
    Inventory* _inventory = nullptr;
    BeeManager* _beeManager = nullptr;
    ExpeditionManager* _expeditionManager = nullptr;
    Handle<AttentionBadgeUI> _carpentryBadge;
    Handle<AttentionBadgeUI> _bakingBadge;
    std::map<std::string, Handle<Node>> _beeViews;
};

}  // namespace Quillmere
