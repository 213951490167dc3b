/*
 * Declares the panel for choosing bees and sending them out, built on the shared expedition panel.
 * The list of picked bees, the two portrait maps and the arrow index together describe the current
 * choice, so a change to one has to be matched in the others.
 */
#pragma once

#include <tsl/ordered_map.h>

#include "engine/base/Routine.h"
#include "engine/ui/Button.h"
#include "world/expeditions/view/ExpeditionPanelViewBase.h"

namespace Quillmere {

class TimeManager;
class TutorialManager;

// Where the player picks explorers for an expedition and sends them out. Nothing is kept until "Send Out".
class ExpeditionStartPanel final : public ExpeditionPanelViewBase {
public:
    static constexpr float ASSIGN_BEES_TAG_SHOW_DELAY = 5.0f;  // seconds; 1 while a tutorial runs
    static constexpr glm::vec2 COST_PORTRAIT_SCALE{1.2f, 1.2f};

    // Must be called before Start, which uses the tutorial manager. This name hides the base
    // class's Init, so that one has to be called through the base type.
    void Init(TutorialManager& tutorialManager) { _tutorialManager = &tutorialManager; }

    void StartActionButtonClicked();
    void HandleBeeTapped(BeeExpeditionPortraitDisplay* portrait);
    void UpdateStartButton();
    void ShowAssignBeesTag();
    void HideAssignBeesTag();
    bool IsAnyBeeFree() const;

    // The bees in their slots, in the order they were picked.
    const std::vector<std::string>& ExpeditionBees() const { return _expeditionBees; }
    int CurrentArrowIndex() const { return _currentActiveArrowIndex; }

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void FillAvailableBees();
    void FillCosts();
    void Assign(const Bee& bee);
    void Unassign(const std::string& beeID);
    void MoveArrow();
    void ShowArrow(int index, bool shown);
    void OnBeeTaskUpdated(const std::string& beeID);
    void OnSceneAdded(const std::string& sceneName);
    void OnSceneRemoved(const std::string& sceneName);
    Routine WaitToShowTag(float seconds);
    Routine PulseRing();
    std::vector<Node*> Slots() const;
    bool IsTutorialIncomplete() const;

    TutorialManager* _tutorialManager = nullptr;

    Handle<Node> _availableBeeContent;
    Handle<Node> _costHolderContent;
    Handle<Text> _durationText;
    Handle<Node> _arrowHolder;
    Handle<Button> _startButton;
    Handle<Text> _startButtonText;
    Handle<Node> _assignBeesTag;
    Handle<Node> _assignBeesRing;

    std::vector<std::string> _expeditionBees;
    // Both maps go from bee ID to portrait, and a picked bee stands in both at once. A handle can
    // come up empty, so it is tested before use.
    tsl::ordered_map<std::string, Handle<BeeExpeditionPortraitDisplay>> _availableBeePortraits;
    tsl::ordered_map<std::string, Handle<BeeExpeditionPortraitDisplay>> _assignedBeePortraits;
    // The lit arrow, and the slot the next bee goes into. It stays at 4 once five bees are picked.
    int _currentActiveArrowIndex = 0;
    RoutineHandle _pendingTag;
    RoutineHandle _ringPulse;
};

}  // namespace Quillmere
