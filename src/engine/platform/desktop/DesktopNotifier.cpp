/*
 * Holds reminders by ID until their time comes, then starts one notify-send process for each and
 * keeps its pid until the process has been reaped.
 */
#include "engine/platform/desktop/DesktopNotifier.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Quillmere {

void DesktopNotifier::Schedule(Notification notification) {
    const int id = notification.id;
    _pending[id] = std::move(notification);
}

void DesktopNotifier::DeliverDue() {
    ReapSenders();
    // One reading of the time serves both passes, so a reminder that falls due between them is not
    // erased unsent.
    const DateTime now = _clock.UtcNow();
    const auto isDue = [now](const auto& entry) { return entry.second.deliveryTime <= now; };
    for (const auto& entry : _pending) {
        if (isDue(entry)) Send(entry.second);
    }
    std::erase_if(_pending, isDue);
}

void DesktopNotifier::Send(const Notification& notification) {
    // After "--" no text can be taken for an option.
    const char* arguments[] = {
        "notify-send", "--app-name=Quillmere", "--", notification.title.c_str(), notification.body.c_str(),
        nullptr};
    pid_t sender = 0;
    if (posix_spawnp(&sender, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) == 0) {
        _senders.push_back(sender);
    }
}

void DesktopNotifier::ReapSenders() {
    // waitpid gives 0 only while the child still runs. A finished child that nobody waits for
    // would stay behind as a zombie.
    std::erase_if(_senders, [](pid_t sender) { return waitpid(sender, nullptr, WNOHANG) != 0; });
}

}  // namespace Quillmere
