#pragma once

#include "core/lifecycle/IRestartable.h"
#include "engine/base/Event.h"
#include "engine/platform/Devices.h"

namespace Quillmere {

class GameCore;
class MilestoneManager;

inline namespace Core {
inline namespace Permissions {

// Asks for the right to post notifications, on the devices that want asking, when the player reaches level 7.
class PlatformPermissionManager final : public IRestartable {
public:
    static constexpr const char* NOTIFICATIONS_PERMISSION = "android.permission.POST_NOTIFICATIONS";

    PlatformPermissionManager(MilestoneManager& milestoneManager, GameCore& gameCore, System& system)
        : _milestoneManager(milestoneManager), _gameCore(gameCore), _system(system) {}

    // The check waits for the load, before which there is no level to look at.
    void Initialize();
    void Restart() override { Initialize(); }

private:
    void RequestNotificationsPermission();

    MilestoneManager& _milestoneManager;
    GameCore& _gameCore;
    System& _system;

    Subscription _levelChanged;
};

}  // namespace Permissions
}  // namespace Core
}  // namespace Quillmere
