#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "world/expeditions/view/ExpeditionPanelViewBase.h"

namespace Quillmere {

class OverworldHandOff;
class ViewContextManager;

// The result of an expedition's rolls. Its one button confirms the result, which pays it, and hands a fog
// token or a discovery over to the map; a tap beside it leaves the result waiting.
class ExpeditionCompletePanel final : public ExpeditionPanelViewBase {
public:
    static constexpr std::string_view SCENE_NAME = "ExpeditionCompletePanel";
    static constexpr int BONUS_GRID_COLUMNS = 2;
    static constexpr float FAILED_ALPHA = 0.5f;

    void Init(ViewContextManager& viewContextManager, OverworldHandOff& overworldHandOff) {
        _viewContextManager = &viewContextManager;
        _overworldHandOff = &overworldHandOff;
    }

    void ExpeditionCompleteButtonClick();
    bool IsConfirmed() const { return _isConfirmed; }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnRewardPortraitCreated(ItemPortraitDisplay& portrait, int index) override;
    void ShowResults();

    ViewContextManager* _viewContextManager = nullptr;
    OverworldHandOff* _overworldHandOff = nullptr;

    Handle<Grid> _baseRewardGrid;
    Handle<Node> _bonusRewardsContainer;
    Handle<Node> _bonusRewardsHolder;
    Handle<Text> _expeditionText;
    Handle<Image> _expeditionTextBackground;
    Handle<Text> _bonusText;
    Handle<Image> _bonusTextBackground;
    Handle<Button> _collectButton;
    Handle<Node> _baseRewardSuccessImage;
    Handle<Node> _baseRewardFailureImage;
    Handle<Node> _bonusRewardSuccessImage;
    Handle<Node> _bonusRewardFailureImage;
    Handle<Node> _baseRewardFailureImageStory;
    bool _baseSuccess = false;
    bool _bonusSuccess = false;
    bool _isConfirmed = false;
};

}  // namespace Quillmere
