/*
 * Passes events to the telemetry once a check, run a frame after Initialize, has found it usable.
 * Until then Submit queues them; success sends the queue in order, while failure discards it and
 * drops whatever comes later. The free functions at the end put standard parameters in front of
 * the caller's and then take the same path.
 */
#include "shell/device/AnalyticsManager.h"

namespace Quillmere::inline Core::inline Analytics {

void AnalyticsManager::Initialize() {
    _lifetime.Renew();
    _routines.Start(_lifetime, CheckDependencies());
}

Routine AnalyticsManager::CheckDependencies() {
    co_await NextFrame();
    if (const std::string problem = _telemetry.CheckDependencies(); !problem.empty()) {
        _state = State::Unavailable;
        _pendingEvents.clear();
        _log.Error("Analytics are not available: {}", problem);
        co_return;
    }
    // Set before the queue is sent, so that an event submitted from now on goes straight out.
    _state = State::Ready;
    _lifetime.Listen(_log.OnMessage, [this](const LogMessage& message) {
        // Only exceptions count as crashes; the information line that Send logs for each event
        // passes by.
        if (message.type == LogType::Exception) _telemetry.RecordCrash(message.text, message.stackTrace);
    });
    // The queue is emptied before the first send, so nothing can alter the list being walked.
    for (const PendingEvent& event : std::exchange(_pendingEvents, {})) Send(event);
}

void AnalyticsManager::Submit(PendingEvent event) {
    if (_state == State::Ready) Send(event);
    if (_state == State::Checking) _pendingEvents.push_back(std::move(event));
}

void AnalyticsManager::Send(const PendingEvent& event) {
    Telemetry::Parameters parameters;
    std::vector<std::string> texts;
    // An event without data yields an empty list, and so no parameters.
    for (const auto& [key, value] : event.Data.value_or(EventParameters())) {
        parameters.emplace_back(key, value);
        texts.push_back(fmt::format("{}={}", key, value));
    }
    // Logged as, for instance, "HCSink (Amount=5,Purpose=Boost)"; without data the name stands
    // alone, with no brackets.
    _log.Info("Logging analytic event: {}{}", event.Name,
              event.Data ? fmt::format(" ({})", fmt::join(texts, ",")) : "");
    _telemetry.RecordEvent(event.Name, parameters);
}

namespace AnalyticsExtensions {

void LogEvent(AnalyticsManager& manager, std::string eventName, std::string purpose, EventParameters data) {
    data.insert(data.begin(), EventParameter{"Purpose", std::move(purpose)});
    manager.LogEvent(std::move(eventName), std::move(data));
}

void LogEvent(AnalyticsManager& manager, std::string eventName, int amount, std::string purpose,
              EventParameters data) {
    const EventParameters standard{{"Amount", std::to_string(amount)}, {"Purpose", std::move(purpose)}};
    // Amount comes first, then Purpose, then the caller's own parameters. A key that the caller
    // repeats is kept as well, not merged.
    data.insert(data.begin(), standard.begin(), standard.end());
    manager.LogEvent(std::move(eventName), std::move(data));
}

void LogEventHCSink(AnalyticsManager& manager, int amountSpent, std::string purpose, EventParameters data) {
    LogEvent(manager, "HCSink", amountSpent, std::move(purpose), std::move(data));
}

void LogEventHCSource(AnalyticsManager& manager, int amount, std::string purpose, EventParameters data) {
    LogEvent(manager, "HCSource", amount, std::move(purpose), std::move(data));
}

}  // namespace AnalyticsExtensions
}  // namespace Quillmere::inline Core::inline Analytics
