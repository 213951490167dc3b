/*
 * Drives an audio mixer with a simulated device and an in-memory JSON bank, and checks the
 * volumes, loops and messages that come out. The mixer reads the bank from the memory folder, and
 * its effects are read back from the device's records of loops and started sounds. The tests move
 * time by calling Tick, so fades and glides give exact numbers. A test that needs a different bank
 * has to change the file before its mixer first uses it.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/platform/simulated/MemoryFolder.h"
#include "engine/platform/simulated/SimulatedDevices.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

constexpr std::string_view BANK = R"({
  "Parameters": [{"Name": "Depth", "Value": 1, "Glide": 2}],
  "Buses": [
    {"Path": "bus:/Long", "Events": [
      {"Path": "event:/Rain", "Loop": true, "FadeIn": 2, "FadeOut": 4, "Layers": [{"File": "rain"}]},
      {"Path": "event:/Song", "Loop": true, "Layers": [
        {"File": "bass", "Volume": 0.5},
        {"File": "tune", "Parameter": "Depth", "Curve": [{"x": 2, "y": 0}, {"x": 6, "y": 1}]}]}]},
    {"Path": "bus:/Short", "Events": [{"Path": "event:/Tap", "Layers": [{"File": "tap", "Volume": 0.5}]}]}]
})";

struct AudioMixerTest : testing::Test {
    SimulatedAudioDevice device;
    MemoryFolder assets;
    Log log;
    // Comes after the three members it is built from. It is also built before the constructor body
    // writes the bank, so these tests rely on the bank being read at first use, not at
    // construction.
    AudioMixer mixer{device, assets, log};

    AudioMixerTest() { assets.Write("Audio/Events.json", BANK); }

    AudioInstanceID Start(std::string_view path) {
        const AudioInstanceID id = mixer.Create(path).instance;
        mixer.Start(id);
        return id;
    }
    // Voice 1 is the first loop a test starts. Its volumes hold one number per layer, in the
    // bank's order.
    const SimulatedAudioDevice::Voice& Loop() { return device.loops.at(VoiceID{1}); }
    // Zero seconds still makes the mixer pass changed volumes on to the device, without moving
    // fades or glides.
    std::vector<float> VolumesAfter(float seconds) {
        mixer.Tick(seconds);
        return Loop().volumes;
    }
};

TEST_F(AudioMixerTest, MultipliesLayerInstanceAndBusVolumes) {
    const AudioInstanceID song = Start("event:/Song");
    EXPECT_THAT(Loop().files, ElementsAre("bass", "tune"));

    EXPECT_FALSE(mixer.SetBusVolume("bus:/Short", 0.5f));
    const AudioInstanceID tap = mixer.Create("event:/Tap").instance;
    mixer.SetVolume(tap, 0.5f);
    mixer.Start(tap);
    // Layer 0.5 times instance 0.5 times bus 0.5 gives 0.125. Both volumes were set before the
    // start, so the sound begins with them.
    EXPECT_THAT(device.started.back().volumes, ElementsAre(0.125f));
    // Halving bus:/Short leaves the song on bus:/Long alone. Its tune is silent because Depth is
    // 1, below the curve's first point at 2.
    EXPECT_THAT(VolumesAfter(0), ElementsAre(0.5f, 0));

    EXPECT_FALSE(mixer.SetBusVolume("bus:/Long", 0.5f));
    // An instance volume above 1 counts as 1: the bass comes to 0.5 x 1 x 0.5 = 0.25, where an
    // unbounded 7 would give 1.75.
    mixer.SetVolume(song, 7);
    EXPECT_THAT(VolumesAfter(0), ElementsAre(0.25f, 0));
}

TEST_F(AudioMixerTest, LayersStartOnTheirCurveAndGlideWhenTheParameterChanges) {
    // The song starts as if Depth had been 3 all along, with no glide up from 1. 3 lies a quarter
    // of the way from 2 to 6, hence 0.25.
    EXPECT_FALSE(mixer.SetParameter("Depth", 3));
    Start("event:/Song");
    EXPECT_THAT(Loop().volumes, ElementsAre(0.5f, 0.25f));

    EXPECT_FALSE(mixer.SetParameter("Depth", 99));
    // Depth glides by 2 a second, so it goes from 3 to 5 and the tune to (5 - 2) / 4 = 0.75. The
    // next second reaches 7, past the curve's last point, where the volume stays at 1.
    EXPECT_THAT(VolumesAfter(1), ElementsAre(0.5f, 0.75f));
    EXPECT_THAT(VolumesAfter(1), ElementsAre(0.5f, 1));
}

TEST_F(AudioMixerTest, AReleasedLoopFadesInAndOutAndIsThenGone) {
    const AudioInstanceID rain = Start("event:/Rain");
    // Release doesn't cut a playing loop off; it lets the instance go once its sound has ended.
    mixer.Release(rain);
    EXPECT_THAT(Loop().volumes, ElementsAre(0));
    EXPECT_THAT(VolumesAfter(1), ElementsAre(0.5f));

    mixer.Stop(rain);
    // The fade out starts from the volume reached, not from full: 0.5 less a quarter for one
    // second of the four leaves 0.25. One more second brings it to 0, and the released ID stops
    // being valid.
    EXPECT_THAT(VolumesAfter(1), ElementsAre(0.25f));
    EXPECT_TRUE(mixer.IsValid(rain));
    mixer.Tick(1);
    EXPECT_FALSE(mixer.IsValid(rain));

    // Calls with an ID that is gone do nothing, and above all start no new loop.
    mixer.Start(rain);
    mixer.SetVolume(rain, 1);
    mixer.SetPaused(rain, true);
    mixer.Stop(rain);
    mixer.Release(rain);
    EXPECT_THAT(device.loops, IsEmpty());
}

TEST_F(AudioMixerTest, AnEndedInstanceCanStartAgainUntilItIsReleased) {
    std::vector<std::string> started;
    const auto listening = mixer.OnStarted.Subscribe([&](std::string path) { started.push_back(path); });
    const AudioInstanceID tap = Start("event:/Tap");
    mixer.Tick(1);
    // The instance has ended but was not released, so the same ID can start the event a second
    // time.
    mixer.Start(tap);
    EXPECT_THAT(started, ElementsAre("event:/Tap", "event:/Tap"));

    mixer.Release(tap);
    mixer.Tick(1);
    EXPECT_FALSE(mixer.IsValid(tap));
}

TEST_F(AudioMixerTest, SuspendingHoldsEverythingAndLeavesPausedSoundsPaused) {
    mixer.SetSuspended(true);
    const AudioInstanceID rain = Start("event:/Rain");
    EXPECT_TRUE(device.suspended);
    mixer.SetSuspended(false);
    EXPECT_FALSE(device.suspended);

    mixer.SetPaused(rain, true);
    // Suspension is a state of the device, apart from a voice's own pause, so resuming must not
    // wake a sound that was paused by itself.
    mixer.SetSuspended(true);
    EXPECT_TRUE(Loop().paused);
    mixer.SetSuspended(false);
    EXPECT_TRUE(Loop().paused);

    // A stop has to get through to a paused loop too. Four seconds is the whole fade out, enough
    // even from full volume.
    mixer.Stop(rain);
    mixer.Tick(4);
    EXPECT_THAT(device.loops, IsEmpty());
}

TEST_F(AudioMixerTest, RefusesWhatTheBankLacksWithAReason) {
    // The mixer has not read the bank yet, so with the file gone it knows no names, and it answers
    // with a reason instead of throwing.
    assets.Remove("Audio/Events.json");
    const auto [instance, problem] = mixer.Create("event:/Tap");
    EXPECT_FALSE(mixer.IsValid(instance));
    EXPECT_THAT(problem, Optional(HasSubstr("no such event")));
    EXPECT_THAT(mixer.SetBusVolume("bus:/Long", 1), Optional(HasSubstr("no such bus")));
    EXPECT_THAT(mixer.SetParameter("Depth", 1), Optional(HasSubstr("no such parameter")));
}

TEST_F(AudioMixerTest, LogsAMalformedBankOnceWithItsLine) {
    const std::array<std::array<std::string, 3>, 7> cases{{
        {R"("FadeIn": 2)", R"("FadeIn": "slow")", ":5: FadeIn: expected"},
        {R"([{"File": "rain"}])", "[]", ":5: an event needs"},
        {"event:/Song", "event:/Rain", ":6: \"event:/Rain\" is declared twice"},
        {R"("File": "bass",)", "", ":7: \"File\" is missing"},
        {R"("Parameter": "Depth")", R"("Parameter": "Width")", ":8: there is no parameter"},
        {R"("Curve")", R"("Curl")", ":8: \"Parameter\" and \"Curve\""},
        {R"("x": 6)", R"("x": 1)", ":8: a curve's x"},
    }};
    for (const auto& [good, bad, message] : cases) {
        // The first match is replaced, so a text to replace must occur first where the fault is
        // wanted. No replacement adds or removes a line break, which keeps the line numbers.
        assets.Write("Audio/Events.json", std::string(BANK).replace(BANK.find(good), good.size(), bad));
        std::vector<std::string> logged;
        const auto listening = log.OnMessage.Subscribe([&](LogMessage line) { logged.push_back(line.text); });

        // A bank with one fault is refused whole: even a bad curve in the song makes event:/Rain
        // and Depth fail. The second call adds no second message.
        AudioMixer broken(device, assets, log);
        EXPECT_TRUE(broken.Create("event:/Rain").problem);
        EXPECT_TRUE(broken.SetParameter("Depth", 1));
        EXPECT_THAT(logged, ElementsAre(HasSubstr("Audio/Events.json" + message)));
    }
}

}  // namespace
}  // namespace Quillmere
