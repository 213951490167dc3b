/*
 * Implements the device interfaces by storing or counting calls in public fields, and answers
 * queries from fields that a test can also set beforehand. What is kept from a span or view is
 * copied, so a record outlives the caller's data. Some fields hold the present state rather than a
 * history: draw calls go at the next Clear, and loops and pending notifications go when they are
 * stopped or cancelled.
 */
#pragma once

#include <map>
#include <set>

#include "engine/platform/AudioDevice.h"
#include "engine/platform/Devices.h"
#include "engine/platform/Graphics.h"

// Devices that do nothing but remember what they were asked, for tests and playtest to look at.
namespace Quillmere {

struct SimulatedGraphics final : Graphics {
    struct Call {
        std::vector<Vertex> vertices;
        std::optional<Rect> clip;
    };
    std::vector<Call> calls;  // since the last Clear
    int textures = 0;
    int presented = 0;
    int destroyed = 0;
    bool started = true;

    bool HasStarted() const override { return started; }
    void AwaitStart() override { started = true; }
    // Ids count up from 0 and are not used again after DestroyTexture, so `textures` is also the
    // number made so far.
    TextureID CreateTexture(glm::ivec2) override { return TextureID{textures++}; }
    void DestroyTexture(TextureID) override { ++destroyed; }
    void Upload(TextureID, glm::ivec2, const Bitmap&) override {}
    void Clear(Color) override { calls.clear(); }
    void Draw(TextureID, std::span<const Vertex> vertices, std::span<const int>,
              const std::optional<Rect>& clip) override {
        // The texture and the indices are not kept, only the vertices and the clip.
        calls.push_back({{vertices.begin(), vertices.end()}, clip});
    }
    Bitmap ReadPixels() override { return {}; }
    void Present() override { ++presented; }
};

// Loops play until they are stopped; every other sound is over at once.
struct SimulatedAudioDevice final : AudioDevice {
    struct Voice {
        std::vector<std::string> files;
        std::vector<float> volumes;
        bool paused = false;
    };
    // Holds each sound as it was when it started; later changes of volume or pause reach only the
    // copy in `loops`.
    std::vector<Voice> started;
    std::map<VoiceID, Voice> loops;
    int lastVoice = 0;
    bool suspended = false;

    VoiceID Play(std::span<const std::string> files, std::span<const float> volumes, bool loop) override {
        started.push_back({{files.begin(), files.end()}, {volumes.begin(), volumes.end()}});
        // The key must equal the id returned below, which is incremented only there. Sounds that
        // do not loop use up ids too: after one sound with id 1, a loop gets id 2.
        if (loop) loops[VoiceID{lastVoice + 1}] = started.back();
        return VoiceID{++lastVoice};
    }
    void SetVolumes(VoiceID voice, std::span<const float> volumes) override {
        // Without the check, indexing the map would add an entry for an ended voice, and IsPlaying
        // would then report it as playing.
        if (IsPlaying(voice)) loops[voice].volumes.assign(volumes.begin(), volumes.end());
    }
    void SetPaused(VoiceID voice, bool paused) override {
        if (IsPlaying(voice)) loops[voice].paused = paused;
    }
    void Stop(VoiceID voice) override { loops.erase(voice); }
    bool IsPlaying(VoiceID voice) const override { return loops.contains(voice); }
    void SetSuspended(bool isSuspended) override { suspended = isSuspended; }
};

struct SimulatedVibrator final : Vibrator {
    bool supported = true;
    std::vector<std::vector<Pulse>> played;
    int stops = 0;

    bool IsSupported() const override { return supported; }
    // Patterns are recorded even while `supported` is false.
    void Play(std::vector<Pulse> pattern) override { played.push_back(std::move(pattern)); }
    void Stop() override { ++stops; }
};

struct SimulatedNotifier final : Notifier {
    std::vector<Channel> channels;
    std::vector<Notification> pending;

    void RegisterChannel(Channel channel) override { channels.push_back(std::move(channel)); }
    void Schedule(Notification notification) override {
        // A notification with an id already pending replaces the earlier one and moves to the end
        // of the list.
        Cancel(notification.id);
        pending.push_back(std::move(notification));
    }
    void Cancel(int id) override {
        std::erase_if(pending, [id](const Notification& notification) { return notification.id == id; });
    }
    void CancelAll() override { pending.clear(); }
};

struct SimulatedTelemetry final : Telemetry {
    struct Record {
        std::string name;
        Parameters parameters;

        // Lets whole records be compared, name and parameters together.
        bool operator==(const Record&) const = default;
    };
    std::string problem;
    std::vector<Record> events;
    std::vector<std::string> crashes;

    std::string CheckDependencies() override { return problem; }
    void RecordEvent(std::string_view name, const Parameters& parameters) override {
        events.push_back({std::string(name), parameters});
    }
    // Keeps the message alone and drops the second argument.
    void RecordCrash(std::string_view message, std::string_view) override { crashes.emplace_back(message); }
};

struct SimulatedSystem final : System {
    std::vector<std::string> urls;
    std::string clipboard;
    int sdkLevel = 0;
    // The transparent comparison lets HasPermission look up a string_view without building a
    // string.
    std::set<std::string, std::less<>> permissions;

    std::string ApplicationID() const override { return "org.example.quillmere"; }
    std::string ApplicationVersion() const override { return "0.0.0"; }
    bool OpenUrl(std::string_view url) override {
        urls.emplace_back(url);
        return true;
    }
    void CopyToClipboard(std::string_view text) override { clipboard = text; }
    int SdkLevel() const override { return sdkLevel; }
    bool HasPermission(std::string_view permission) const override {
        return permissions.contains(permission);
    }
    // A request is granted at once, so HasPermission is true for it from here on.
    void RequestPermission(std::string_view permission) override { permissions.emplace(permission); }
};

struct SimulatedSocialNetwork final : SocialNetwork {
    bool initialized = false;
    int activations = 0;

    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> onComplete) override {
        initialized = true;
        // Runs before Initialize returns, with `initialized` already true, so the callback sees a
        // finished start. It must not be an empty function, since calling one throws.
        onComplete();
    }
    void ActivateApp() override { ++activations; }
};

}  // namespace Quillmere
