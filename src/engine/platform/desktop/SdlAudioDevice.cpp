/*
 * Mixes all voices into one stream, which SDL_mixer asks for through its music hook. Play adds a
 * voice to the map, other calls find it there by its id, and Mix, on the audio thread, erases it
 * once it has ended. Closing the device removes the hook but keeps the voices, so they go on when
 * it opens again. After a failed opening there is no second try, and Play returns no voice.
 */
#include "engine/platform/desktop/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace Quillmere {
namespace {

constexpr int BLOCK_FRAMES = 1024;  // 23 ms

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a card ALSA prints a screenful of its own, which our one warning says better.
void SilenceAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    // Looked up at run time, so this code needs no link to ALSA; if the function is not found,
    // nothing happens.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<SetHandler>(setHandler)(IgnoreAlsaError);
    }
}

// SDL converts to whatever the card wants, so a block is always stereo floats.
bool OpenCard() {
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    return Mix_OpenAudioDevice(OggStream::SAMPLE_RATE, AUDIO_F32SYS, 2, BLOCK_FRAMES, nullptr, 0) == 0;
}

}  // namespace

SdlAudioDevice::SdlAudioDevice(const Folder& assets, Log& log) : _assets(assets), _log(log) {
    Open();
}

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

void SdlAudioDevice::Open() {
    if (_isOpen || !_hasCard) return;
    _isOpen = _hasCard = OpenCard();
    if (!_isOpen) {
        // With no hook to run Mix, nothing would remove these voices.
        _voices.clear();
        return _log.Warning("No audio device, so there will be no sound: {}", SDL_GetError());
    }
    const auto fill = [](void* device, Uint8* block, int bytes) {
        static_cast<SdlAudioDevice*>(device)->Mix(
            {reinterpret_cast<glm::vec2*>(block), bytes / sizeof(glm::vec2)});
    };
    Mix_HookMusic(fill, this);
}

void SdlAudioDevice::Close() {
    if (std::exchange(_isOpen, false)) {
        // The hook holds a bare pointer to this object, so it must be gone before the object is.
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
    }
    // Not tied to the test above: SDL's audio may have started even though the card then failed to
    // open.
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceID SdlAudioDevice::Play(std::span<const std::string> files, std::span<const float> volumes, bool loop) {
    // Asks for a card, not an open device: a sound started while suspended waits in the map for
    // the next opening.
    if (!_hasCard) return VoiceID::None;
    try {
        // Opened before the lock is taken, so that the sounds now playing do not wait for it.
        StreamedVoice voice(_assets, files, volumes, loop);
        const std::scoped_lock lock(_voicesMutex);
        return _voices.emplace(VoiceID{++_lastVoice}, std::move(voice)).first->first;
    } catch (const Error& error) {
        _log.Warning("Cannot play a sound: {}", error.what());
        return VoiceID::None;
    }
}

template <class Change>
void SdlAudioDevice::ChangeVoice(VoiceID voice, Change change) {
    const std::scoped_lock lock(_voicesMutex);
    // The id of an ended voice is no longer found, and the change is dropped, so callers need not
    // ask first.
    if (const auto found = _voices.find(voice); found != _voices.end()) change(found->second);
}

void SdlAudioDevice::SetVolumes(VoiceID voice, std::span<const float> volumes) {
    ChangeVoice(voice, [volumes](StreamedVoice& found) { found.SetVolumes(volumes); });
}

void SdlAudioDevice::SetPaused(VoiceID voice, bool paused) {
    ChangeVoice(voice, [paused](StreamedVoice& found) { found.SetPaused(paused); });
}

void SdlAudioDevice::Stop(VoiceID voice) {
    ChangeVoice(voice, [](StreamedVoice& found) { found.Stop(); });
}

bool SdlAudioDevice::IsPlaying(VoiceID voice) const {
    const std::scoped_lock lock(_voicesMutex);
    const auto found = _voices.find(voice);
    // A stopped voice can stay in the map until the next Mix, so being found is not enough.
    return found != _voices.end() && !found->second.IsStopped();
}

void SdlAudioDevice::Mix(std::span<glm::vec2> output) {
    std::ranges::fill(output, glm::vec2(0));
    const std::scoped_lock lock(_voicesMutex);
    for (auto voice = _voices.begin(); voice != _voices.end();) {
        voice = voice->second.MixInto(output) ? std::next(voice) : _voices.erase(voice);
    }
    // Limits the sum, not each voice: 0.8 and 0.6 are cut to 1, but 0.8 and -0.6 stay 0.2.
    for (glm::vec2& frame : output) frame = glm::clamp(frame, -1.0f, 1.0f);
}

}  // namespace Quillmere
