/*
 * Fills a flower's detail page from its FlowerData and pays experience for the first look. Setup
 * does most of the work: text is set at once, while sprites arrive through asynchronous loads
 * bound to their images. The reward is split in two, with the inventory credited in Setup and the
 * feedback shown from the routine that Start launches. A flag and the flower's ID carry the reward
 * from one to the other, so Setup has to run before that routine looks at them.
 */
#include "hud/collection/view/FlowerInfoPanelUI.h"

#include "core/data/DataStore.h"
#include "core/items/CurrencyType.h"
#include "core/items/Inventory.h"
#include "core/time/TimeManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Fields.h"
#include "garden/plants/FlowerData.h"
#include "hud/collection/CollectionUIInformation.h"
#include "hud/collection/view/CollectionUISceneAssistant.h"
#include "hud/feedback/view/ItemFeedbackViewManager.h"
#include "shell/scenes/ViewContextManager.h"

namespace Quillmere {
namespace {

constexpr const char* PETAL_ITEM_ID = "ITEM_PETAL";

}  // namespace

void FlowerInfoPanelUI::ReadFields(Fields& fields) {
    fields.Require("flowerName", _flowerName);
    fields.Require("scienceName", _scienceName);
    fields.Require("flowerSprite", _flowerSprite);
    fields.Require("flowerInfoText", _flowerInfoText);
    // The one field the panel can do without; the others are mandatory.
    fields.Read("flowerPlantedStat", _flowerPlantedStat);
    fields.Require("flowerRarityText", _flowerRarityText);
    fields.Require("sparkleRarity1", _sparkleRarity1);
    fields.Require("sparkleRarity2", _sparkleRarity2);
    fields.Require("nurtureTimeText", _nurtureTimeText);
    fields.Require("energyNeededToCollectText", _energyNeededToCollectText);
    fields.Require("itemAvailableTitleText", _itemAvailableTitleText);
    fields.Require("itemAvailableImage", _itemAvailableImage);
    fields.Require("itemAvailableText", _itemAvailableText);
    fields.Require("rewardFromHarvestingText", _rewardFromHarvestingText);
    fields.Require("rewardFromHarvestingImage", _rewardFromHarvestingImage);
    fields.Require("closeButton", _closeButton);
    fields.Require("flowerGrowthSpritesContentHolder", _flowerGrowthSpritesContentHolder);
    fields.Require("commonSparkles", _commonSparkles);
    fields.Require("uncommonSparkles", _uncommonSparkles);
    fields.Require("rareSparkles", _rareSparkles);
    fields.Require("epicSparkles", _epicSparkles);
    fields.Require("legendarySparkles", _legendarySparkles);
    fields.Require("panelSceneAssistant", _panelSceneAssistant);
    fields.Offer("OnCloseRequested", this, &FlowerInfoPanelUI::OnCloseRequested);
}

void FlowerInfoPanelUI::Start() {
    StartRoutine(StartSequence());
}

Routine FlowerInfoPanelUI::StartSequence() {
    // Gives the opener of the scene a frame in which to call Setup. If the flag were read straight
    // from Start, it could still be false and the feedback would be skipped.
    co_await NextFrame();
    // The exchange reads and clears the flag in one step, so a reward is shown once. The amount is
    // the same constant that Setup has already added to the inventory.
    if (std::exchange(_fakeXPAwarded, false))
        _itemFeedbackViewManager->FakeItemChanged(CurrencyType::XP,
                                                  CollectionUIInformation::FirstViewXPReward, _flowerID);
}

// The ID has to exist in the flower data: an unknown one throws before any widget or the inventory
// is changed.
void FlowerInfoPanelUI::Setup(const std::string& flowerID) {
    const FlowerData* flower = _dataStore->FlowerData().TryGet(flowerID);
    if (!flower) throw InvalidOperationError("Couldn't find FlowerData for {}", flowerID);
    _flowerID = flowerID;
    _flowerName->SetText(flower->Name);
    _scienceName->SetText(flower->SciName);
    _flowerInfoText->SetText(flower->Description);
    _assetLoader->LoadFlowerSpriteAsync(flowerID, GrowStage::Active, 1,
                                        _flowerSprite->Bind(&Image::SetSprite));

    _flowerRarityText->SetText(ToTitleCase(flower->Rarity) + " Flower");
    const std::pair<const char*, const Sprite*> sparkles[] = {
        {FlowerData::FLOWER_RARITY_COMMON, _commonSparkles},
        {FlowerData::FLOWER_RARITY_UNCOMMON, _uncommonSparkles},
        {FlowerData::FLOWER_RARITY_RARE, _rareSparkles},
        {FlowerData::FLOWER_RARITY_EPIC, _epicSparkles},
        {FlowerData::FLOWER_RARITY_LEGENDARY, _legendarySparkles},
    };
    // A rarity that matches none of the five leaves both sparkle images as they were.
    for (const auto& [rarity, sprite] : sparkles) {
        if (flower->Rarity != rarity) continue;
        _sparkleRarity1->SetSprite(sprite);
        _sparkleRarity2->SetSprite(sprite);
    }

    // TotalNurtureTime counts seconds, so 5400 becomes a TimeSpan of an hour and a half before it
    // is formatted.
    _nurtureTimeText->SetText(TimeManager::GetPreviewTimeString(
        std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(flower->TotalNurtureTime)), true));
    _energyNeededToCollectText->SetText(fmt::format("{0}", flower->TotalHarvestEnergy));
    ShowYields(flowerID);

    // The lambda can be called long after Setup, so it captures a handle and falls back to a
    // default position once the sprite's node is gone.
    _viewContextManager->Register(flowerID, GetNode(), [sprite = Handle<Node>(&_flowerSprite->GetNode())] {
        const glm::vec2 place = sprite ? sprite->Position() : glm::vec2{};
        return ViewContext{place, place, false};
    });
    // Relies on the caller marking the ID as viewed only after Setup returns. If it were marked
    // first, this test would fail and the first look would pay nothing.
    if (!_collectionUIInformation->HasIDBeenViewed(flowerID)) {
        _inventory->AddAmount(CurrencyType::XP, CollectionUIInformation::FirstViewXPReward);
        _fakeXPAwarded = true;
    }
    // The first stage's interaction target sets how many seedlings are drawn; a flower without
    // stages gets none.
    const int seedlings =
        flower->ProgressionStages.empty() ? 0 : flower->ProgressionStages[0].InteractionTarget;
    ShowGrowth(flowerID, seedlings);
}

void FlowerInfoPanelUI::ShowYields(const std::string& flowerID) {
    const FlowerData& flower = _dataStore->FlowerData().Get(flowerID);
    bool hasNectar = false;
    for (const ItemAmount& yield : flower.TotalYieldItemAmounts) {
        // Nectar changes the number alone; the title and image of this slot are set only in the
        // second pass.
        if (yield.ItemID == CurrencyType::Nectar) {
            _itemAvailableText->SetText(fmt::format("{0}", yield.Amount));
            hasNectar = true;
        } else if (yield.ItemID == PETAL_ITEM_ID) {
            _rewardFromHarvestingText->SetText(fmt::format("{0}", yield.Amount));
            _assetLoader->LoadItemSpriteAsync(PETAL_ITEM_ID,
                                              _rewardFromHarvestingImage->Bind(&Image::SetSprite));
        }
    }
    if (hasNectar) return;
    // A bush yields an item in place of nectar; the last one listed is shown.
    for (const ItemAmount& yield : flower.TotalYieldItemAmounts) {
        // Petals already have their own slot from the first pass. With 4 petals and 2 of another
        // item, the 4 goes to the harvest reward and the 2 shows here with that item's sprite.
        if (yield.ItemID == PETAL_ITEM_ID) continue;
        _itemAvailableTitleText->SetText("Item available");
        _itemAvailableText->SetText(fmt::format("{0}", yield.Amount));
        _assetLoader->LoadItemSpriteAsync(yield.ItemID, _itemAvailableImage->Bind(&Image::SetSprite));
    }
}

void FlowerInfoPanelUI::ShowGrowth(const std::string& flowerID, int seedlingPictures) {
    // Clears the holder first, so that a second Setup does not add to the pictures of the first.
    _flowerGrowthSpritesContentHolder->DestroyAllChildren();
    // A count of 3 makes seedlings 0, 1 and 2, and the grown flower below brings the row to four
    // pictures. A count of 0 leaves the grown flower alone.
    for (int i = 0; i < seedlingPictures; ++i) {
        GrowthState& seedling = _growthStateFactory->Create(flowerID, GrowStage::Seedling, i);
        seedling.GetNode().SetScale(SEEDLING_SCALE);
    }
    _growthStateFactory->Create(flowerID, GrowStage::Active, 1);
}

void FlowerInfoPanelUI::OnCloseRequested() {
    GetNode().Destroy();
    if (_panelSceneAssistant) _panelSceneAssistant->RequestClose();
}

}  // namespace Quillmere
