/*
 * Once the game has loaded, decides whether the notification permission still needs asking for,
 * and if so listens to level changes until the player arrives at the asking level.
 */
#include "shell/device/PlatformPermissionManager.h"

#include "core/lifecycle/GameCore.h"
#include "core/progress/MilestoneManager.h"

namespace Quillmere::inline Core::inline Permissions {
namespace {

constexpr int FIRST_SDK_LEVEL_THAT_ASKS = 33;
constexpr int PLAYER_LEVEL_TO_ASK_AT = 7;

}  // namespace

void PlatformPermissionManager::Initialize() {
    _gameCore.AddLoadListener([this] { RequestNotificationsPermission(); });
}

void PlatformPermissionManager::RequestNotificationsPermission() {
    // Loading at level 7 or above asks nothing; a player who loads at level 6 is subscribed here
    // and asked on the change to 7.
    if (_system.SdkLevel() < FIRST_SDK_LEVEL_THAT_ASKS || _system.HasPermission(NOTIFICATIONS_PERMISSION) ||
        _milestoneManager.PlayerLevel() >= PLAYER_LEVEL_TO_ASK_AT)
        return;

    _levelChanged = _milestoneManager.OnPlayerLevelChanged.Subscribe([this](int, int newLevel) {
        if (newLevel != PLAYER_LEVEL_TO_ASK_AT) return;
        _system.RequestPermission(NOTIFICATIONS_PERMISSION);
        _levelChanged.Reset();
    });
}

}  // namespace Quillmere::inline Core::inline Permissions
