/*
 * Declares a sound device whose voices sit in one map, shared by the callers and the audio thread
 * under a mutex. Suspending closes the device and resuming opens it again, with the voices kept in
 * between. Two flags tell a device that is closed for now from a card that could not be opened.
 */
#pragma once

#include <map>
#include <mutex>

#include "engine/platform/AudioDevice.h"
#include "engine/platform/desktop/StreamedVoice.h"

namespace Quillmere {

class Folder;
class Log;

// The sound card. Voices are decoded and summed block by block on SDL's audio thread.
class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice(const Folder& assets, Log& log);
    ~SdlAudioDevice() override;

    VoiceID Play(std::span<const std::string> files, std::span<const float> volumes, bool loop) override;
    void SetVolumes(VoiceID voice, std::span<const float> volumes) override;
    void SetPaused(VoiceID voice, bool paused) override;
    void Stop(VoiceID voice) override;
    bool IsPlaying(VoiceID voice) const override;
    void SetSuspended(bool suspended) override { suspended ? Close() : Open(); }

private:
    void Open();
    void Close();
    template <class Change>
    void ChangeVoice(VoiceID voice, Change change);
    void Mix(std::span<glm::vec2> output);

    const Folder& _assets;
    Log& _log;
    bool _hasCard = true;  // until opening it fails
    bool _isOpen = false;
    int _lastVoice = 0;
    // Mutable, so that IsPlaying can lock it though it is const.
    mutable std::mutex _voicesMutex;
    std::map<VoiceID, StreamedVoice> _voices;
};

}  // namespace Quillmere
