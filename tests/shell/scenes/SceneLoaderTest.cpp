/*
 * Checks the order in which the scene loader answers requests and raises events, and which scenes
 * it leaves loaded. The first fixture writes events and answers into one list of strings, so a
 * single comparison covers both what happened and in which order. The second fixture makes random
 * requests, some from inside the loader's own callbacks, and after each round compares the loaded
 * scenes with what the loader claims. The last case covers the lookup by name in SceneCollection.
 */
#include "shell/scenes/PlaceholderSceneAssistant.h"
#include "support/ShellTest.h"
#include "support/Throws.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneLoaderTest : public ShellTest {
protected:
    SceneLoaderTest() {
        _watching.Listen(loader.OnSceneChangeStart,
                         [this](auto from, auto to) { _story.push_back("start " + from + ">" + to); });
        _watching.Listen(loader.OnSceneChangeComplete,
                         [this](auto from, auto to) { _story.push_back("done " + from + ">" + to); });
        _watching.Listen(loader.OnSceneAdded, [this](auto name) { _story.push_back("+" + name); });
        _watching.Listen(loader.OnSceneRemoved, [this](auto name) { _story.push_back("-" + name); });
    }

    // Each handler adds "yes" or "no" when it is called; a request that is never answered leaves
    // no entry at all.
    SceneOperationResultHandler Note() {
        return [this](bool success) { _story.emplace_back(success ? "yes" : "no"); };
    }
    // Runs one frame and then empties the list, so each call returns just what happened since the
    // last one, including entries made before the frame.
    Names Story() {
        RunFrames(1);
        return std::exchange(_story, {});
    }

private:
    Names _story;
    // Keep it below _story: members are destroyed in reverse order, so this goes first, while the
    // list its listeners write to still exists.
    Lifetime _watching;
};

TEST_F(SceneLoaderTest, SwitchesPushesAndPops) {
    // Each step starts where the one before ended. Names match without regard to case, the very
    // first switch raises no "done", and going to the current scene again still raises both
    // events, though the answer then comes before "done". An unknown name is answered "no" without
    // any event.
    const std::pair<const char*, Names> steps[] = {
        {"gardenscene", {"start >GardenScene", "yes"}},
        {"GardenScene", {"yes", "start GardenScene>GardenScene", "done GardenScene>GardenScene"}},
        {"Shop", {"start GardenScene>Shop", "done GardenScene>Shop", "yes"}},
        {"Shop", {"start Shop>Shop", "yes", "done Shop>Shop"}},
        {"Nowhere", {"no"}},
        {"Cellar", {"start Shop>Cellar", "done Shop>Cellar", "yes"}},
        {"Shop", {"start Cellar>Shop", "done Cellar>Shop", "yes"}},
    };
    for (const auto& [scene, story] : steps) {
        loader.NavigateToSceneAsync(scene, Note());
        EXPECT_EQ(Story(), story);
    }
    EXPECT_EQ(Settle(), Names{"Shop"});
    EXPECT_EQ(loader.CurrentScene()->SceneAssistant->SceneName(), "Shop");
    // GardenScene lies beneath Shop: its assistant is gone, yet the loader still counts it as
    // loaded. Cellar was dropped on the way back to Shop.
    EXPECT_FALSE(collection.Get("GardenScene").SceneAssistant);
    EXPECT_TRUE(loader.IsSceneLoaded("GardenScene"));
    EXPECT_FALSE(loader.IsSceneLoaded("Cellar"));

    // Going to HiveScene gives up the way back, so GardenScene no longer counts as loaded.
    GoTo("HiveScene");
    EXPECT_FALSE(loader.IsSceneLoaded("GardenScene"));
}

TEST_F(SceneLoaderTest, ASecondBackIsRefusedWhileTheFirstLoads) {
    GoTo("GardenScene");
    GoTo("Shop");
    Story();
    loader.NavigateToPreviousSceneAsync(Note());
    // Refused with "no" at once, before the first has finished. With nothing left to go back to,
    // the same call throws instead, and the current scene stays as it is.
    loader.NavigateToPreviousSceneAsync(Note());
    EXPECT_THAT(Story(), ElementsAre("start Shop>GardenScene", "no", "done Shop>GardenScene", "yes"));

    EXPECT_THAT([&] { loader.NavigateToPreviousSceneAsync(); }, ThrowsWith("no previous scene"));
    EXPECT_EQ(loader.CurrentSceneName(), "GardenScene");
}

TEST_F(SceneLoaderTest, TheLastOfOverlappingNavigationsWins) {
    GoTo("GardenScene");
    Story();
    loader.NavigateToSceneAsync("Shop", Note());
    loader.NavigateToSceneAsync("HiveScene", Note());
    // Marking the scene being left must not disturb the switch under way. The current name is
    // already that of the last request, before any frame has run.
    loader.EnsureSceneIsMarkedAsAlreadyLoaded("GardenScene");
    EXPECT_EQ(loader.CurrentSceneName(), "HiveScene");
    // Both starts name GardenScene as the origin, because Shop never became the scene to leave.
    EXPECT_THAT(Story(), ElementsAre("start GardenScene>Shop", "start GardenScene>HiveScene", "no",
                                     "done GardenScene>HiveScene", "yes"));
    EXPECT_EQ(Settle(), Names{"HiveScene"});
}

TEST_F(SceneLoaderTest, AddsAndRemovesOverlays) {
    loader.AddSceneAsync("Panel", Note());
    loader.AddSceneAsync("Panel", Note());
    loader.RemoveSceneAsync("Panel", Note());
    loader.AddSceneAsync("DevMenu", Note());
    // Four requests but only three answers, so a caller must not rely on its handler being run.
    EXPECT_THAT(Story(), ElementsAre("no", "no", "+Panel", "yes"));

    loader.RemoveSceneAsync("Panel", Note());
    // A removed overlay stops counting as loaded at once, without a frame. That lets it be added
    // again straight away, and the new Panel must outlive the old one's removal.
    EXPECT_FALSE(loader.IsSceneLoaded("Panel"));
    loader.AddSceneAsync("Panel", Note());
    loader.RemoveSceneAsync("Tools", Note());
    EXPECT_THAT(Story(), ElementsAre("-Panel", "no", "-Tools", "yes", "+Panel", "yes"));
    EXPECT_TRUE(collection.Get("Panel").SceneAssistant);
    // An unknown overlay throws, whereas navigating to an unknown scene answers "no".
    EXPECT_THAT([&] { loader.AddSceneAsync("Nowhere"); }, ThrowsWith("Nowhere was not found in the Scene"));
}

TEST_F(SceneLoaderTest, AFailedLoadIsAnErrorAndNoAnswer) {
    loader.NavigateToSceneAsync("Broken", Note());
    // The handler is never called after a failed load; the logged exception is the only sign of
    // it.
    EXPECT_THAT(Story(), ElementsAre("start >Broken"));
    EXPECT_THAT(TakeLogged(LogType::Exception), ElementsAre(HasSubstr(" Scene load failed: Broken: ")));
}

TEST_F(SceneLoaderTest, AdoptsScenesOpenedWithoutIt) {
    for (const char* name : {"GardenScene", "Panel"}) {
        Open("<Node><PlaceholderSceneAssistant/></Node>", name);
        // Open has bypassed the loader, so the loader learns of the scene here. From then on
        // GardenScene gives way to the next game scene, while Panel stays as an overlay.
        loader.EnsureSceneIsMarkedAsAlreadyLoaded(name);
        EXPECT_TRUE(loader.IsSceneLoaded(name));
        EXPECT_TRUE(collection.Get(name).SceneAssistant);
    }
    GoTo("HiveScene");
    EXPECT_THAT(Settle(), ElementsAre("HiveScene", "Panel"));
}

TEST_F(SceneLoaderTest, ARestartDropsRequestsListenersAndGuards) {
    loader.LoadCoreSceneAsync({});
    GoTo("GardenScene");
    Story();
    Guard before = hud.Spare("Panel");
    loader.AddSceneAsync("Panel", Note());
    loader.UnloadAllScenesAndReloadCoreSceneAsync(Note());
    // Guards are let go as soon as the restart is asked for, not when it has finished.
    EXPECT_FALSE(before.IsHeld());

    Guard during = hud.Spare("Panel");
    loader.NavigateToSceneAsync("Shop", Note());
    // A second restart during the first also drops what was asked for in between: the guard and
    // the way to Shop. Of the four handlers only one is called.
    loader.UnloadAllScenesAndReloadCoreSceneAsync(Note());
    EXPECT_THAT(Story(), ElementsAre("yes"));
    EXPECT_FALSE(during.IsHeld());

    GoTo("HiveScene");
    // The fixture's own listeners went with the restart, so this switch leaves no trace in the
    // list.
    EXPECT_THAT(Story(), testing::IsEmpty());
    EXPECT_THAT(Settle(), ElementsAre("CoreScene", "HiveScene"));
}

// Makes random requests, also from inside the loader's answers and events.
class SceneLoaderStormTest : public ShellTest {
protected:
    void Request() {
        // Requests made from callbacks draw on the same budget, which is what ends the chain of
        // requests that answer requests.
        if (requestsLeft-- <= 0) return;
        const std::string& scene = scenes[random.Range(0, std::ssize(scenes))];
        const auto then = [this](bool) { MaybeRequest(); };
        // Out of 30 rolls, 14 navigate, 3 mark a scene as loaded, 2 add, 4 remove, 6 go back and 1
        // restarts. Range must leave out its upper bound, since the line above uses it as an
        // index.
        const int roll = random.Range(0, 30);
        if (roll < 14) return loader.NavigateToSceneAsync(scene, then);
        if (roll < 17) return loader.EnsureSceneIsMarkedAsAlreadyLoaded(scene);
        if (roll < 19) return loader.AddSceneAsync(roll == 17 ? "Panel" : "CutsceneScene", then);
        if (roll < 23) return loader.RemoveSceneAsync(roll == 19 ? "Panel" : scene, then);
        // Going back throws when there is no previous scene. Catching puts that in the log, where
        // the end of the round accepts it.
        if (roll < 29) return void(log.Catching([&] { loader.NavigateToPreviousSceneAsync(then); }));
        loader.UnloadAllScenesAndReloadCoreSceneAsync([this](bool) { OnRestarted(); });
    }
    void MaybeRequest() {
        if (random.Range(0, 3) == 0) Request();
    }
    void OnRestarted() {
        ++restarts;
        EXPECT_THAT(engine.Scenes().Activated(), ElementsAre(engine.Scenes().FindScene("CoreScene")));
        EXPECT_FALSE(loader.CurrentScene());
        for (auto* event : {&loader.OnSceneChangeStart, &loader.OnSceneChangeComplete}) {
            // A restart drops all listeners, so they are attached anew after each one. Until the
            // first restart, requests come from inside answers but not from inside events.
            loader.CurrentRun().Listen(*event, [this] { MaybeRequest(); });
        }
        loader.CurrentRun().Listen(loader.OnSceneAdded, [this] { MaybeRequest(); });
    }

    const Names scenes{"GardenScene", "HiveScene", "Shop", "Cellar", "CutsceneScene", "Broken"};
    int requestsLeft = 0;
    int restarts = 0;
};

TEST_F(SceneLoaderStormTest, OnlyTheCurrentGameSceneIsEverLeftLoaded) {
    loader.LoadCoreSceneAsync({});
    RunFrames(1);
    for (int round = 0; round < 1000; ++round) {
        // Range gives 0 to 3 here, and divided by 3 only the 3 yields a frame. About three in four
        // requests thus follow the last without a frame between them.
        for (requestsLeft = random.Range(1, 8); requestsLeft > 0; RunFrames(random.Range(0, 4) / 3))
            Request();
        RunFrames(1);

        // The set sorts its names, which matches the order Settle returns. The budget is spent by
        // now, so callbacks during Settle start nothing new.
        std::set<std::string> expected{"CoreScene"};
        if (loader.CurrentScene()) expected.insert(loader.CurrentSceneName());
        if (loader.IsSceneLoaded("Panel")) expected.insert("Panel");
        loader.RemoveSceneAsync("CutsceneScene");
        ASSERT_THAT(Settle(), testing::ElementsAreArray(expected)) << "round " << round;
        ASSERT_FALSE(loader.IsRestarting());
        ASSERT_THAT(
            TakeLogged(LogType::Exception),
            testing::Each(testing::AnyOf(HasSubstr("failed: Broken"), HasSubstr("no previous scene"))));
    }
    // A round has 4 requests on average, so 1000 rounds make about 4000, of which some 133 ask for
    // a restart. The low bound only proves that restarts really took part.
    EXPECT_GT(restarts, 20);
}

TEST(SceneCollectionTest, SkipsTheDevelopersHudsAndRefusesTwins) {
    SceneCollection collection;
    collection.GameWorldScenes = {{.SceneName = "GardenScene"}, {.SceneName = "DevMenu"}};
    collection.HUDComponentScenes = {{.SceneName = "DevMenu"}, {.SceneName = "devMenuButtonHUD"}};
    EXPECT_EQ(collection.Find("gardenSCENE"), &collection.GameWorldScenes[0]);
    EXPECT_EQ(collection.Find("DevMenu"), &collection.GameWorldScenes[1]);  // skipped only among the HUDs
    EXPECT_EQ(collection.Find("DevMenuButtonHUD"), &collection.HUDComponentScenes[1]);

    // Twins fail whatever read comes first, even of another name; the map keeps what came before the second
    // twin and is not made again. A copy makes its own.
    SceneCollection twins;
    twins.HUDComponentScenes = {{.SceneName = "Twin"}};
    twins.UIPanelScenes = {{.SceneName = "TWIN"}, {.SceneName = "Later"}};
    EXPECT_THAT([&] { twins.Find("Later"); }, ThrowsWith("twice"));
    EXPECT_EQ(twins.Find("twin"), &twins.HUDComponentScenes[0]);
    EXPECT_FALSE(twins.Find("Later"));
    // Moves Later to the front. The copy must then return a pointer into its own list, not into
    // that of twins.
    twins.UIPanelScenes.erase(twins.UIPanelScenes.begin());
    const SceneCollection copy = twins;
    EXPECT_EQ(copy.Find("Later"), &copy.UIPanelScenes[0]);
}

}  // namespace
}  // namespace Quillmere
