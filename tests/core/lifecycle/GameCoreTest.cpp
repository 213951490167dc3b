/*
 * Tests starting, restarting, resetting and failing as a whole, with the game run frame by frame
 * against a test storage. Most cases come down to whether a save file is written at a given
 * moment. Launch starts the game, RunFrames and Skip move it on, and AnswerDialog closes the error
 * dialog, which restarts the game.
 */
#include "support/GameTest.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

struct Lifecycle : GameTest {
    // Deletes the file as well as reporting it, so a later true proves that a new save was written
    // in between.
    bool TakeSaveFile() {
        const bool exists = storage.Exists(SaveManager::SAVE_FILE_NAME);
        storage.Remove(SaveManager::SAVE_FILE_NAME);
        return exists;
    }
};

TEST_F(Lifecycle, ALoadListenerRunsOnceWhenLoadedAndAtOnceAfterThat) {
    Launch();
    GameCore& core = Services().gameCore;
    int calls = 0;
    core.RestartGame();
    // Adds 1 if the state has loaded and 100 if not, so the single value 1 shows that the listener
    // ran once and not too early.
    core.AddLoadListener([&] { calls += Services().playerState.HasLoaded() ? 1 : 100; });
    EXPECT_EQ(calls, 0);
    RunFrames(10);
    // A second restart must not call the listener again.
    Restart();
    EXPECT_EQ(calls, 1);

    // The game has loaded by now, so the listener runs inside this call, without waiting for a
    // frame.
    core.AddLoadListener([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Services().sceneLoader.CurrentSceneName(), "GardenScene");
    EXPECT_FALSE(engine.Scenes().FindScene("LandingScene"));
    EXPECT_FALSE(NodeNamed("LoadingCanvas").IsActive());
}

TEST_F(Lifecycle, LeavingAtAnyFrameOfAResetNeitherBringsTheSaveBackNorEndsAutoSave) {
    Launch();
    // Each round pauses the game one frame later into the restart, from at once up to seven frames
    // in.
    for (int frames = 0; frames < 8; ++frames) {
        // Gives the old game something to lose: if its state were saved or read again after the
        // reset, nectar would still be held.
        Services().inventory.AddAmount("ITEM_NECTAR", 5);
        Services().saveManager.ResetGame();
        Services().gameCore.RestartGame();
        RunFrames(frames);
        engine.SetPaused(true);
        engine.SetPaused(false);
        RunFrames(10);
        EXPECT_EQ(Held("ITEM_NECTAR"), 0) << frames;

        // Clears away whatever the reset or the pause wrote, so that the file found after 30
        // seconds can only come from auto-save.
        TakeSaveFile();
        Skip(30s);
        EXPECT_TRUE(TakeSaveFile()) << frames;
    }
}

TEST_F(Lifecycle, AnErrorStopsSavingUntilItsDialogHasRestartedTheGameOnce) {
    Launch();
    TakeAnalytics();
    // A mark in the running scene. It is gone after the restart, which shows that the scene was
    // built anew.
    engine.Scenes().ActiveScene().Root().CreateChild("Faulty");
    // Two errors in a row give one dialog, which shows the first. Answering it leaves no second
    // dialog and restarts the game once, as the single GameReloadedFromError below shows.
    for (const char* message : {"first", "second"}) log.Catching([&] { throw Error(message); });
    TakeLogged(LogType::Exception);

    EXPECT_THAT(ShownDialog().value().BodyKey, testing::StartsWith("first\n"));
    Skip(30s);
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_FALSE(TakeSaveFile());

    AnswerDialog();
    EXPECT_FALSE(ShownDialog());
    EXPECT_FALSE(engine.Scenes().FindNode("Faulty"));
    EXPECT_THAT(TakeAnalytics(),
                ElementsAre("GameEnteredBackground(IsShowingDialog=False,StashedDialogsCount=0,"
                            "DialogQueueLength=0,IsCutscenePlaying=False)",
                            "GameResumed", "GameReloadedFromError", "LevelUp(Level=1)"));
    Skip(30s);
    EXPECT_TRUE(TakeSaveFile());
}

TEST_F(Lifecycle, ABadDataFileStopsStartUpAndARestartReadsItAgain) {
    // The cases fail at different stages: text that is no JSON, reported with its file and line;
    // JSON without the expected Items; and an item whose ID is empty.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"Items\": [,]}", "Assets/Data/AddressableData/ItemBundleData.json:2: "},
        {"{}", "Failed to deserialise json: {}"},
        {R"({"Items": [{"ID": ""}]})",
         "An item in Assets/Data/AddressableData/ItemBundleData.json has an invalid ID."},
    };
    Launch();
    for (const auto& [text, message] : cases) {
        assets.Write("Data/AddressableData/ItemBundleData.json", text);
        Restart();
        EXPECT_THAT(TakeLogged(LogType::Exception), ElementsAre(HasSubstr(message)));
        EXPECT_FALSE(Services().playerState.HasLoaded());

        // The file must be mended before the dialog is answered, because the answer restarts the
        // game and reads the file again.
        ClearData("ItemBundleData");
        AnswerDialog();
        RunFrames(10);
        EXPECT_TRUE(Services().playerState.HasLoaded());
    }
}

TEST_F(Lifecycle, ASaveThatCannotBeRestoredIsKeptAsItIs) {
    WriteSave(SaveWith(99));
    // Read before the launch, so the comparison at the end covers everything the failed start
    // might have written.
    const auto before = storage.Read(SaveManager::SAVE_FILE_NAME);
    Launch();
    EXPECT_THAT(TakeLogged(LogType::Exception),
                ElementsAre(HasSubstr("currentLevelID not found: LEVEL_099")));

    // Tries both occasions for saving, leaving the game and waiting 30 seconds. The file must keep
    // its exact contents, or the player's progress would be overwritten.
    for (const bool paused : {true, false, true, false}) {
        engine.SetPaused(paused);
        Skip(30s);
    }
    EXPECT_EQ(storage.Read(SaveManager::SAVE_FILE_NAME), before);
}

}  // namespace
}  // namespace Quillmere
