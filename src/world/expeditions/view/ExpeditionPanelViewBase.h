#pragma once

#include <memory>

#include "core/items/ItemAmount.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/assets/AssetLoader.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/widgets/BeePortraitDisplay.h"
#include "shell/widgets/InputBlocker.h"
#include "shell/widgets/ItemPortraitDisplay.h"
#include "world/expeditions/ExpeditionColours.h"
#include "world/expeditions/view/IExpeditionPanel.h"

namespace Quillmere {

class BeeManager;
class DataStore;
class Expedition;
class ExpeditionManager;
class Inventory;
class SceneLoader;

// What the three expedition panels share: the heading, the kind of run, the clipboard of rewards, the power
// bar with its sure and bonus parts, a site's stars, the bees and the dimmer behind. A panel opened without
// an expedition closes itself.
class ExpeditionPanelViewBase : public Component, public IExpeditionPanel {
public:
    static constexpr glm::vec2 POWER_BAR_REWARD_SCALE{0.8f, 0.8f};
    static constexpr glm::vec2 CLIPBOARD_REWARD_SCALE{1.3f, 1.3f};
    static constexpr glm::vec2 BEE_PORTRAIT_SCALE{1.25f, 1.25f};
    static constexpr float IMAGE_SHIFT = 20;  // local units

    void Setup(std::shared_ptr<Expedition> expedition) override { _expedition = std::move(expedition); }
    const std::shared_ptr<Expedition>& GetExpedition() const { return _expedition; }
    Canvas& MainCanvas() const { return *_mainCanvas; }

    void ClosePanel();
    void OnCloseRequested() { GetNode().Destroy(); }
    void DestroyInputBlocker();
    void UpdateUIContent() { UpdatePowerBar(); }

    // The power bar's reading, for the bar and its label alike: f the sure part and g the bonus, each 0 to 1.
    struct PowerFill {
        float base = 0;
        float bonus = 0;
        float bar = 0;  // of the whole bar's length
        int percent = 0;
    };
    static PowerFill ComputePowerFill(int beePower, int beePowerBonus, int currentPower,
                                      bool hasBonusRewards);
    // " Tier 1. Expeditions until upgrade: 2", after a site's description.
    static std::string SiteSuffix(int stageIndex, int stageCount, int completionsToGo);

    void Init(const DataStore& dataStore, BeeManager& beeManager, ExpeditionManager& expeditionManager,
              Inventory& inventory, SceneLoader& sceneLoader, AnalyticsManager& analyticsManager,
              HapticFeedbackManager& hapticFeedbackManager, AssetLoader& assetLoader,
              ItemPortraitDisplay::Factory& itemPortraitFactory,
              BeeExpeditionPortraitDisplay::Factory& beeExpeditionPortraitFactory,
              InputBlocker::Factory& inputBlockerFactory, const ExpeditionColours& colours);

protected:
    void ReadFields(Fields& fields) override;
    // False when there is nothing to show, and the panel is closing.
    bool StartPanel();
    void OnDestroy() override;

    virtual void OnRewardPortraitCreated(ItemPortraitDisplay& /*portrait*/, int /*index*/) {}

    void ShowAssignedBees();
    void UpdatePowerBar();
    void SetDescription(const std::string& text) { _expeditionDescText->SetText(text); }

    const DataStore* _dataStore = nullptr;
    BeeManager* _beeManager = nullptr;
    ExpeditionManager* _expeditionManager = nullptr;
    Inventory* _inventory = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
    AssetLoader* _assetLoader = nullptr;
    ItemPortraitDisplay::Factory* _itemPortraitFactory = nullptr;
    BeeExpeditionPortraitDisplay::Factory* _beeExpeditionPortraitFactory = nullptr;
    InputBlocker::Factory* _inputBlockerFactory = nullptr;
    const ExpeditionColours* _colours = nullptr;

    std::shared_ptr<Expedition> _expedition;
    Handle<InputBlocker> _inputBlocker;
    int _maximumBeePower = 0;
    int _currentBeePower = 0;
    bool _hasBonusRewards = false;
    ItemCollection _rewards;
    ItemCollection _bonusRewards;
    ItemCollection _expeditionCosts;

    Handle<Canvas> _mainCanvas;
    Handle<Node> _beeContentHolder;

private:
    void SetTypeTitleAndIcon();
    void FillClipboard();
    void SetupPowerBar();
    void ShowSiteStars();
    void AddBarPortraits(Node& holder, const ItemCollection& items, float alpha);

    Handle<Text> _expeditionCampaignHeader;
    Handle<Text> _expeditionHeader;
    Handle<Text> _expeditionDescText;
    Handle<Image> _typeImage;
    Handle<Image> _typeImageBackground;
    Handle<Node> _starsHolder;
    Handle<Node> _starLeft;
    Handle<Node> _starCenter;
    Handle<Node> _starRight;
    Handle<Node> _rewardHolderContent;
    Handle<Image> _powerBarBorder;
    Handle<Node> _baseBarContainer;
    Handle<Image> _baseBarForeground;
    Handle<Image> _bonusBar;
    Handle<Image> _ball;
    Handle<Node> _ballBorder;
    Handle<Text> _percentText;
    Handle<Text> _requiredPowerText;
    Handle<Node> _nonBonusRequiredPowerHolder;
    Handle<Text> _nonBonusRequiredPowerText;
    Handle<Node> _baseRewardHolder;
    Handle<Node> _bonusRewardHolder;
};

}  // namespace Quillmere
