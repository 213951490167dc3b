/*
 * Plays a known tone through StreamedVoice and SdlAudioDevice and checks the samples or the log.
 * Two layers hold the same tone, so a layer that falls out of step shows up as a shift against a
 * computed sine. Hear mixes block after block and gathers the result in one list, which lets a
 * test look across the borders between blocks. The device tests choose SDL's audio driver through
 * the environment before they open a device.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "engine/base/Log.h"
#include "engine/platform/desktop/SdlAudioDevice.h"
#include "engine/platform/desktop/StreamedVoice.h"
#include "engine/platform/simulated/MemoryFolder.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int BLOCK = 1000;
constexpr float TONE_PEAK = 0.708f;
constexpr float TONE_STEP = 2 * std::numbers::pi_v<float> * 100 / OggStream::SAMPLE_RATE;  // radians a frame

struct StreamingTest : testing::Test {
    const std::vector<std::string> tones{BAKED_TONE, BAKED_TONE};
    MemoryFolder assets;  // gives each name back as its path
    std::vector<float> heard;

    // Keeps the left channel and returns what the last MixInto said, whether the voice has more to
    // play.
    bool Hear(StreamedVoice& voice, int blocks) {
        bool hasMore = true;
        while (blocks-- > 0) {
            std::vector<glm::vec2> block(BLOCK);
            hasMore = voice.MixInto(block);
            for (const glm::vec2 frame : block) heard.push_back(frame.x);
        }
        return hasMore;
    }
};

TEST_F(StreamingTest, ASilentLayerStaysInStepAcrossPausesAndTheLoopPoint) {
    StreamedVoice voice(assets, tones, std::array{1.0f, 0.0f}, true);
    Hear(voice, 60);
    voice.SetPaused(true);
    Hear(voice, 5);  // the first of these fades out, the others stand still
    voice.SetPaused(false);
    // Swaps the audible layer for the one silent so far, which must have kept its place in the
    // file.
    voice.SetVolumes(std::array{0.0f, 1.0f});
    EXPECT_TRUE(Hear(voice, 40));

    float worst = 0;
    // Blocks 0 to 64 come before the resume, and 65 is left out because the volumes still fade in
    // it.
    for (int frame = 66 * BLOCK; frame < std::ssize(heard); ++frame) {
        // Of the five paused blocks one still played while fading, so the tone lags by four. The
        // sine runs on unbroken, so a gap at the loop point would show as an error too.
        const float expected = TONE_PEAK * std::sin(TONE_STEP * (frame - 4 * BLOCK));
        worst = std::max(worst, std::abs(heard[frame] - expected));
    }
    EXPECT_LT(worst, 0.05f);
}

TEST_F(StreamingTest, VolumeChangesPausesAndStopsDoNotClick) {
    StreamedVoice voice(assets, tones, std::array{0.1f, 0.0f}, true);
    Hear(voice, 1);
    voice.SetVolumes(std::array{1.0f, 0.0f});
    Hear(voice, 2);
    voice.SetPaused(true);
    Hear(voice, 2);
    voice.SetPaused(false);
    Hear(voice, 2);
    voice.Stop();
    // The fade after Stop has to end within these two blocks.
    EXPECT_FALSE(Hear(voice, 2));

    // A sine of peak 1 changes by at most TONE_STEP a frame. Twice that leaves room for fades,
    // while a sudden cut would go beyond it.
    const auto jumps = [](float from, float to) { return std::abs(to - from) > 2 * TONE_STEP; };
    EXPECT_TRUE(std::ranges::adjacent_find(heard, jumps) == heard.end());
}

TEST_F(StreamingTest, AVoiceThatDoesNotLoopEndsWithItsFiles) {
    StreamedVoice voice(assets, tones, std::array{1.0f, 1.0f}, false);
    EXPECT_TRUE(Hear(voice, OggStream::SAMPLE_RATE / BLOCK));
    EXPECT_FALSE(Hear(voice, 1));
}

struct SdlAudioDeviceTest : StreamingTest {
    const std::array<float, 2> volumes{1, 1};
    Log log;
    std::vector<std::string> logged;
    // Declared after the log and the list, so it is destroyed before either of them.
    Subscription listening =
        log.OnMessage.Subscribe([this](LogMessage line) { logged.push_back(line.text); });

    ~SdlAudioDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }

    SdlAudioDevice Open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return {assets, log};
    }
};

TEST_F(SdlAudioDeviceTest, WarnsOnceWithoutASoundCard) {
    // SDL has no driver of this name, so opening fails. The calls below must do nothing and add no
    // further warning.
    SdlAudioDevice device = Open("absent");
    const VoiceID voice = device.Play(tones, volumes, true);
    device.SetVolumes(voice, volumes);
    device.SetPaused(voice, true);
    EXPECT_FALSE(device.IsPlaying(voice));
    device.Stop(voice);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("No audio device")));
}

TEST_F(SdlAudioDeviceTest, PlaysGoodFilesAndNamesBadOnes) {
    SdlAudioDevice device = Open("dummy");
    const VoiceID voice = device.Play(tones, volumes, true);
    EXPECT_TRUE(device.IsPlaying(voice));
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));

    // One file is missing and the other is empty. A good first layer isn't enough: the voice is
    // refused, and the log names the culprit.
    for (const std::string file : {"lost.ogg", "/dev/null"}) {
        logged.clear();
        EXPECT_EQ(device.Play(std::array{tones[0], file}, volumes, false), VoiceID::None);
        EXPECT_THAT(logged, ElementsAre(HasSubstr(file)));
    }
}

}  // namespace
}  // namespace Quillmere
