#pragma once

#include <string>

#include "core/lifecycle/IRestartable.h"
#include "engine/base/Event.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Devices.h"

namespace Quillmere {

class EnergyManager;
class ExpeditionManager;
class GameCore;
class HiveManager;
class Inventory;
class TimeManager;
struct EnergyTuning;

inline namespace Core {
inline namespace Notifications {

// Reminds the player of what becomes ready while the game is in the background. Each trip there schedules a
// fresh set of reminders, and each return cancels them all.
class NotificationManager final : public IRestartable {
public:
    NotificationManager(GameCore& gameCore, const ExpeditionManager& expeditionManager,
                        const HiveManager& hiveManager, const Inventory& inventory,
                        const EnergyTuning& energyTuning, const EnergyManager& energyManager,
                        const TimeManager& timeManager, const Clock& clock, Notifier& notifier);

    void Initialize();
    void Restart() override;

private:
    void Setup();
    void OnPause();
    void OnResume() { _notifier.CancelAll(); }
    // Takes a wait and not a date, because the game's clock may be ahead of the device's.
    void SendNotification(std::string title, std::string body, TimeSpan wait);

    TimeSpan TimeUntilExplorersAreBack() const;
    TimeSpan TimeUntilBundlesAreReady() const;
    TimeSpan TimeUntilEnergyIsFull() const;

    GameCore& _gameCore;
    const ExpeditionManager& _expeditionManager;
    const HiveManager& _hiveManager;
    const Inventory& _inventory;
    const EnergyTuning& _energyTuning;
    const EnergyManager& _energyManager;
    const TimeManager& _timeManager;
    const Clock& _clock;
    Notifier& _notifier;

    int _lastID = 0;
    Subscription _paused;
    Subscription _resumed;
};

}  // namespace Notifications
}  // namespace Core
}  // namespace Quillmere
