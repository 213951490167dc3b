#pragma once

#include <memory>

#include "core/lifecycle/IRestartable.h"
#include "story/tutorial/Tutorial.h"

namespace Quillmere {

class ModalDialogManager;
struct TutorialServices;

// Owns the main tutorial, which it builds anew from the saved progress at every load.
class TutorialManager final : public IRestartable {
public:
    static constexpr const char* FIRST_FOG_RESEARCH_RECIPE = "RESEARCH_CLEARFOG_001";
    static constexpr const char* BASE_HONEY_ITEMID = "ITEM_002b";
    static constexpr const char* BASE_COMMON_SEED_ITEMID = "ITEM_FLOWER_COMMONa";
    static constexpr int HIVE_UPGRADE_NECTAR_TARGET = 70;
    static constexpr int FOG_RESEARCH_NECTAR_TARGET = 15;
    static constexpr int XP_REQUIRED_FOR_LEVEL_FOUR = 20;
    static constexpr int XP_REQUIRED_FOR_LEVEL_FIVE = 17;

    // The titles that other code looks for. Each belongs to two steps.
    static constexpr const char* TUTORIAL_STEP_START_NURTURE = "Nurture Seedling";
    static constexpr const char* TUTORIAL_STEP_START_HARVEST = "Collecting Nectar";
    static constexpr const char* TUTORIAL_STEP_PLANT_SEEDLINGS = "Planting Seedlings";

    TutorialManager(const TutorialServices& services, ModalDialogManager& modalDialogManager)
        : _services(services), _modalDialogManager(modalDialogManager) {}

    // Call it after every other service is restored: the saved step begins at once, and reads them.
    void Setup(const TutorialManagerSaveData& saveData);
    TutorialManagerSaveData GetSaveData() const;
    void Restart() override { _mainTutorial.reset(); }

    // Null until the game has loaded.
    Tutorial* MainTutorial() const { return _mainTutorial.get(); }
    bool IsTutorialActive() const { return _mainTutorial && !_mainTutorial->IsComplete(); }
    // Whether the HUD shows the steps. They advance either way.
    bool TutorialEnabled() const { return _tutorialEnabled; }
    void SetTutorialEnabled(bool enabled) { _tutorialEnabled = enabled; }

    void DisplayTutorialCompleteDialog();

private:
    const TutorialServices& _services;
    ModalDialogManager& _modalDialogManager;

    std::unique_ptr<Tutorial> _mainTutorial;
    bool _tutorialEnabled = true;
};

}  // namespace Quillmere
