#pragma once

#include "shell/scenes/PlaceholderGameSceneAssistant.h"

namespace Quillmere {

class BeeManager;
class CutsceneManager;
class HiveManager;
class Inventory;
class MergeTableGridManager;
class RecipeManager;

// The hive's bottom floor: its first visit, the crafter at her station, the state of the hive before its
// repair, and the camera pans that draw the eye to whatever needs the player.
class HiveSceneAssistant final : public PlaceholderGameSceneAssistant {
public:
    static constexpr const char* HIVE_INTRO_CUTSCENE_ID = "CUTSCENE_HIVE_INTRO";
    static constexpr float PAN_DELAY = 0.1f;         // seconds
    static constexpr float COLLECTOR_MARGIN = 1.6f;  // world units from a collector to the edge of the view

    void Init(HiveManager& hiveManager, MergeTableGridManager& mergeTableGridManager,
              CutsceneManager& cutsceneManager, BeeManager& beeManager, RecipeManager& recipeManager,
              Inventory& inventory) {
        _hiveManager = &hiveManager;
        _mergeTableGridManager = &mergeTableGridManager;
        _cutsceneManager = &cutsceneManager;
        _beeManager = &beeManager;
        _recipeManager = &recipeManager;
        _inventory = &inventory;
    }

    void PanToLocationFromGuideTooltip(const std::string& location);
    void StopCurrentCameraPan() { _currentPan.Stop(); }
    void SwitchToResearchStation();

private:
    void ReadFields(Fields& fields) override;
    Routine StartSequence() override;
    void OnDestroy() override;
    void SetupScene();

    void CheckCrafterBee();
    void ShowRepairState();
    std::optional<glm::vec2> ResearchTarget() const;
    std::optional<glm::vec2> CollectorTarget() const;
    glm::vec2 NextToTheTable(glm::vec2 collector) const;
    glm::vec2 HivePoint() const;

    Routine PanToHivePoint(std::optional<glm::vec2> target);
    Routine CheckIfShouldPanCameraOnEnter();
    Routine PanAndClearTooltipTravel(glm::vec2 target);
    void RestartEntryPan();

    HiveManager* _hiveManager = nullptr;
    MergeTableGridManager* _mergeTableGridManager = nullptr;
    CutsceneManager* _cutsceneManager = nullptr;
    BeeManager* _beeManager = nullptr;
    RecipeManager* _recipeManager = nullptr;
    Inventory* _inventory = nullptr;

    Handle<Node> _staticCrafterBee;
    Handle<Node> _researchStation;
    Handle<Node> _honeyCollector;
    Handle<Node> _seedCollector;
    // Shown until the first repair, and the repaired hive after it.
    Handle<Node> _brokenHive;
    Handle<Node> _mendedHive;
    RoutineHandle _currentPan;
    Lifetime _beeCreated;
};

}  // namespace Quillmere
