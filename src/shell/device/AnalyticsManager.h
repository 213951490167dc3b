#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Scheduler.h"
#include "engine/platform/Devices.h"

namespace Quillmere::inline Core::inline Analytics {

struct EventParameter {
    std::string Key;
    std::string Value;
};
using EventParameters = std::vector<EventParameter>;

// Reports what the player does, and the game's exceptions, to the telemetry. Events wait until that has been
// found usable. A restart does not touch it.
class AnalyticsManager {
public:
    AnalyticsManager(Telemetry& telemetry, Scheduler& routines, Log& log)
        : _telemetry(telemetry), _routines(routines), _log(log) {}

    void Initialize();

    void LogEvent(std::string eventName) { Submit({std::move(eventName), std::nullopt}); }
    void LogEvent(std::string eventName, EventParameters data) {
        Submit({std::move(eventName), std::move(data)});
    }

private:
    enum class State { Checking, Ready, Unavailable };

    struct PendingEvent {
        std::string Name;
        std::optional<EventParameters> Data;
    };

    Routine CheckDependencies();
    void Submit(PendingEvent event);
    void Send(const PendingEvent& event);

    Telemetry& _telemetry;
    Scheduler& _routines;
    Log& _log;
    State _state = State::Checking;
    std::vector<PendingEvent> _pendingEvents;
    Lifetime _lifetime;
};

// Events that say what they were for, and how much.
namespace AnalyticsExtensions {

void LogEvent(AnalyticsManager& manager, std::string eventName, std::string purpose,
              EventParameters data = {});
void LogEvent(AnalyticsManager& manager, std::string eventName, int amount, std::string purpose,
              EventParameters data = {});
void LogEventHCSink(AnalyticsManager& manager, int amountSpent, std::string purpose,
                    EventParameters data = {});
void LogEventHCSource(AnalyticsManager& manager, int amount, std::string purpose, EventParameters data = {});

}  // namespace AnalyticsExtensions
}  // namespace Quillmere::inline Core::inline Analytics
