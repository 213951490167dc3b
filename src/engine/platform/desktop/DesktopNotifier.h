#pragma once

#include <sys/types.h>

#include <map>

#include "engine/platform/Clock.h"
#include "engine/platform/Devices.h"

namespace Quillmere {

// Keeps the schedule of reminders and shows them through notify-send, where that is installed.
class DesktopNotifier final : public Notifier {
public:
    explicit DesktopNotifier(const Clock& clock) : _clock(clock) {}
    ~DesktopNotifier() override { ReapSenders(); }

    // A desktop has no channels.
    void RegisterChannel(Channel) override {}
    void Schedule(Notification notification) override;
    void Cancel(int id) override { _pending.erase(id); }
    void CancelAll() override { _pending.clear(); }

    // To be called now and then while the window is minimised. It never waits.
    void DeliverDue();

private:
    void Send(const Notification& notification);
    void ReapSenders();

    const Clock& _clock;
    std::map<int, Notification> _pending;
    std::vector<pid_t> _senders;
};

}  // namespace Quillmere
