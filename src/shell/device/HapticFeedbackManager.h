#pragma once

#include <boost/describe.hpp>

#include <vector>

#include "engine/platform/Devices.h"
#include "shell/device/HapticFeedbackSaveData.h"

namespace Quillmere {
BOOST_DESCRIBE_STRUCT(Vibrator::Pulse, (), (amplitude, frequency, seconds))
}

namespace Quillmere::inline Feedback {

using HapticClip = std::vector<Vibrator::Pulse>;

enum class HapticPreset { Selection, LightImpact, MediumImpact, SoftImpact };

// What buttons feel like, from the faintest to the firmest.
struct HapticFeedbackSounds {
    HapticClip ButtonOneHaptic;
    HapticClip ButtonTwoHaptic;
    HapticClip ButtonThreeHaptic;
    HapticClip ButtonFourHaptic;
};
BOOST_DESCRIBE_STRUCT(HapticFeedbackSounds, (),
                      (ButtonOneHaptic, ButtonTwoHaptic, ButtonThreeHaptic, ButtonFourHaptic))

// Vibrates, if the device can and the player has not switched it off. A new pattern ends the one before.
class HapticFeedbackManager {
public:
    HapticFeedbackManager(Vibrator& vibrator, const HapticFeedbackSounds& sounds)
        : _vibrator(vibrator), _sounds(sounds) {}

    void Setup(const HapticFeedbackSaveData& saveData) { _hapticsEnabled = saveData.HapticsEnabled; }
    HapticFeedbackSaveData GetSaveData() const { return {_hapticsEnabled}; }

    bool HapticsEnabled() const { return _hapticsEnabled; }
    void SetHapticsEnabled(bool isEnabled) { _hapticsEnabled = isEnabled; }

    void PlayHapticPatternPreset(HapticPreset presetType);
    void PlayEmphasisVibration(float amplitude, float frequency);
    void PlayConstantVibration(float amplitude, float frequency, float seconds);
    // From 1 to 4.
    void PlayButtonHaptics(int buttonIntensity);
    void StopHapticFeedback() { _vibrator.Stop(); }

private:
    void Play(HapticClip clip);

    Vibrator& _vibrator;
    const HapticFeedbackSounds& _sounds;
    bool _hapticsEnabled = false;
};

}  // namespace Quillmere::inline Feedback
