/*
 * Fills, places and closes the panel over one garden entity. Setup stores the target and draws its
 * stage, so it has to come before Start, which subscribes to that target and builds the row of
 * gardeners. UpdateStageElements redraws everything that depends on the stage or the chosen bee,
 * while UpdateProgressBar moves just the bar. The chosen bee is shared state: it decides the
 * nectar bonus shown, whether the button works and who gets the task. A close request and a plain
 * destruction both end in OnDestroy, where _closeRaised tells whether the closing was already
 * announced.
 */
#include "garden/grid/view/EntityStatusPanel.h"

#include "core/data/DataStore.h"
#include "core/lifecycle/GameCore.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/LayoutPass.h"
#include "garden/bees/BeeManager.h"
#include "garden/bees/view/BeeViewManager.h"
#include "garden/grid/view/GardenView.h"
#include "garden/grid/view/GridRenderer.h"
#include "garden/grid/view/GridView.h"
#include "garden/plants/FlowerData.h"
#include "garden/plants/Plant.h"
#include "shell/audio/AudioController.h"
#include "shell/camera/CameraController.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "story/cutscenes/CutsceneManager.h"

namespace Quillmere {
namespace {

constexpr const char* GARDENER = "GARDENER";
constexpr const char* NECTAR = "ITEM_NECTAR";
constexpr const char* XP = "ITEM_XP";

// Right anchor of the badge row: one gardener gives 0.885 and two give 0.975, while none, or three
// and more, use the full 1.0.
float BeeRowRightAnchor(int gardeners) {
    if (gardeners == 1) return 0.885f;
    if (gardeners == 2) return 0.975f;
    return 1.0f;
}

// "60", "2.5": seconds without a unit or trailing zeros.
std::string PlainSeconds(float seconds) {
    // Three decimals guarantee a point in the text, so the stripping of zeros stops there at the
    // latest and whole tens survive: 60 becomes "60.000", "60." and then "60", while 2.5 becomes
    // "2.500" and then "2.5".
    std::string text = fmt::format("{:.3f}", seconds);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void EntityStatusPanel::Init(GameCore& gameCore, InputBlocker::Factory& inputBlockerFactory,
                             DataStore& dataStore, AssetLoader& assetLoader,
                             ItemPortraitDisplay::Factory& itemPortraitFactory, BeeManager& beeManager,
                             BeeIconBadge::Factory& beeIconBadgeFactory,
                             HapticFeedbackManager& hapticFeedbackManager, CutsceneManager& cutsceneManager,
                             AudioController& audioController, ModalDialogManager& modalDialogManager,
                             GardenManager& gardenManager,
                             Named<const SpriteLookup, "UIIcons"> uiIconLookup) {
    _gameCore = &gameCore;
    _inputBlockerFactory = &inputBlockerFactory;
    _dataStore = &dataStore;
    _assetLoader = &assetLoader;
    _itemPortraitFactory = &itemPortraitFactory;
    _beeManager = &beeManager;
    _beeIconBadgeFactory = &beeIconBadgeFactory;
    _hapticFeedbackManager = &hapticFeedbackManager;
    _cutsceneManager = &cutsceneManager;
    _audioController = &audioController;
    _modalDialogManager = &modalDialogManager;
    _gardenManager = &gardenManager;
    _uiIconLookup = &uiIconLookup.value;
}

void EntityStatusPanel::Setup(ProgressableEntityView& target) {
    // Two fingers can tap two entities in one frame: only the newest panel stays, so no bee is offered twice.
    _gardenView = GetEngine().Scenes().Find<GardenView>();
    if (const GardenView* gardenView = _gardenView.Get()) {
        // With no active panel, or one of another type, the cast gives null and nothing is closed.
        if (auto* open = dynamic_cast<EntityStatusPanel*>(gardenView->ActiveEntityStatusPanel.Get());
            open && open != this) {
            open->OnCloseRequested();
        }
    }
    // Must be set before UpdateStageElements, which returns without drawing when there is no
    // target.
    _targetEntity = &target;
    UpdateStageElements();
}

// Null while no view is held; the callers test for that before they use the entity.
ProgressableEntity* EntityStatusPanel::TargetEntity() const {
    return _targetEntity ? _targetEntity->Entity() : nullptr;
}

void EntityStatusPanel::ReadFields(Fields& fields) {
    fields.Require("layoutTransform", _layoutTransform);
    // The one field that is not required; its member starts at 0, which means no margin.
    fields.Read("topMargin", _topMargin);
    fields.Require("footerRoot", _footerRoot);
    fields.Require("entityIcon", _entityIcon);
    fields.Require("entityNameText", _entityNameText);
    fields.Require("mineIcon", _mineIcon);
    fields.Require("commonSparkles", _commonSparkles);
    fields.Require("uncommonSparkles", _uncommonSparkles);
    fields.Require("rareSparkles", _rareSparkles);
    fields.Require("epicSparkles", _epicSparkles);
    fields.Require("legendarySparkles", _legendarySparkles);
    fields.Require("centreSectionRoot", _centreSectionRoot);
    fields.Require("progressBar", _progressBar);
    fields.Require("beeAssignmentRoot", _beeAssignmentRoot);
    fields.Require("beeAssignmentContent", _beeAssignmentContent);
    fields.Require("actionButton", _actionButton);
    fields.Require("actionButtonText", _actionButtonText);
    fields.Require("costLayoutTransform", _costLayoutTransform);
    fields.Require("timeSection", _timeSection);
    fields.Require("timeAmountText", _timeAmountText);
    fields.Require("nurtureButtonSprite", _nurtureButtonSprite);
    fields.Require("harvestButtonSprite", _harvestButtonSprite);
    fields.Require("normalButtonSprite", _normalButtonSprite);
    fields.Require("rewardLayoutTransform", _rewardLayoutTransform);
    fields.Require("rewardItemLayoutTransform", _rewardItemLayoutTransform);
    fields.Require("nurtureImage", _nurtureImage);
    fields.Require("bonusLayoutTransform", _bonusLayoutTransform);
    fields.Require("bonusItemLayoutTransform", _bonusItemLayoutTransform);
}

void EntityStatusPanel::OnCreate() {
    // Only the plant branch of UpdateStageElements switches one of these on, so over a mine they
    // stay as they are set here. This has to happen before Setup, or it would hide the sparkles
    // Setup has just chosen.
    for (Image* sparkles : {_commonSparkles.Get(), _uncommonSparkles.Get(), _rareSparkles.Get(),
                            _epicSparkles.Get(), _legendarySparkles.Get()}) {
        sparkles->GetNode().SetActive(false);
    }
}

void EntityStatusPanel::Start() {
    InputBlocker& blocker = _inputBlockerFactory->Create([this] { OnCloseRequested(); }, 0);
    if (const Canvas* canvas = GetNode().FindAbove<Canvas>()) blocker.SetSourceCanvas(*canvas);
    // The blocker has a node of its own, so the handle is kept for OnDestroy to remove it.
    _inputBlocker = &blocker;

    if (ProgressableEntity* entity = TargetEntity()) {
        // A new stage can change cost, rewards, icon and button, so everything is redrawn; a
        // finished interaction within a stage only moves the bar.
        Listen(entity->OnStageCompleted, &EntityStatusPanel::UpdateStageElements);
        Listen(entity->OnInteractionCompleted, &EntityStatusPanel::UpdateProgressBar);
    }
    Listen(_modalDialogManager->OnAnyDialogOpened, &EntityStatusPanel::OnCloseRequested);
    Listen(_cutsceneManager->OnCutsceneStart, &EntityStatusPanel::OnCloseRequested);

    // Places the panel now; LateUpdate repeats this to follow the entity and the camera.
    UpdatePosition();
    // The badges must exist before AutoSelectFirstBee, which looks up the bee's badge in
    // _beeIconBadges.
    SetupAvailableBeesHolder();
    if (ProgressableEntity* entity = TargetEntity();
        entity && _beeManager->GetTaskType(entity->EntityID()) == BeeManager::TaskType::Flower) {
        AutoSelectFirstBee();
    }
    Listen(_actionButton->OnClick, &EntityStatusPanel::EntityStatusButtonClicked);
    // A gardener freed while the panel is open is offered at once.
    Listen(_beeManager->OnBeeTaskUpdated, [this](const std::string&) {
        ProgressableEntity* target = TargetEntity();
        // An existing choice is left alone, so a task update for another bee does not override the
        // player.
        if (!_selectedBee && target &&
            _beeManager->GetTaskType(target->EntityID()) == BeeManager::TaskType::Flower)
            AutoSelectFirstBee();
        // Needed even when the selection stays the same, because the selected bee itself may have
        // gained or lost a task.
        CheckActionButtonIsInteractable();
    });
    CheckActionButtonIsInteractable();
    if (ProgressableEntity* entity = TargetEntity()) {
        _timeAmountText->SetText(PlainSeconds(entity->CurrentInteractionDuration()));
    }
}

void EntityStatusPanel::OnDestroy() {
    if (_inputBlocker) _inputBlocker->GetNode().Destroy();
    // The seed palette and the bee panel take a status panel away without asking it to close.
    if (!_closeRaised) {
        _closeRaised = true;
        OnPanelClosed.Raise();
    }
    // A newer panel may already be the active one; only the panel the view still points to may
    // report itself closed, or the newer one would be forgotten.
    if (_gardenView && _gardenView->ActiveEntityStatusPanel.Get() == this)
        _gardenView->EntityStatusPanelClosed();
}

void EntityStatusPanel::UpdatePosition() {
    if (!_targetEntity) return;
    const CameraController* camera = _gameCore->MainCameraController();
    if (!camera) return;
    const Canvas* canvas = GetNode().FindAbove<Canvas>();
    // Turns canvas units into screen pixels: at a scale of 2 the RAISE of 250 lifts the panel 500
    // pixels.
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    Node& layout = *_layoutTransform;
    // The wanted place is set first, because the rectangle read below has to be the one at that
    // place for the push to be right.
    layout.SetPosition(camera->WorldToScreenPoint(_targetEntity->GetNode().Position()) +
                       glm::vec2(0, RAISE * scale));
    // Over an entity near an edge the panel would leave the screen, or cover the counters along its top: it
    // keeps inside the rest.
    const Rect shown = layout.WorldRect();
    Rect screen = GetEngine().GetScreen().SafeArea();
    // Screen y grows upwards, so the margin for the top counters comes off the maximum.
    screen.max.y -= _topMargin * scale;
    // A panel without a width has no usable rectangle yet, and one wider than the area cannot fit,
    // so both stay where they were put.
    if (shown.Size().x <= 0 || shown.Size().x > screen.Size().x) return;
    // On each axis the first term pushes in from the lower edge and the second from the upper.
    // With an area from 0 to 1000, a panel from -30 to 470 moves by +30, one from 700 to 1040
    // moves by -40, and one inside moves by 0.
    const glm::vec2 push =
        glm::max(screen.min - shown.min, glm::vec2(0)) - glm::max(shown.max - screen.max, glm::vec2(0));
    layout.SetPosition(layout.Position() + push);
}

void EntityStatusPanel::SetupAvailableBeesHolder() {
    // The nodes and the map are emptied together, so the map keeps no entry for a badge removed
    // here.
    _beeAssignmentContent->DestroyAllChildren();
    _beeIconBadges.clear();
    int gardeners = 0;
    for (const auto& [id, bee] : _beeManager->BeesCollection()) {
        // Busy gardeners get a badge too; CanAct is what stops them from being sent.
        if (bee->Job() != GARDENER) continue;
        BeeIconBadge& badge = _beeIconBadgeFactory->Create(*bee);
        badge.GetNode().SetParent(*_beeAssignmentContent);
        Listen(badge.OnBeeSelected, &EntityStatusPanel::HandleBeeSelected);
        _beeIconBadges[bee.get()] = &badge;
        ++gardeners;
    }
    _beeAssignmentContent->SetAnchorMaxX(BeeRowRightAnchor(gardeners));
}

void EntityStatusPanel::AutoSelectFirstBee() {
    for (const auto& [id, bee] : _beeManager->BeesCollection()) {
        if (bee->Job() != GARDENER || bee->HasTask()) continue;
        // A gardener without a badge, such as one who joined after the row was built, gets an
        // empty handle from operator[], and nothing is selected. HandleBeeSelected skips such
        // empty entries.
        BeeIconBadge* badge = _beeIconBadges[bee.get()].Get();
        if (!badge) return;
        // The badge must be marked first: HandleBeeSelected reads IsSelected and would otherwise
        // clear the selection.
        badge->SetBeeSelected(true);
        HandleBeeSelected(badge);
        return;
    }
}

// Runs for a tap on a badge and for the automatic choice. The badge already carries its new state,
// and this method brings _selectedBee, the other badges and the panel into line with it.
void EntityStatusPanel::HandleBeeSelected(BeeIconBadge* badge) {
    if (badge->IsSelected()) {
        // The sound belongs to replacing a choice, so the first selection, including the automatic
        // one, is silent.
        if (_selectedBee) {
            for (const auto& [bee, other] : _beeIconBadges) {
                if (other && bee != &badge->GetBee()) other->SetBeeSelected(false);
            }
            _audioController->FireAndForget("event:/SFX/SelectBee");
        }
        _selectedBee = &badge->GetBee();
    } else {
        _selectedBee = nullptr;
    }
    // The bonus in the reward section depends on the bee, so the stage is redrawn after
    // _selectedBee has changed.
    UpdateStageElements();
    CheckActionButtonIsInteractable();
}

bool EntityStatusPanel::CanAct() const {
    const ProgressableEntity* entity = TargetEntity();
    if (!entity || !entity->CanInteract()) return false;
    // With the bee section hidden through ActiveBeeSideDisplay no gardener is needed, and the
    // entity's own state is enough. Otherwise a bee must be selected and still be free.
    if (!_beeAssignmentRoot->IsActive()) return true;
    return _selectedBee && !_selectedBee->HasTask();
}

void EntityStatusPanel::CheckActionButtonIsInteractable() {
    _actionButton->SetInteractable(CanAct());
}

const Sprite& EntityStatusPanel::UIIcon(std::string_view key) const {
    return _uiIconLookup->Get(key, GetEngine().Assets());
}

void EntityStatusPanel::UpdateStageElements() {
    ProgressableEntity* entity = TargetEntity();
    // A completed entity has to leave before the stage details are dereferenced; the panel then
    // keeps what it showed last.
    if (!entity || entity->IsComplete()) return;
    const ProgressionSequenceElement& stage = *entity->CurrentStageDetails();
    const FlowerData* flowerData = _dataStore->FlowerData().TryGet(entity->ItemID());
    // An entity without flower data counts as discovered, so it shows its real name.
    const bool isDiscovered = !flowerData || _gardenManager->GetIsFlowerDiscovered(entity->ItemID());
    _entityNameText->SetText(isDiscovered ? _targetEntity->BasicDataDetails.Name : "Undiscovered Flower");

    int current = entity->CurrentStageProgressIndex();
    int total = entity->CurrentStageProgressTarget();
    // The bar's defaults: each interaction is worth one step and the bar empties as the work goes
    // on. The plant branch below overrides them where needed.
    int next = 1;
    bool depletes = true;
    // Filled only when the bar counts nectar. The bar receives a span over this local vector,
    // which is valid only until this method returns.
    std::optional<std::vector<int>> dividers;
    const Sprite* icon = nullptr;
    // Reset on each redraw, since mines and plant stages after 1 choose no sprite of their own and
    // would keep the last one.
    _actionButton->SetSprite(_normalButtonSprite);

    if (dynamic_cast<Plant*>(entity)) {
        const std::string seedID = isDiscovered ? entity->ItemID() : FlowerData::FLOWER_UNKNOWN_ID;
        _assetLoader->LoadSeedSpriteAsync(
            seedID, Bind([this](const Sprite* sprite) { _entityIcon->SetSprite(sprite); }));
        const std::string rarity = flowerData ? flowerData->Rarity : "";
        const std::pair<const char*, Image*> sparkles[] = {
            {FlowerData::FLOWER_RARITY_COMMON, _commonSparkles.Get()},
            {FlowerData::FLOWER_RARITY_UNCOMMON, _uncommonSparkles.Get()},
            {FlowerData::FLOWER_RARITY_RARE, _rareSparkles.Get()},
            {FlowerData::FLOWER_RARITY_EPIC, _epicSparkles.Get()},
            {FlowerData::FLOWER_RARITY_LEGENDARY, _legendarySparkles.Get()}};
        // Sets all five images, on or off, so no earlier rarity stays lit. The rarity is a
        // std::string, so the comparison is by text and not by pointer.
        for (const auto& [name, image] : sparkles) image->GetNode().SetActive(rarity == name);

        if (entity->CurrentStageIndex() == 0) {
            icon = &UIIcon("GROW");
            _actionButton->SetSprite(_nurtureButtonSprite);
            _nurtureImage->SetActive(true);
            // The first stage fills the bar up; later ones drain it.
            depletes = false;
        } else {
            if (entity->CurrentStageIndex() == 1) _actionButton->SetSprite(_harvestButtonSprite);
            icon = &UIIcon("NECTAR");
            _nurtureImage->SetActive(false);
            if (flowerData && !flowerData->TotalYieldItemAmounts.empty() &&
                flowerData->TotalYieldItemAmounts.front().ItemID == NECTAR) {
                const int totalNectar = flowerData->TotalYieldItemAmounts.front().Amount;
                // Saved before current is turned from a number of interactions into an amount of
                // nectar, because the next step is worked out from the number.
                const int count = current;
                total = totalNectar;
                current = FlowerData::CalcuateNectarCollectSoFar(count);
                // Each harvest gives two more than the one before: 2, 4, 6, 8. After one harvest
                // the next is therefore worth 2 * 1 + 2 = 4.
                next = 2 * count + 2;
                dividers.emplace();
                // The bar drains, so a divider marks what is left after each harvest: n harvests
                // have taken n * (n + 1). With four harvests and 20 nectar they stand at 18, 14
                // and 8. The last harvest gets none, as it ends the bar.
                for (int i = 0; i < entity->CurrentStageProgressTarget() - 1; ++i) {
                    dividers->push_back(totalNectar - (i + 1) * (i + 2));
                }
            }
        }
    } else {
        _entityIcon->SetSprite(_mineIcon);
        icon = &UIIcon("CLEAR");
        _nurtureImage->SetActive(false);
        LayOutNow(*_footerRoot);
    }

    _costLayoutTransform->DestroyAllChildren();
    // A stage without a cost gives an empty collection and no portraits. value_or returns by
    // value, and the loop keeps that copy alive.
    for (const ItemAmount& cost : stage.Cost.value_or(ItemCollection{})) {
        const auto category = _dataStore->InventoryCategoryLookup.find(cost.ItemID);
        // Currencies show just the price, other items the amount owned against it; an item missing
        // from the lookup is treated as an ordinary item.
        const bool isCurrency =
            category != _dataStore->InventoryCategoryLookup.end() && category->second == "Currency";
        ItemPortraitDisplay& portrait = _itemPortraitFactory->Create(
            cost, {1, 1},
            isCurrency ? ItemPortraitAmountStyle::Amount : ItemPortraitAmountStyle::AmountOwnedOverAmount,
            true);
        portrait.SetInteractionEnabled(false);
        portrait.UseCompactAmount(20);
        portrait.GetNode().SetParent(*_costLayoutTransform);
        portrait.ChangeItemOpacityIfCannotAfford();
    }

    // A reward for each interaction comes first. Without one, the completion reward is shown, but
    // only in the final stage; an earlier stage shows no reward section.
    if (stage.InteractionReward && !stage.InteractionReward->empty()) {
        ShowRewards(*stage.InteractionReward);
    } else if (entity->CurrentStageIndex() == entity->FinalStageIndex() && stage.CompletionReward) {
        ShowRewards(*stage.CompletionReward);
    } else {
        _rewardLayoutTransform->SetActive(false);
    }

    // The bar gets its total before the dividers and the progress, which are both measured against
    // it.
    _progressBar->Setup(icon, depletes, total);
    // Without dividers of its own the bar marks every whole step.
    if (total > 0)
        _progressBar->SetupSegmentDividers(dividers ? std::optional<std::span<const int>>(*dividers)
                                                    : std::nullopt);
    _progressBar->UpdateProgress(current, next);
}

void EntityStatusPanel::ShowRewards(const ItemCollection& rewards) {
    // Hidden up front and shown again only if a bonus turns up below, so a bonus from the
    // previously chosen bee does not linger.
    _bonusLayoutTransform->SetActive(false);
    const auto shown =
        std::ranges::count_if(rewards, [](const ItemAmount& item) { return item.ItemID != XP; });
    // XP is never drawn, so a reward of nothing but XP hides the whole section instead of leaving
    // it blank.
    if (shown == 0) {
        _rewardLayoutTransform->SetActive(false);
        return;
    }
    _rewardLayoutTransform->SetActive(true);
    _rewardItemLayoutTransform->SetActive(true);
    // Both rows are emptied because this runs again with each change of bee, and the portraits
    // would otherwise pile up.
    _rewardItemLayoutTransform->DestroyAllChildren();
    _bonusItemLayoutTransform->DestroyAllChildren();
    for (const ItemAmount& reward : rewards) {
        if (reward.ItemID == XP) continue;
        _itemPortraitFactory->Create(reward, {0.8f, 0.8f}, ItemPortraitAmountStyle::Amount, true)
            .GetNode()
            .SetParent(*_rewardItemLayoutTransform);
        // Only nectar earns a bonus, and only with a bee chosen. It goes in a row of its own, so
        // the base reward keeps its amount.
        if (reward.ItemID != NECTAR || !_selectedBee) continue;
        if (const int bonus = _selectedBee->GetBonusNectarForNectarAmount(reward.Amount); bonus >= 1) {
            _bonusLayoutTransform->SetActive(true);
            _itemPortraitFactory->Create({NECTAR, bonus}, {0.8f, 0.8f}, ItemPortraitAmountStyle::Amount, true)
                .GetNode()
                .SetParent(*_bonusItemLayoutTransform);
        }
    }
}

void EntityStatusPanel::UpdateProgressBar() {
    if (!_showProgressBar) {
        _centreSectionRoot->SetActive(false);
        return;
    }
    _centreSectionRoot->SetActive(true);
    const ProgressableEntity* entity = TargetEntity();
    if (!entity || entity->IsComplete()) return;
    const int count = entity->CurrentStageProgressIndex();
    const FlowerData* flowerData = _dataStore->FlowerData().TryGet(entity->ItemID());
    const bool yieldsNectar = flowerData && !flowerData->TotalYieldItemAmounts.empty() &&
                              flowerData->TotalYieldItemAmounts.front().ItemID == NECTAR;
    // Has to use the same units as UpdateStageElements, because the bar's total is not set again
    // here. In a nectar stage, count 2 gives a next step of 2 * 2 + 2 = 6; elsewhere both numbers
    // are plain interactions.
    if (dynamic_cast<const Plant*>(entity) && entity->CurrentStageIndex() == 1 && yieldsNectar) {
        _progressBar->UpdateProgress(FlowerData::CalcuateNectarCollectSoFar(count), 2 * count + 2);
    } else {
        _progressBar->UpdateProgress(count, 1);
    }
}

void EntityStatusPanel::RefreshDisplay() {
    // For a missing or completed entity even the visibility of the centre section is left alone,
    // unlike in a direct call to UpdateProgressBar.
    if (const ProgressableEntity* entity = TargetEntity(); entity && !entity->IsComplete())
        UpdateProgressBar();
}

void EntityStatusPanel::EntityStatusButtonClicked() {
    // A second finger may have sent the bee, or started the interaction, since the button was last set.
    if (!CanAct()) {
        // The click came through a button that was out of date, so its state is corrected and the
        // panel stays open.
        CheckActionButtonIsInteractable();
        return;
    }
    _audioController->FireAndForget("event:/SFX/Clear_Mine");
    OnActionButtonClicked.Raise();
    _hapticFeedbackManager->PlayHapticPatternPreset(HapticPreset::SoftImpact);
    // Looked up after the event, so it reflects whatever the listeners did to the target.
    ProgressableEntity* entity = TargetEntity();
    // With the bee section hidden there may be no bee; then the work is left to the listeners of
    // OnActionButtonClicked.
    if (_selectedBee && entity) {
        _beeManager->AssignTask(_selectedBee->EntityID(), entity->EntityID());
        entity->UpdateLastBeeInteractionID();
    }
    OnCloseRequested();
}

void EntityStatusPanel::OnCloseRequested() {
    // Several triggers can ask for closing in the same frame; once the node is on its way out,
    // further requests do nothing.
    if (GetNode().IsDying()) return;
    // Set before the event, so that OnDestroy does not announce the closing a second time.
    _closeRaised = true;
    OnPanelClosed.Raise();
    GetNode().Destroy();
}

}  // namespace Quillmere
