/*
 * Schedules reminders with the device when the game is paused, so that they can appear while the
 * player is away. Each pause works out afresh how long the explorers, the bundles and the energy
 * still need, and skips those with nothing worth waiting for. Initialize and Restart clear what
 * was scheduled before and arrange for the pause and resume events to be heard.
 */
#include "shell/device/NotificationManager.h"

#include "core/items/CurrencyType.h"
#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "core/progress/EnergyManager.h"
#include "core/time/TimeManager.h"
#include "engine/base/Numbers.h"
#include "hive/bundles/HiveManager.h"
#include "world/expeditions/ExpeditionManager.h"

namespace Quillmere::inline Core::inline Notifications {
namespace {

using namespace std::chrono_literals;

// Names the channel both when it is registered and when a message is sent on it, so the two cannot
// drift apart.
constexpr const char* CHANNEL_ID = "game_channel";
constexpr const char* ICON = "icon_small";

}  // namespace

NotificationManager::NotificationManager(GameCore& gameCore, const ExpeditionManager& expeditionManager,
                                         const HiveManager& hiveManager, const Inventory& inventory,
                                         const EnergyTuning& energyTuning, const EnergyManager& energyManager,
                                         const TimeManager& timeManager, const Clock& clock,
                                         Notifier& notifier)
    : _gameCore(gameCore),
      _expeditionManager(expeditionManager),
      _hiveManager(hiveManager),
      _inventory(inventory),
      _energyTuning(energyTuning),
      _energyManager(energyManager),
      _timeManager(timeManager),
      _clock(clock),
      _notifier(notifier) {}

void NotificationManager::Initialize() {
    // Registered before the pause event is subscribed to, so the channel exists by the time a
    // message refers to it.
    _notifier.RegisterChannel({CHANNEL_ID, "Default Game Channel", "Generic Notifications"});
    _notifier.CancelAll();
    Setup();
}

void NotificationManager::Restart() {
    _notifier.CancelAll();
    // Subscribes again only when the game calls its load listeners, not at once.
    _gameCore.AddLoadListener([this] { Setup(); });
}

void NotificationManager::Setup() {
    _paused = _gameCore.OnGamePause.Subscribe(this, &NotificationManager::OnPause);
    _resumed = _gameCore.OnGameResume.Subscribe(this, &NotificationManager::OnResume);
}

void NotificationManager::OnPause() {
    // Five minutes or less is not announced.
    if (const TimeSpan wait = TimeUntilExplorersAreBack(); wait > 5min)
        SendNotification("Expeditions Complete!", "Your Explorers have returned from their journeys", wait);
    // Sent on every pause, whatever the state of the game.
    SendNotification("Breaking Bee News!", "Come check out what has been happening in your Garden", 24h);
    if (const TimeSpan wait = TimeUntilBundlesAreReady(); wait > 0s)
        SendNotification("New Bundles Ready!", "New bundles are ready for you to collect in the Hive!", wait);
    if (const TimeSpan wait = TimeUntilEnergyIsFull(); wait > 0s) {
        SendNotification("Energy Replenished",
                         "Your Hive is fully energised and ready to nurture your garden.", wait);
    }
}

void NotificationManager::SendNotification(std::string title, std::string body, TimeSpan wait) {
    // Each message gets a new number, so those scheduled in one pause stay distinct.
    _notifier.Schedule({.id = ++_lastID,
                        .channel = CHANNEL_ID,
                        .title = std::move(title),
                        .body = std::move(body),
                        .icon = ICON,
                        .deliveryTime = _clock.UtcNow() + wait});
}

// The longest wait counts, because the message speaks of all explorers: with 10 and 40 minutes
// left the result is 40. With none travelling, or all overdue, it is zero.
TimeSpan NotificationManager::TimeUntilExplorersAreBack() const {
    TimeSpan longest{};
    for (const auto& [id, expedition] : _expeditionManager.AllExpeditions()) {
        // Checked first, as only an expedition in progress has its timer read.
        if (expedition->IsInProgress())
            longest = std::max(longest, expedition->Timer()->EndTime() - _timeManager.Time());
    }
    return longest;
}

TimeSpan NotificationManager::TimeUntilBundlesAreReady() const {
    // The later bundle decides: ready in one hour and in three gives three. Once both are ready
    // the result is zero or negative, and OnPause sends nothing.
    return std::max(_hiveManager.HoneyBundleReadyTime(), _hiveManager.SeedBundleReadyTime()) -
           _timeManager.Time();
}

TimeSpan NotificationManager::TimeUntilEnergyIsFull() const {
    // Widened to 64 bits before subtracting and multiplying. With 20 units missing at 180 seconds
    // each, the wait is 3600 seconds; energy at or above the maximum gives zero or less, and so no
    // message.
    const std::int64_t missing =
        std::int64_t{_energyManager.MaxEnergy()} - _inventory.GetAmount(CurrencyType::Energy);
    return std::chrono::seconds(Saturated(missing * _energyTuning.EnergyDurationCoolDown));
}

}  // namespace Quillmere::inline Core::inline Notifications
