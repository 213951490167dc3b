#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Time.h"

// The small services of the device, one interface each.
namespace Quillmere {

// The vibration motor. A pattern is a row of pulses.
class Vibrator {
public:
    struct Pulse {
        float amplitude = 0;  // 0 to 1; 0 is a rest
        float frequency = 0;  // 0 (a low rumble) to 1 (a sharp buzz)
        float seconds = 0;
    };

    virtual ~Vibrator() = default;

    virtual bool IsSupported() const = 0;
    virtual void Play(std::vector<Pulse> pattern) = 0;
    virtual void Stop() = 0;
};

// Reminders that the device shows while the game is in the background.
class Notifier {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
    };
    struct Notification {
        int id = 0;
        std::string channel;
        std::string title;
        std::string body;
        std::string icon;
        DateTime deliveryTime{};
    };

    virtual ~Notifier() = default;

    virtual void RegisterChannel(Channel channel) = 0;
    // Replaces a pending notification with the same ID.
    virtual void Schedule(Notification notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

// Where analytics events and crash reports end up. Recording never throws.
class Telemetry {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~Telemetry() = default;

    // Empty when the service can be used, otherwise the reason why not.
    virtual std::string CheckDependencies() = 0;
    virtual void RecordEvent(std::string_view name, const Parameters& parameters) = 0;
    virtual void RecordCrash(std::string_view message, std::string_view stackTrace) = 0;
};

// The operating system's side of things: the browser, the clipboard, permissions and who we are.
class System {
public:
    virtual ~System() = default;

    virtual std::string ApplicationID() const = 0;
    virtual std::string ApplicationVersion() const = 0;

    // Opens http and https addresses only. False when nothing opened.
    virtual bool OpenUrl(std::string_view url) = 0;
    virtual void CopyToClipboard(std::string_view text) = 0;

    // The phone's API level; 0 on a desktop.
    virtual int SdkLevel() const = 0;
    virtual bool HasPermission(std::string_view permission) const = 0;
    virtual void RequestPermission(std::string_view permission) = 0;
};

// A social network's kit, which only wants to hear that the game is being played.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace Quillmere
