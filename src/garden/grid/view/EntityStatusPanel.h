/*
 * Declares the panel that lets a player send a gardener to one garden entity. The owner makes it
 * through the factory, gives it a target with Setup and can then adjust the button text, bee
 * section, timer and progress bar from outside. What happens next is reported through two events,
 * one for the action and one for the closing. The panel keeps a handle to its target and plain
 * pointers to its services, and repositions itself in each late update.
 */
#pragma once

#include <map>

#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/assets/Lookups.h"
#include "shell/audio/AudioController.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/widgets/BeeIconBadge.h"
#include "shell/widgets/InputBlocker.h"
#include "shell/widgets/ItemPortraitDisplay.h"
#include "shell/widgets/ProgressBar.h"

namespace Quillmere {

class Bee;
class BeeManager;
class CutsceneManager;
class DataStore;
class GameCore;
class GardenManager;
class ModalDialogManager;
class ProgressableEntity;
class GardenView;
class ProgressableEntityView;

// The pop-up over a tapped flower or mine: its stage's progress, cost and rewards, a choice of free gardener,
// and the one button that starts the stage's next interaction with that bee. A touch beside it, a dialog or a
// cutscene closes it.
class EntityStatusPanel final : public Component {
public:
    static constexpr float RAISE = 250;  // canvas units above the entity

    // Create does not set a target; the caller has to follow it with Setup.
    class Factory : public TemplateFactory<EntityStatusPanel> {
    public:
        using TemplateFactory::TemplateFactory;
        EntityStatusPanel& Create() const { return Make(); }
    };

    Event<> OnActionButtonClicked;  // before the bee is given the task
    // Raised on a close request before the node is destroyed, or from OnDestroy when the panel was
    // taken away without one.
    Event<> OnPanelClosed;

    void Init(GameCore& gameCore, InputBlocker::Factory& inputBlockerFactory, DataStore& dataStore,
              AssetLoader& assetLoader, ItemPortraitDisplay::Factory& itemPortraitFactory,
              BeeManager& beeManager, BeeIconBadge::Factory& beeIconBadgeFactory,
              HapticFeedbackManager& hapticFeedbackManager, CutsceneManager& cutsceneManager,
              AudioController& audioController, ModalDialogManager& modalDialogManager,
              GardenManager& gardenManager, Named<const SpriteLookup, "UIIcons"> uiIconLookup);

    // Closes another status panel that is still active, then stores the target and draws its
    // current stage.
    void Setup(ProgressableEntityView& target);

    bool ShowProgressBar() const { return _showProgressBar; }
    // Takes effect at once, since UpdateProgressBar shows or hides the whole centre section by
    // this flag.
    void SetShowProgressBar(bool show) {
        _showProgressBar = show;
        UpdateProgressBar();
    }
    void ChangeButtonText(std::string text) { _actionButtonText->SetText(std::move(text)); }
    // More than looks: while the section is hidden, the action button no longer needs a selected
    // bee. The button is not rechecked here, so its state follows at the next check.
    void ActiveBeeSideDisplay(bool show) { _beeAssignmentRoot->SetActive(show); }
    void RemoveTimerDisplay() { _timeSection->SetActive(false); }
    void UpdateStageElements();
    void UpdateProgressBar();
    void RefreshDisplay();
    void OnCloseRequested();

    // Null while no gardener is chosen, including after the chosen badge is tapped off.
    const Bee* SelectedBee() const { return _selectedBee; }
    Button& ActionButton() const { return *_actionButton; }

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    // Late in the frame, so the panel is placed after ordinary updates have moved the entity or
    // the camera.
    void LateUpdate(float) override { UpdatePosition(); }
    void OnDestroy() override;

    ProgressableEntity* TargetEntity() const;
    void UpdatePosition();
    void SetupAvailableBeesHolder();
    void AutoSelectFirstBee();
    void HandleBeeSelected(BeeIconBadge* badge);
    void CheckActionButtonIsInteractable();
    // The one rule for whether the button may act. It is used to set the button and again on the
    // click, because things can change between the two.
    bool CanAct() const;
    void ShowRewards(const ItemCollection& rewards);
    void EntityStatusButtonClicked();
    const Sprite& UIIcon(std::string_view key) const;

    Handle<Node> _layoutTransform;
    Handle<Node> _footerRoot;
    Handle<Image> _entityIcon;
    Handle<Text> _entityNameText;
    // Null for a plant's panel has no effect, as only the branch for other entities draws this
    // picture.
    const Sprite* _mineIcon = nullptr;
    Handle<Image> _commonSparkles;
    Handle<Image> _uncommonSparkles;
    Handle<Image> _rareSparkles;
    Handle<Image> _epicSparkles;
    Handle<Image> _legendarySparkles;
    Handle<Node> _centreSectionRoot;
    Handle<ProgressBar> _progressBar;
    Handle<Node> _beeAssignmentRoot;
    Handle<Node> _beeAssignmentContent;
    Handle<Button> _actionButton;
    float _topMargin = 0;  // canvas units at the top of the screen that the panel leaves to the HUD
    Handle<Text> _actionButtonText;
    Handle<Node> _costLayoutTransform;
    Handle<Node> _timeSection;
    Handle<Text> _timeAmountText;
    const Sprite* _nurtureButtonSprite = nullptr;
    const Sprite* _harvestButtonSprite = nullptr;
    const Sprite* _normalButtonSprite = nullptr;
    Handle<Node> _rewardLayoutTransform;
    Handle<Node> _rewardItemLayoutTransform;
    Handle<Node> _nurtureImage;
    Handle<Node> _bonusLayoutTransform;
    Handle<Node> _bonusItemLayoutTransform;

    Handle<ProgressableEntityView> _targetEntity;
    Handle<GardenView> _gardenView;
    Handle<InputBlocker> _inputBlocker;

    // Borrowed services, null until Init; Setup already uses several of them, so Init has to come
    // first.
    GameCore* _gameCore = nullptr;
    InputBlocker::Factory* _inputBlockerFactory = nullptr;
    DataStore* _dataStore = nullptr;
    AssetLoader* _assetLoader = nullptr;
    ItemPortraitDisplay::Factory* _itemPortraitFactory = nullptr;
    BeeManager* _beeManager = nullptr;
    BeeIconBadge::Factory* _beeIconBadgeFactory = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
    CutsceneManager* _cutsceneManager = nullptr;
    AudioController* _audioController = nullptr;
    ModalDialogManager* _modalDialogManager = nullptr;
    GardenManager* _gardenManager = nullptr;
    const SpriteLookup* _uiIconLookup = nullptr;

    bool _showProgressBar = true;
    // True once OnPanelClosed has been raised or is being raised.
    bool _closeRaised = false;
    // Points at a bee held by BeeManager's collection, so it is usable only as long as that bee
    // exists.
    const Bee* _selectedBee = nullptr;
    // Holds the badges by bee, so that choosing one can unmark the others; it is rebuilt together
    // with the row.
    std::map<const Bee*, Handle<BeeIconBadge>> _beeIconBadges;
    Lifetime _entitySubscriptions;
};

}  // namespace Quillmere
