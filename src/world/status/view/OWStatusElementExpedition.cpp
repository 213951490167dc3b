/*
 * Fills the status menu's expedition rows, one kind for expeditions on offer and one for those
 * under way. A factory puts the expedition in while the row is being made, then gives it its panel
 * and section; Start reads the expedition, sets texts and pictures and subscribes to changes. Both
 * kinds share the picture code, which loads sprites asynchronously and picks between them by
 * whether the expedition can go. When a running expedition's timer ends, the row asks the panel to
 * rebuild itself.
 */
#include "world/status/view/OWStatusElementExpedition.h"

#include <fmt/format.h>

#include "core/items/Inventory.h"
#include "core/time/TimeManager.h"
#include "core/time/Timer.h"
#include "engine/scene/Fields.h"
#include "world/expeditions/Expedition.h"
#include "world/expeditions/ExpeditionManager.h"
#include "world/status/view/OWStatusPanel.h"

namespace Quillmere {
namespace {

// Upper limit for the picture number in a site's sprite name, however far its progression runs.
constexpr int LAST_SITE_PICTURE = 3;

}  // namespace

void OWStatusElementExpedition::ReadFields(Fields& fields) {
    fields.Require("name", _expeditionName);
    fields.Require("button", _button);
    fields.Require("markerInterior", _markerInteriorImage);
    fields.Require("markerReward", _markerRewardImage);
    fields.Require("storyIcon", _markerStoryIconImage);
    fields.Require("discoveryIcon", _markerDiscoveryIconImage);
    fields.Require("defaultImage", _defaultImage);
}

void OWStatusElementExpedition::HandleButtonClicked() {
    if (_expedition) PanToLocation(_expedition->LocationID());
}

// Hides all five images first, then shows those that fit the expedition's type. It dereferences
// _expedition untested, so callers check it beforehand, as both Start methods do.
void OWStatusElementExpedition::SetUpExpeditionImage() {
    for (Image* image : {_markerInteriorImage.Get(), _markerRewardImage.Get(), _markerStoryIconImage.Get(),
                         _markerDiscoveryIconImage.Get(), _defaultImage.Get()})
        image->GetNode().SetActive(false);
    switch (_expedition->ExpeditionType()) {
        case ExpeditionType::Story:
        case ExpeditionType::Discovery: {
            const bool isStory = _expedition->ExpeditionType() == ExpeditionType::Story;
            (isStory ? _markerStoryIconImage : _markerDiscoveryIconImage)->GetNode().SetActive(true);
            _markerInteriorImage->GetNode().SetActive(true);
            // The sprites arrive later, so the choice between them is made in the callback. Until
            // it has run, UpdateStatus has no loaded sprites to choose from.
            _assetLoader->LoadMarkerAsync("Expedition", Bind([this](const MarkerSprites& sprites) {
                                              _markerSprite = sprites.BaseSprite;
                                              _markerCantStartSprite = sprites.CantStartSprite;
                                              UpdateStatus();
                                          }));
            break;
        }
        case ExpeditionType::Site: {
            const auto& sites = _expeditionManager->ExpeditionSites();
            const auto site = sites.find(_expedition->ExpeditionID());
            // A site that the manager doesn't list gets no picture: all images stay hidden.
            if (site == sites.end()) return;
            // Turns an index counted from 0 into a picture number from 1, capped at 3. Index 0
            // gives a name ending in "_01", and index 5 gives 6, cut to "_03".
            const int picture =
                std::min(site->second->Progression().CurrentElementIndex() + 1, LAST_SITE_PICTURE);
            _assetLoader->LoadExpeditionSiteSpriteAsync(
                fmt::format("{}_{:02}", _expedition->LocationID(), picture),
                Bind([this](const Sprite* sprite) {
                    // The image may have gone while the sprite was loading. It is shown only now,
                    // so the row has no blank picture in the meantime.
                    if (!_defaultImage) return;
                    _defaultImage->GetNode().SetActive(true);
                    _defaultImage->SetSprite(sprite);
                }));
            break;
        }
    }
}

// Sites are left out because they use the default image and not the marker. An expedition in
// progress keeps the normal sprite even when the player could not afford to start it now.
void OWStatusElementExpedition::UpdateStatus() {
    if (!_expedition || _expedition->ExpeditionType() == ExpeditionType::Site) return;
    const bool canGo = _expedition->IsInProgress() || _expedition->CanStartAndCanAfford();
    _markerInteriorImage->SetSprite(canGo ? _markerSprite : _markerCantStartSprite);
}

OWStatusElementExpeditionAvailable& OWStatusElementExpeditionAvailable::Factory::Create(
    std::shared_ptr<Expedition> expedition, const SectionContainers& section,
    OWStatusPanel& statusPanel) const {
    // The expedition is set inside Make's callback, as part of making the row, because Start does
    // nothing without one.
    OWStatusElementExpeditionAvailable& row =
        Make([&](OWStatusElementExpeditionAvailable& made) { made.SetExpedition(std::move(expedition)); });
    row.SetStatusPanel(statusPanel);
    row.PlaceIn(section);
    return row;
}

void OWStatusElementExpeditionAvailable::ReadFields(Fields& fields) {
    OWStatusElementExpedition::ReadFields(fields);
    fields.Require("rewards", _rewardContainer);
    fields.Require("attentionBadge", _attentionBadge);
}

void OWStatusElementExpeditionAvailable::Start() {
    if (!_expedition) return;
    _expeditionName->SetText(_expedition->Name());
    Listen(_button->OnClick, [this] { HandleButtonClicked(); });
    // Clears whatever the container holds beforehand, so that it ends up with this expedition's
    // rewards alone.
    _rewardContainer->DestroyAllChildren();
    for (const ItemAmount& reward : _expedition->RewardItems()) {
        ItemPortraitDisplay& portrait =
            _itemPortraitFactory->Create(reward, REWARD_SCALE, ItemPortraitAmountStyle::None, true);
        // The portraits are for display only; they take no input of their own inside the row.
        portrait.SetInteractionEnabled(false);
        portrait.GetNode().SetParent(*_rewardContainer);
    }
    _attentionBadge->SetTemporaryHidden(true);
    SetUpExpeditionImage();
    // A change of items can alter whether the expedition is affordable, and a start alters whether
    // it is in progress. UpdateStatus weighs both, so both events lead to it.
    Listen(_inventory->OnItemChanged, [this](const std::string&, const std::string&, int, int) {
        _attentionBadge->SetTemporaryHidden(true);
        UpdateStatus();
    });
    Listen(_expedition->OnExpeditionStarted, [this](const std::string&) { UpdateStatus(); });
}

OWStatusElementExpeditionInProgress& OWStatusElementExpeditionInProgress::Factory::Create(
    std::shared_ptr<Expedition> expedition, const SectionContainers& section,
    OWStatusPanel& statusPanel) const {
    OWStatusElementExpeditionInProgress& row =
        Make([&](OWStatusElementExpeditionInProgress& made) { made.SetExpedition(std::move(expedition)); });
    row.PlaceIn(section);
    row.SetStatusPanel(statusPanel);
    return row;
}

void OWStatusElementExpeditionInProgress::ReadFields(Fields& fields) {
    OWStatusElementExpedition::ReadFields(fields);
    fields.Require("time", _timeContainer);
}

void OWStatusElementExpeditionInProgress::Start() {
    if (!_expedition) return;
    _expeditionName->SetText(_expedition->Name());
    Listen(_button->OnClick, [this] { HandleButtonClicked(); });
    _timer = _expedition->Timer();
    // An expedition without a timer still gets its name, button and picture; Update then leaves
    // the time text alone.
    if (_timer) {
        _timerElapsed =
            _timer->OnTimeElapsed.Subscribe(Bind(&OWStatusElementExpeditionInProgress::TimerComplete));
    }
    SetUpExpeditionImage();
    // Writes the remaining time straight away instead of leaving the text unset until the next
    // update.
    Update(0);
}

// Once the timer is complete the last text stays until the panel rebuilds the row. The seconds
// become whole milliseconds with the fraction cut off: 12.3456 seconds give 12345.
void OWStatusElementExpeditionInProgress::Update(float /*seconds*/) {
    if (!_timer || _timer->IsComplete()) return;
    _timeContainer->SetText(TimeManager::GetActiveTimeString(
        std::chrono::milliseconds(static_cast<std::int64_t>(_timer->SecondsRemaining() * 1000)), true));
}

// The panel empties this row's section as it fills it again, so nothing here is touched afterwards.
void OWStatusElementExpeditionInProgress::TimerComplete() {
    // The subscription is dropped before the panel is called, while this row is sure to exist
    // still.
    _timerElapsed = {};
    if (_statusPanel) _statusPanel->UpdateUI();
}

}  // namespace Quillmere
