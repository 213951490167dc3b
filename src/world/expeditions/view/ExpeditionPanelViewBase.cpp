/*
 * Builds what the expedition panels share: texts, type icon, reward portraits, power bar, site
 * stars and bee portraits. A derived panel's Start calls StartPanel, which copies the rewards and
 * costs from the expedition and draws from those copies. The derived panel then calls
 * ShowAssignedBees, which adds up the bees' power, and UpdatePowerBar, which turns that sum into
 * fills and a percentage. The input blocker made at the start goes with the panel, whether
 * ClosePanel is called or the panel is destroyed some other way.
 */
#include "world/expeditions/view/ExpeditionPanelViewBase.h"

#include <cfenv>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "garden/bees/BeeManager.h"
#include "world/expeditions/Expedition.h"
#include "world/expeditions/ExpeditionSite.h"

namespace Quillmere {
namespace {

// Both paths are built during static initialisation, through static functions that need no
// AssetLoader instance.
const std::string STORY_ICON = AssetLoader::GetRootSpritePath("Markers/ExpeditionIconStory");
const std::string DISCOVERY_ICON = AssetLoader::GetItemPath("DEFAULT_DISCOVERY_ICON");
constexpr float STORY_ICON_RISE = 40;  // local units
constexpr float FAILED_BONUS_ALPHA = 0.6f;
constexpr float COUNT_CLEARANCE = 56;  // local units of a counted reward's own, for its count

// Sets the bar's right anchor as a share of its parent's width. The clamp keeps the bar inside its
// parent: 1.4 is drawn as 1.
void ApplyFill(Node& bar, float fill) {
    bar.SetAnchorMaxX(std::clamp(fill, 0.0f, 1.0f));
}

}  // namespace

// Keeps plain pointers and owns none of these objects, so they must outlive the panel. It has to
// run before StartPanel, which uses several of them.
void ExpeditionPanelViewBase::Init(const DataStore& dataStore, BeeManager& beeManager,
                                   ExpeditionManager& expeditionManager, Inventory& inventory,
                                   SceneLoader& sceneLoader, AnalyticsManager& analyticsManager,
                                   HapticFeedbackManager& hapticFeedbackManager, AssetLoader& assetLoader,
                                   ItemPortraitDisplay::Factory& itemPortraitFactory,
                                   BeeExpeditionPortraitDisplay::Factory& beeExpeditionPortraitFactory,
                                   InputBlocker::Factory& inputBlockerFactory,
                                   const ExpeditionColours& colours) {
    _dataStore = &dataStore;
    _beeManager = &beeManager;
    _expeditionManager = &expeditionManager;
    _inventory = &inventory;
    _sceneLoader = &sceneLoader;
    _analyticsManager = &analyticsManager;
    _hapticFeedbackManager = &hapticFeedbackManager;
    _assetLoader = &assetLoader;
    _itemPortraitFactory = &itemPortraitFactory;
    _beeExpeditionPortraitFactory = &beeExpeditionPortraitFactory;
    _inputBlockerFactory = &inputBlockerFactory;
    _colours = &colours;
}

void ExpeditionPanelViewBase::ReadFields(Fields& fields) {
    fields.Require("mainCanvas", _mainCanvas);
    fields.Require("campaignHeader", _expeditionCampaignHeader);
    fields.Require("header", _expeditionHeader);
    fields.Require("description", _expeditionDescText);
    fields.Require("typeImage", _typeImage);
    fields.Require("typeBackground", _typeImageBackground);
    fields.Require("stars", _starsHolder);
    fields.Require("starLeft", _starLeft);
    fields.Require("starCenter", _starCenter);
    fields.Require("starRight", _starRight);
    fields.Require("rewards", _rewardHolderContent);
    fields.Require("barBorder", _powerBarBorder);
    fields.Require("baseBar", _baseBarContainer);
    fields.Require("baseBarFill", _baseBarForeground);
    fields.Require("bonusBar", _bonusBar);
    fields.Require("ball", _ball);
    fields.Require("ballBorder", _ballBorder);
    fields.Require("percent", _percentText);
    fields.Require("requiredPower", _requiredPowerText);
    fields.Require("sureMark", _nonBonusRequiredPowerHolder);
    fields.Require("surePower", _nonBonusRequiredPowerText);
    fields.Require("sureRewards", _baseRewardHolder);
    fields.Require("bonusRewards", _bonusRewardHolder);
    fields.Require("bees", _beeContentHolder);
    fields.Offer("ClosePanel", this, &ExpeditionPanelViewBase::OnCloseRequested);
}

// Returns false when there is no expedition. The node is then already being destroyed, so the
// caller must return at once and touch nothing more.
bool ExpeditionPanelViewBase::StartPanel() {
    if (!_expedition) {
        GetLog().Warning("{} was opened without an expedition.", GetNode().GetScene().Name());
        GetNode().Destroy();
        return false;
    }
    // A tap on the blocker ends in the same handler as the ClosePanel action offered in
    // ReadFields.
    _inputBlocker = &_inputBlockerFactory->Create(Bind(&ExpeditionPanelViewBase::OnCloseRequested), 0.5f);
    _inputBlocker->SetSourceCanvas(*_mainCanvas);
    // Hidden for all types first; ShowSiteStars turns the holder on again for a site.
    _starsHolder->SetActive(false);

    // These copies come before the drawing calls below, which read them: the icon of a site, the
    // clipboard and the power bar all depend on them.
    _rewards = _expedition->RewardItems();
    _bonusRewards = _expedition->BonusRewardItems().value_or(ItemCollection{});
    _expeditionCosts = _expedition->CostItems();
    _expeditionHeader->SetText(_expedition->Name());

    std::string description = _expedition->Description();
    if (const auto site = std::dynamic_pointer_cast<ExpeditionSite>(_expedition)) {
        const ProgressionSequence& progression = site->Progression();
        const int stage = progression.CurrentElementIndex();
        const int target = progression.ProgressionElements().at(stage).CompletionTarget;
        // The last argument is what is still to do at this level: a target of 5 with 2 runs
        // counted leaves 3.
        description +=
            SiteSuffix(stage, progression.ElementCount(), target - progression.CurrentCompletionCount());
    }
    _expeditionDescText->SetText(description);

    SetTypeTitleAndIcon();
    FillClipboard();
    SetupPowerBar();
    ShowSiteStars();
    return true;
}

// Stage 0 has no tier text. Stage 1 of 4 with 3 to go gives "Tier 1. Expeditions until upgrade:
// 3", and stage 3 of 4 gives "Tier 3. Max upgrade reached.", where the count is ignored.
std::string ExpeditionPanelViewBase::SiteSuffix(int stageIndex, int stageCount, int completionsToGo) {
    std::string suffix = "\n";
    if (stageIndex > 0) suffix += fmt::format("Tier {0}. ", stageIndex);
    if (stageIndex + 1 == stageCount) {
        suffix += "Max upgrade reached.";
    } else {
        suffix += fmt::format("Expeditions until upgrade: {0}", completionsToGo);
    }
    return suffix;
}

void ExpeditionPanelViewBase::SetTypeTitleAndIcon() {
    std::string icon;
    switch (_expedition->ExpeditionType()) {
        case ExpeditionType::Story:
            _expeditionCampaignHeader->SetText("Expedition");
            icon = STORY_ICON;
            _typeImageBackground->SetColor(_colours->ExpeditionStoryBG);
            // The rise is added to the present position, so this may run only once for a panel: a
            // second call would lift the icon by 80 instead of 40.
            _typeImage->GetNode().SetAnchoredPosition(_typeImage->GetNode().AnchoredPosition() +
                                                      glm::vec2(0, STORY_ICON_RISE));
            break;
        case ExpeditionType::Discovery:
            _expeditionCampaignHeader->SetText("Discovery");
            icon = DISCOVERY_ICON;
            break;
        case ExpeditionType::Site: {
            _expeditionCampaignHeader->SetText("Foraging");
            // A site is pictured by its first bonus reward, or by its first ordinary reward when
            // it has no bonus. With neither, the icon stays empty and nothing is loaded.
            const ItemCollection& source = _bonusRewards.empty() ? _rewards : _bonusRewards;
            if (!source.empty()) icon = AssetLoader::GetItemPath(source.begin()->ItemID);
            break;
        }
    }
    if (icon.empty()) return;
    // A picture that does not come leaves the one the panel was drawn with.
    _assetLoader->LoadSpriteAsync(icon, Bind([this](const Sprite* sprite) {
                                      // The load ends later, when the image may be gone, so the
                                      // handle is tested as well as the sprite.
                                      if (sprite && _typeImage) _typeImage->SetSprite(sprite);
                                  }));
}

void ExpeditionPanelViewBase::FillClipboard() {
    _rewardHolderContent->DestroyAllChildren();
    // Numbers the portraits across both lists: two rewards and one bonus reward get 0, 1 and 2. A
    // derived panel builds context IDs from these numbers, so the order, rewards before bonus,
    // must be kept.
    int offset = 0;
    for (const ItemCollection* list : {&_rewards, &_bonusRewards}) {
        int index = 0;
        for (const ItemAmount& reward : *list) {
            ItemPortraitDisplay& portrait = _itemPortraitFactory->Create(
                reward, CLIPBOARD_REWARD_SCALE,
                reward.Amount > 1 ? ItemPortraitAmountStyle::Amount : ItemPortraitAmountStyle::None, true);
            portrait.GetNode().SetParent(*_rewardHolderContent);
            if (reward.Amount < 2) {
                portrait.SetImageOffSet(IMAGE_SHIFT);
            } else {
                // Wider by the count's room, which the row then leaves it: the count keeps to the left edge
                // and the icon moves right with the other edge, so the count is tucked under the icon's edge
                // only.
                portrait.UseCompactAmount(IMAGE_SHIFT);
                Node& node = portrait.GetNode();
                // The portrait grows by 56 and the icon moves by half of that, 28, which is how
                // far the right edge moves from the centre.
                node.SetSize(node.Size() + glm::vec2(COUNT_CLEARANCE, 0));
                portrait.SetImageOffSet(COUNT_CLEARANCE / 2);
            }
            // Comes after the portrait has its parent and size, so that an override sees it in
            // place.
            OnRewardPortraitCreated(portrait, offset + index);
            ++index;
        }
        offset = static_cast<int>(_rewards.size());
    }
}

void ExpeditionPanelViewBase::SetupPowerBar() {
    _hasBonusRewards = _expedition->HasRewardBonus();
    const int power = _expedition->BeePower();
    const int bonus = _expedition->BeePowerBonus();
    // The scale of the bar. Without a bonus it is the base power itself, so the base part fills
    // the whole width.
    _maximumBeePower = _hasBonusRewards ? bonus : power;
    _ball->SetColor(_colours->ProgressBarEmpty);
    _requiredPowerText->SetText(std::to_string(power + bonus));
    _nonBonusRequiredPowerText->SetText(std::to_string(power));
    // Where the base part ends: a power of 50 on a scale of 100 puts it at 0.5. A scale of zero
    // gives a full bar instead of a division by zero.
    const float fill = _maximumBeePower > 0 ? static_cast<float>(power) / _maximumBeePower : 1.0f;
    for (Node* node : {_baseBarContainer.Get(), _baseRewardHolder.Get(), _nonBonusRequiredPowerHolder.Get()})
        ApplyFill(*node, fill);
    _nonBonusRequiredPowerHolder->SetActive(_hasBonusRewards);

    // Before the run is complete the bonus is still open, so its rewards are dimmed only after a
    // result without it.
    const bool bonusFailed = _expedition->IsComplete() && !_expedition->WasSuccessfulBonus();
    AddBarPortraits(*_baseRewardHolder, _rewards, 1);
    AddBarPortraits(*_bonusRewardHolder, _bonusRewards, bonusFailed ? FAILED_BONUS_ALPHA : 1);
    UpdatePowerBar();
}

void ExpeditionPanelViewBase::AddBarPortraits(Node& holder, const ItemCollection& items, float alpha) {
    holder.DestroyAllChildren();
    for (const ItemAmount& reward : items) {
        // Experience is left out of the bar only; the clipboard still lists it.
        if (reward.ItemID == "ITEM_XP") continue;
        ItemPortraitDisplay& portrait =
            _itemPortraitFactory->Create(reward, POWER_BAR_REWARD_SCALE, ItemPortraitAmountStyle::None, true);
        portrait.GetNode().SetParent(holder);
        portrait.SetImageOffSet(IMAGE_SHIFT);
        portrait.SetRewardImageAlpha(alpha);
    }
}

// Works out the fills from its arguments alone. With a power of 50, a bonus of 100 and bees worth
// 100, base is 1, bonus is (100 - 50) / 100 = 0.5, bar is 0.5 * 1 + 0.5 * 0.5 = 0.75 and percent
// is 150.
ExpeditionPanelViewBase::PowerFill ExpeditionPanelViewBase::ComputePowerFill(int beePower, int beePowerBonus,
                                                                             int currentPower,
                                                                             bool hasBonusRewards) {
    PowerFill fill;
    if (beePower > 0) {
        fill.base = static_cast<float>(currentPower) / beePower;
        // The bonus part starts to fill only once the base part is full, and each part stops at 1,
        // so the percentage ends at 200.
        if (fill.base >= 1) {
            fill.base = 1;
            fill.bonus = beePowerBonus > 0
                             ? std::min(static_cast<float>(currentPower - beePower) / beePowerBonus, 1.0f)
                             : 0.0f;
        }
    }
    if (hasBonusRewards && beePowerBonus > 0) {
        // The same share at which SetupPowerBar ends the base part, so a full base with no bonus
        // reaches exactly that mark.
        const float sure = static_cast<float>(beePower) / beePowerBonus;
        fill.bar = sure * fill.base + (1 - sure) * fill.bonus;
    } else {
        fill.bar = fill.base;
    }
    // Halves go to the even neighbour: 62.5 reads 62.
    const int mode = std::fegetround();
    // nearbyint follows the thread's current rounding mode, so the mode is set for this one call
    // and then put back for other code.
    std::fesetround(FE_TONEAREST);
    fill.percent = static_cast<int>(std::nearbyint(static_cast<double>(fill.base + fill.bonus) * 100));
    std::fesetround(mode);
    return fill;
}

// Reads _currentBeePower, so it has to be called again whenever that sum changes.
void ExpeditionPanelViewBase::UpdatePowerBar() {
    if (!_expedition) return;
    const PowerFill fill = ComputePowerFill(_expedition->BeePower(), _expedition->BeePowerBonus(),
                                            _currentBeePower, _hasBonusRewards);
    ApplyFill(_baseBarForeground->GetNode(), fill.base);
    ApplyFill(_bonusBar->GetNode(), fill.bar);
    ApplyFill(_powerBarBorder->GetNode(), fill.bar);
    _ball->SetColor(fill.base > 0 ? _colours->ProgressBarNormal : _colours->ProgressBarEmpty);
    _ballBorder->SetActive(fill.base > 0);
    _percentText->SetText(fmt::format("{0}%", fill.percent));
}

// Stars light from the centre outwards: none at stage 0, the centre at 1, the left as well at 2
// and all three from 3 on.
void ExpeditionPanelViewBase::ShowSiteStars() {
    const auto site = std::dynamic_pointer_cast<ExpeditionSite>(_expedition);
    if (!site) return;
    const int stage = site->Progression().CurrentElementIndex();
    _starsHolder->SetActive(true);
    _starCenter->SetActive(stage > 0);
    _starLeft->SetActive(stage > 1);
    _starRight->SetActive(stage > 2);
}

void ExpeditionPanelViewBase::ShowAssignedBees() {
    _beeContentHolder->DestroyAllChildren();
    for (const std::string& beeID : _expedition->AssignedBees()) {
        const Bee& bee = _beeManager->GetBee(beeID);
        BeeExpeditionPortraitDisplay& portrait =
            _beeExpeditionPortraitFactory->Create(bee, *_assetLoader, BEE_PORTRAIT_SCALE);
        portrait.GetNode().SetParent(*_beeContentHolder);
        portrait.SetInteractable(false);
        portrait.ActivateExtraInfoPanel(false);
        portrait.SetAttentionBadgeStatus(false);
        // Added to the running sum, not set, so a panel calls this method once; a second call
        // would count the same bees twice.
        _currentBeePower += bee.Power();
    }
}

void ExpeditionPanelViewBase::DestroyInputBlocker() {
    // The test covers a panel that was destroyed before StartPanel had made a blocker.
    if (_inputBlocker) _inputBlocker->GetNode().Destroy();
}

void ExpeditionPanelViewBase::ClosePanel() {
    DestroyInputBlocker();
    GetNode().Destroy();
}

// Takes the blocker away when the panel goes without ClosePanel, since a blocker left behind would
// go on taking input. An override must call this one.
void ExpeditionPanelViewBase::OnDestroy() {
    DestroyInputBlocker();
}

}  // namespace Quillmere
