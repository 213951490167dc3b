/*
 * Declares the scene assistant behind the hint to collect items. Init must run before
 * StartSequence, which uses both managers; from then on the table's events and the level changes
 * drive the hint.
 */
#pragma once

#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "shell/scenes/PlaceholderUISceneAssistant.h"

namespace Quillmere {

class MergeTableGridManager;
class MilestoneManager;

// The hint over the hive floor that asks new players to tap the items they can collect.
class MergeTableHelperHUDSceneAssistant final : public PlaceholderUISceneAssistant {
public:
    // Inclusive: the hint still appears at level 6 and ends at level 7.
    static constexpr int MAX_HELP_PLAYER_LEVEL = 6;

    void Init(MergeTableGridManager& mergeTableGridManager, MilestoneManager& milestoneManager) {
        _mergeTableGridManager = &mergeTableGridManager;
        _milestoneManager = &milestoneManager;
    }

    bool IsShowingCollectableHelpText() const { return _isShowingCollectableHelpText; }
    void UpdateCollectableHelpText();
    void OnPlayerLevelChanged(int oldLevel, int newLevel);
    void Cleanup();

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    Routine StartSequence() override;
    void OnDestroy() override;

    void Show();
    void Hide();

    MergeTableGridManager* _mergeTableGridManager = nullptr;
    MilestoneManager* _milestoneManager = nullptr;
    Handle<Text> _collectableHelpText;
    glm::vec2 _collectableTextStartingSize{1};
    TweenHandle _collectableTextAnimation;
    // Holds the event subscriptions together, so that Cleanup can end them by renewing it.
    Lifetime _subscriptions;
    // What was last decided, not what is on screen: it turns false while the text is still fading
    // out.
    bool _isShowingCollectableHelpText = false;
};

}  // namespace Quillmere
