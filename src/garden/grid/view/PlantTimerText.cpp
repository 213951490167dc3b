/*
 * Keeps a plant's countdown, hurry button and hurry icon up to date by polling. Setup stores the
 * callbacks and a fixed world position; LateUpdate then restores that position and has
 * UpdateTimerText work out afresh what to show. A cutscene or an open dialog hides all three,
 * whatever the two show flags say.
 */
#include "garden/grid/view/PlantTimerText.h"

#include "core/items/MonetizationManager.h"
#include "core/progress/MilestoneManager.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {

void PlantTimerText::Init(SceneLoader& sceneLoader, ModalDialogManager& modalDialogManager,
                          MilestoneManager& milestoneManager) {
    _sceneLoader = &sceneLoader;
    _modalDialogManager = &modalDialogManager;
    _milestoneManager = &milestoneManager;
}

void PlantTimerText::ReadFields(Fields& fields) {
    fields.Require("timerText", _timerText);
    // The holder is optional and falls back to the text's own node, so the text must be read
    // first.
    if (!fields.Read("timerHolder", _timerHolder)) _timerHolder = Handle<Node>(&_timerText->GetNode());
    fields.Require("hurryButton", _hurryButton);
    fields.Require("hurryIcon", _hurryIconImage);
}

void PlantTimerText::Setup(Node& viewTransform, glm::vec2 positionOffset,
                           SecondsRemainingFunc timerSecondsRemainingFunc,
                           AdditionalTextFunc additionalTextFunc, std::function<void()> hurryButtonAction) {
    _secondsRemainingFunc = std::move(timerSecondsRemainingFunc);
    _additionalTextFunc = std::move(additionalTextFunc);
    _hurryButtonAction = std::move(hurryButtonAction);
    GetNode().SetParent(viewTransform);
    // The position is taken once, in world space. If the parent moves later, LateUpdate puts the
    // text back here and does not follow.
    _targetPosition = viewTransform.Position() + positionOffset;
    GetNode().SetPosition(_targetPosition);
    UpdateTimerText();
    // Setup may run again with new callbacks; wiring the button once keeps one click from running
    // the action twice.
    if (!std::exchange(_isWired, true))
        Listen(_hurryButton->OnClick, &PlantTimerText::HandleHurryButtonTapped);
}

void PlantTimerText::LateUpdate(float) {
    if (GetNode().Position() != _targetPosition) GetNode().SetPosition(_targetPosition);
    UpdateTimerText();
}

void PlantTimerText::UpdateTimerText() {
    const bool isQuiet =
        _sceneLoader->IsSceneLoaded("CutsceneScene") || _modalDialogManager->IsShowingDialog();
    // Without a source the time counts as 0, which hides text, button and icon alike.
    const double seconds = _secondsRemainingFunc ? _secondsRemainingFunc() : 0;
    std::string text;
    if (seconds > 0) {
        // Seconds are passed on as whole thousandths: 2.5 becomes 2500.
        text = TimeManager::GetActiveTimeString(TimeSpan(static_cast<long long>(seconds * 1000)), true);
        // The extra line only ever joins a running countdown; it is not shown by itself.
        if (_additionalTextFunc) {
            if (std::string extra = _additionalTextFunc(); !extra.empty()) text += "\n" + extra;
        }
    }
    const bool showText = _showTimer && !isQuiet && !text.empty();
    if (_timerHolder->IsActive() != showText) _timerHolder->SetActive(showText);
    // The text is replaced only when it differs, although this runs every frame.
    if (_timerText->GetText() != text) _timerText->SetText(std::move(text));
    bool showButton = false;
    bool showIcon = false;
    if (_showHurryIcons && !isQuiet) {
        const int cost = MonetizationManager::GetHCHurryCostForSeconds(seconds);
        const bool canHurry =
            _hurryButtonAction && _milestoneManager->PlayerLevel() >= LEVEL_TO_SHOW_HURRY_BUTTON;
        // Cost picks between the two, so they never show together: 0 gives the button, 1 or more
        // the icon. Both need time left, an action and the player level.
        showButton = seconds > 0 && cost == 0 && canHurry;
        showIcon = seconds > 0 && cost >= 1 && canHurry;
    }
    if (_hurryButton->GetNode().IsActive() != showButton) _hurryButton->GetNode().SetActive(showButton);
    if (_hurryIconImage->IsActive() != showIcon) _hurryIconImage->SetActive(showIcon);
}

void PlantTimerText::HandleHurryButtonTapped() {
    GetLog().Info("HandleHurryButtonTapped");
    // Setup accepts an empty action, and calling an empty std::function would throw.
    if (_hurryButtonAction) _hurryButtonAction();
}

}  // namespace Quillmere
