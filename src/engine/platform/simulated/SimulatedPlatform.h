/*
 * Owns a clock and a set of simulated devices, and joins them in With to the random source,
 * folders, codecs and graphics that the caller brings.
 */
#pragma once

#include "engine/platform/Platform.h"
#include "engine/platform/simulated/SimulatedDevices.h"
#include "engine/platform/simulated/VirtualClock.h"

namespace Quillmere {

// The part of a platform that tests and playtest both replace.
struct SimulatedPlatform {
    // One sixtieth of a second, rounded up to whole nanoseconds: 60 frames come to 1,000,000,020
    // ns.
    static constexpr std::chrono::nanoseconds FRAME{16'666'667};

    VirtualClock clock;
    SimulatedAudioDevice audio;
    SimulatedVibrator vibrator;
    SimulatedNotifier notifier;
    SimulatedTelemetry telemetry;
    SimulatedSystem system;
    SimulatedSocialNetwork social;

    Platform With(Random& random, const Folder& assets, Folder& storage, const Codecs& codecs,
                  Graphics& graphics) {
        return {clock, random,   assets,   storage,   codecs, graphics,
                audio, vibrator, notifier, telemetry, system, social};
    }
};

}  // namespace Quillmere
