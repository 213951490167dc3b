/*
 * Changes scenes and plays cutscenes while listening to the mixer, then compares the names of the
 * events that started, in order. Started() hands over the list and empties it, so a test calls it
 * once to drop what came before and again to see what its own steps began.
 */
#include "engine/base/Strings.h"
#include "shell/audio/AudioController.h"
#include "support/CutsceneTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioControllerTest : public CutsceneTest {
protected:
    // Setup runs twice on purpose: the exact lists in the tests would show it if a second call
    // made events start double.
    AudioControllerTest() {
        audio.Restart();
        audio.Setup({});
        audio.Setup({});
    }

    Names Started() { return std::exchange(_started, {}); }

    AudioController audio{engine.Mixer(), loader, cutscenes, random, log};

private:
    Names _started;
    // Keeps the last part of the path, so event:/Music/CutsceneMusic is noted as CutsceneMusic.
    // Declared after the list, so it is destroyed before the list it writes to.
    Subscription _listening = engine.Mixer().OnStarted.Subscribe(
        [this](const std::string& path) { _started.emplace_back(Split(path, '/').back()); });
};

TEST_F(AudioControllerTest, ScenesChangeTheAmbienceAndKeepTheMusic) {
    WriteScene("ForestFriendLuluScene", "<Node><PlaceholderSceneAssistant/></Node>");
    collection.ForestFriendScenes.push_back(
        {.SceneReference = "ForestFriendLuluScene", .SceneName = "ForestFriendLuluScene"});
    Started();
    for (const char* scene : {"LandingScene", "HiveScene", "ForestFriendLuluScene", "Shop"}) GoTo(scene);
    // Four scenes start three ambiences and no music, since music that is already playing goes on.
    EXPECT_THAT(Started(), ElementsAre("HiveSceneAmbience", "HiveWorkshopAmbience", "DefaultAmbience"));
    RunSeconds(2);
    // The wait lets the replaced ambiences end, so that two loops are left.
    EXPECT_EQ(device.audio.loops.size(), 2u);
}

TEST_F(AudioControllerTest, CutsceneMusicEndsInASceneWithoutAnEntry) {
    GoTo("Shop");
    Started();
    cutscenes.PlayCutscene("CUTSCENE_LEVEL_007", true);
    EXPECT_THAT(Started(), ElementsAre("CutsceneMusic"));
    WatchToTheEnd(true);
    // The shop has no music of its own, so the defaults must take over or the cutscene's music
    // would play on.
    EXPECT_THAT(Started(), ElementsAre("DefaultMusic", "DefaultAmbience"));
}

TEST_F(AudioControllerTest, TheOpeningCutscenesMusicDoesNotFollowIntoTheGarden) {
    GoTo("LandingScene");
    Started();
    cutscenes.PlayCutscene("CUTSCENE_NEWGAME");
    WatchToTheEnd(false);
    GoTo("GardenScene");
    // Read once for the whole way, so cutscene music starting again in the garden would show up
    // here.
    EXPECT_THAT(Started(), ElementsAre("CutsceneMusic", "DefaultMusic", "GardenSceneAmbience"));
}

TEST_F(AudioControllerTest, KeepsWildVolumesButDoesNotPlayThem) {
    // Settings far out of range are given back unchanged for saving, but what reaches the device
    // is at most 1.
    audio.Setup({.MusicVolume = 0.5f, .AmbientVolume = -3, .SFXVolume = 1e30f});
    audio.FireAndForget("event:/SFX/Error");
    EXPECT_THAT(device.audio.started.back().volumes, ElementsAre(testing::Le(1)));
    EXPECT_EQ(audio.GetSaveData().AmbientVolume, -3);
    EXPECT_EQ(audio.GetSaveData().SFXVolume, 1e30f);
}

TEST_F(AudioControllerTest, RetainedEventsEndOnRequestOrWithARestart) {
    EXPECT_FALSE(audio.NewAudioEventBuilder("event:/Nothing").FireAndRetain());
    EXPECT_THAT(TakeLogged(LogType::Warning), ElementsAre(testing::HasSubstr("event:/Nothing")));

    const auto retain = [&] {
        // The result is empty for an unknown event, as seen above, so this may only be used with
        // one that exists.
        return *audio.NewAudioEventBuilder("event:/Music/CutsceneMusic").FireAndRetain();
    };
    audio.StopEvent(retain());
    audio.PauseEvent(retain());
    RunSeconds(2);
    // The stopped event is gone and the paused one still counts as a loop, the last of the three.
    ASSERT_EQ(device.audio.loops.size(), 3u);
    EXPECT_TRUE(device.audio.loops.rbegin()->second.paused);
    audio.Restart();
    RunSeconds(2);
    EXPECT_THAT(device.audio.loops, IsEmpty());
}

}  // namespace
}  // namespace Quillmere
