/*
 * Shows the time left on a run and lets the player end the wait early. Start takes a share of the
 * run's timer, and Update refreshes the countdown, the price and the button from it. When the
 * timer elapses the panel lets go of it, after which the button stays off. A hurry ends the timer,
 * charges the price and starts a routine that swaps this panel for the result.
 */
#include "world/expeditions/view/ExpeditionInProgressPanel.h"

#include "core/items/Inventory.h"
#include "core/items/MonetizationManager.h"
#include "core/time/TimeManager.h"
#include "core/time/Timer.h"
#include "engine/scene/Fields.h"
#include "shell/device/AnalyticsManager.h"
#include "world/expeditions/Expedition.h"
#include "world/expeditions/ExpeditionManager.h"

namespace Quillmere {
namespace {

constexpr const char* HARD_CURRENCY = "ITEM_HC";

}  // namespace

void ExpeditionInProgressPanel::ReadFields(Fields& fields) {
    ExpeditionPanelViewBase::ReadFields(fields);
    fields.Require("hurryButton", _hurryButton);
    fields.Require("paidHurry", _paidHurryHolder);
    fields.Require("freeHurry", _freeHurryHolder);
    fields.Require("hurryCost", _hurryCostPortrait);
    fields.Require("remainingTime", _remainingTimeText);
    fields.Offer("Hurry", this, &ExpeditionInProgressPanel::HurryExpedition);
}

void ExpeditionInProgressPanel::Start() {
    if (!StartPanel()) return;
    _timer = _expedition->Timer();
    if (_timer) {
        _timerElapsed = _timer->OnTimeElapsed.Subscribe(Bind(&ExpeditionInProgressPanel::OnTimerElapsed));
        // Only a paid hurry needs the currency portrait; Update later changes just its number.
        if (const int price = HurryPrice(); price != 0) {
            _hurryCostPortrait->Setup(HARD_CURRENCY, price, ItemPortraitAmountStyle::Amount, false);
            _hurryCostPortrait->UseCompactAmount(IMAGE_SHIFT);
            _hurryCostPortrait->SetInteractionEnabled(false);
        }
    }
    ShowAssignedBees();
    UpdatePowerBar();
    // Fills in the time, the price and the button at once, without waiting for the next update.
    Update(0);
}

// Zero means either a free hurry or no timer at all, so callers check the timer before they trust
// the price.
int ExpeditionInProgressPanel::HurryPrice() const {
    return _timer ? MonetizationManager::GetHCHurryCostForSeconds(_timer->SecondsRemaining()) : 0;
}

void ExpeditionInProgressPanel::Update(float /*seconds*/) {
    if (!_expedition) return;
    if (_timer && !_timer->IsComplete()) {
        // The seconds become whole milliseconds, with any fraction cut off: 90.5 gives 90500.
        _remainingTimeText->SetText(TimeManager::GetPreviewTimeString(
            std::chrono::milliseconds(static_cast<std::int64_t>(_timer->SecondsRemaining() * 1000)), true));
    }
    // Also covers the time between a hurry and the panel's closing, when the button must not come
    // back on.
    if (!_timer || _timer->IsComplete() || _isHurrying) {
        _hurryButton->SetInteractable(false);
        return;
    }
    const int price = HurryPrice();
    if (price > 0) {
        _hurryCostPortrait->SetCompactText(std::to_string(price));
        _hurryCostPortrait->SetTextColour();
    }
    _hurryButton->SetInteractable(_inventory->HasAmount(HARD_CURRENCY, price));
    _paidHurryHolder->SetActive(price > 0);
    _freeHurryHolder->SetActive(price == 0);
}

void ExpeditionInProgressPanel::HurryExpedition() {
    if (!_timer || _timer->IsComplete() || _isHurrying) return;
    // Read before the timer is hurried: afterwards _timer is empty and HurryPrice would return 0.
    const int price = HurryPrice();
    if (!_inventory->HasAmount(HARD_CURRENCY, price)) return;
    // Blocks a second hurry, and with it a second charge, until the panel has gone.
    _isHurrying = true;
    const std::string expeditionID = _expedition->ExpeditionID();
    // The run rolls and completes inside this call, which also lets go of the timer.
    const std::shared_ptr<Quillmere::Timer> timer = _timer;
    timer->HurryTimerFully();
    if (price > 0) {
        _inventory->RemoveAmount(HARD_CURRENCY, price);
        AnalyticsExtensions::LogEventHCSink(*_analyticsManager, price, "HurryExpedition",
                                            {{"ExpeditionID", expeditionID}});
    }
    StartRoutine(ShowResult());
}

// The manager opens the result a frame later, once this panel is on its way out.
Routine ExpeditionInProgressPanel::ShowResult() {
    co_await NextFrame();
    // Taken as a local so that the last call does not go through the panel's fields after
    // ClosePanel has destroyed its node.
    ExpeditionManager& manager = *_expeditionManager;
    ClosePanel();
    manager.DisplayNextExpeditionCompleteUI();
}

void ExpeditionInProgressPanel::OnTimerElapsed() {
    // Drops the subscription along with the timer; Update then takes its path without a timer.
    _timerElapsed = {};
    _timer.reset();
}

void ExpeditionInProgressPanel::OnDestroy() {
    _timerElapsed = {};
    ExpeditionPanelViewBase::OnDestroy();
}

}  // namespace Quillmere
