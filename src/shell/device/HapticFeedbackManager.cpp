/*
 * Reduces presets, single pulses and button patterns to a clip, a list of pulses, and hands it to
 * one private Play. That is where the player's setting and the device's support are checked, so
 * new kinds of feedback should go through it too.
 */
#include "shell/device/HapticFeedbackManager.h"

namespace Quillmere::inline Feedback {
namespace {

constexpr float EMPHASIS_SECONDS = 0.05f;

}  // namespace

void HapticFeedbackManager::PlayHapticPatternPreset(HapticPreset presetType) {
    switch (presetType) {
        // Amplitude, frequency and seconds, in that order.
        case HapticPreset::Selection: return PlayConstantVibration(0.3f, 0.9f, 0.03f);
        case HapticPreset::LightImpact: return PlayConstantVibration(0.4f, 0.7f, 0.04f);
        case HapticPreset::MediumImpact: return PlayConstantVibration(0.65f, 0.5f, 0.08f);
        case HapticPreset::SoftImpact: return PlayConstantVibration(0.35f, 0.1f, 0.14f);
    }
}

void HapticFeedbackManager::PlayEmphasisVibration(float amplitude, float frequency) {
    PlayConstantVibration(amplitude, frequency, EMPHASIS_SECONDS);
}

void HapticFeedbackManager::PlayConstantVibration(float amplitude, float frequency, float seconds) {
    Play({{amplitude, frequency, seconds}});
}

void HapticFeedbackManager::PlayButtonHaptics(int buttonIntensity) {
    switch (buttonIntensity) {
        case 1: return Play(_sounds.ButtonOneHaptic);
        case 2: return Play(_sounds.ButtonTwoHaptic);
        case 3: return Play(_sounds.ButtonThreeHaptic);
        case 4: return Play(_sounds.ButtonFourHaptic);
        // An intensity outside 1 to 4 plays an empty clip, which silences the current pattern and
        // starts nothing.
        default: return Play({});
    }
}

void HapticFeedbackManager::Play(HapticClip clip) {
    // While haptics are off or unsupported the vibrator is left untouched, not even stopped.
    if (!_hapticsEnabled || !_vibrator.IsSupported()) return;
    _vibrator.Stop();
    if (!clip.empty()) _vibrator.Play(std::move(clip));
}

}  // namespace Quillmere::inline Feedback
