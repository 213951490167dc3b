#pragma once

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/platform/desktop/DesktopNotifier.h"
#include "engine/platform/desktop/DesktopSystem.h"
#include "engine/platform/desktop/DiskFolder.h"
#include "engine/platform/desktop/FileTelemetry.h"
#include "engine/platform/desktop/InertSocialNetwork.h"
#include "engine/platform/desktop/Memory.h"
#include "engine/platform/desktop/Paths.h"
#include "engine/platform/desktop/SdlAudioDevice.h"
#include "engine/platform/desktop/SdlCodecs.h"
#include "engine/platform/desktop/SdlVibrator.h"
#include "engine/platform/desktop/SdlWindow.h"
#include "engine/platform/desktop/SystemClock.h"

namespace Quillmere {

// The real platform: a window and everything else that a desktop has to offer. Throws without a display.
class Desktop {
public:
    Desktop(const std::string& title, const std::filesystem::path& persistentFolder, Log& log)
        : _window(title, true), _storage(persistentFolder), _audio(_assets, log) {
        // A frame would wait some 100 ms for a trace's names the first time.
        log.ResolveTracesAside();
        // As baked for the game: it unpacks some ten times faster than a PNG decodes.
        if (const auto icon = _assets.Read("Sprites/AppIcon.pixels"))
            _window.SetIcon(_codecs.DecodePicture(*icon));
    }

    Window& GetWindow() { return _window; }
    Platform GetPlatform() {
        return {_clock, _random,   _assets,   _storage,   _codecs, _window.Device(),
                _audio, _vibrator, _notifier, _telemetry, _system, _social};
    }

    // The devices' own housekeeping, between frames.
    void Update(bool isMinimized) {
        _vibrator.Update();
        if (isMinimized) _notifier.DeliverDue();
    }

private:
    static std::uint64_t FreshSeed() {
        std::random_device entropy;
        return std::uint64_t{entropy()} << 32 | entropy();
    }

    AllocatorSettings _allocator;  // before any thread starts
    SdlWindow _window;
    SystemClock _clock;
    SeededRandom _random{FreshSeed()};
    DiskFolder _assets{AssetsFolderPath()};
    DiskFolder _storage;
    SdlCodecs _codecs;
    SdlAudioDevice _audio;
    SdlVibrator _vibrator{_clock};
    DesktopNotifier _notifier{_clock};
    FileTelemetry _telemetry{_storage, _clock};
    DesktopSystem _system;
    InertSocialNetwork _social;
};

}  // namespace Quillmere
