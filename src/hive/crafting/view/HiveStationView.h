#pragma once

#include "engine/input/Pointer.h"
#include "shell/widgets/AttentionBadgeUI.h"

namespace Quillmere {

class GameCore;
class Inventory;
class RecipeManager;
class SceneLoader;

// The research desk on the hive floor. A tap opens its recipes; its badge tells of new or affordable ones.
class HiveStationView final : public Component, public IPressListener {
public:
    void Init(SceneLoader& sceneLoader, GameCore& gameCore, RecipeManager& recipeManager,
              Inventory& inventory);

    void OpenCraftingPanel();
    void RefreshBadge();

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnPointerDown(Pointer& pointer) override;
    void OnPointerClick(Pointer& pointer) override;

    SceneLoader* _sceneLoader = nullptr;
    GameCore* _gameCore = nullptr;
    RecipeManager* _recipeManager = nullptr;
    Inventory* _inventory = nullptr;
    Handle<AttentionBadgeUI> _attentionBadge;
};

}  // namespace Quillmere
