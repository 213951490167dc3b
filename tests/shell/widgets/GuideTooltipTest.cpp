/*
 * Opens the guide for an item and checks its sentence, where its travel button would lead and what
 * it leaves behind when closed. The answer depends on the item's sources and on the state of the
 * game: discovered flowers, seeds held or sown, and whether the hive is open. The cases therefore
 * arrange that state first and open the guide afterwards. Opening a guide that leads to the map
 * also raises a flag in OverworldManager, which must be down again once the guide has gone.
 */
#include "hive/bundles/HiveManager.h"
#include "shell/widgets/GuideTooltip.h"
#include "support/GardenTest.h"
#include "support/WithHive.h"
#include "world/overworld/OverworldManager.h"

namespace Quillmere {
namespace {

struct Guide : WithHive<GardenTest> {
    Guide() {
        // The items differ in their sources: one from the hive, one with a recipe ahead of a
        // flower, and one with just that flower.
        AddData("ItemData", R"(
            {"ID": "ITEM_HONEYDROP", "Name": "Honey Drop", "UseDescription": "Sweet.", "SceneID": "HIVE",
             "SourceIDs": ["BUNDLE_HONEY"]},
            {"ID": "ITEM_PETALJAM", "Name": "Petal Jam", "UseDescription": "Sticky.", "SceneID": "GARDEN",
             "SourceIDs": ["RECIPE_BUN", "FLOWER_DAISY"]},
            {"ID": "ITEM_DAISYCHAIN", "Name": "Daisy Chain", "UseDescription": "Pretty.", "SceneID": "GARDEN",
             "SourceIDs": ["FLOWER_DAISY"]})");
    }

    // As a portrait does: the guide is set up as its scene arrives.
    GuideTooltip& Open(const std::string& itemID) {
        // The handler ignores the loader's answer, so Setup goes to whichever guide is found at
        // that moment.
        Services().sceneLoader.AddSceneAsync(GuideTooltip::SCENE_NAME, [this, itemID](bool) {
            engine.Scenes().Find<GuideTooltip>()->Setup(itemID);
        });
        RunFrames(3);
        return *engine.Scenes().Find<GuideTooltip>();
    }
    std::string Sentence() { return ComponentOf<Text>("GuideText").GetText(); }
};

TEST_F(Guide, SaysWhereAnItemComesFromAndWhereTheTravelWouldGo) {
    WriteSave(SaveWith(6));
    Launch();
    // The hive is mended once its first crafter lives there.
    Services().inventory.AddAmount(BeeManager::BEE_CRAFTER_01, 1);
    // The new crafter may bring up a dialog, which is answered before any guide is opened.
    if (ShownDialog()) AnswerDialog();
    // With the daisy discovered but none held or sown, its guide points to the shop. The poppy
    // stays undiscovered and has nowhere to send the player.
    Garden().MarkFlowerAsDiscovered("FLOWER_DAISY", "SOWN_ELSEWHERE");

    struct Case {
        const char* itemID;
        const char* sentence;
        GuideTooltip::SceneName travel;
        bool hasFooter;
    };
    const Case cases[] = {
        {"FLOWER_POPPY", "Discover flower to find out more information.", GuideTooltip::SceneName::None,
         false},
        {"ITEM_HONEYDROP", "Get from the Honey Collector in the Hive.", GuideTooltip::SceneName::Hive, true},
        // The recipe is no sentence without a place, so the flower after it speaks.
        {"ITEM_PETALJAM", "Buy this Flower from the GardenShop in the Overworld.",
         GuideTooltip::SceneName::Overworld, true},
    };
    for (const Case& entry : cases) {
        GuideTooltip& guide = Open(entry.itemID);
        EXPECT_THAT(Sentence(), testing::HasSubstr(entry.sentence)) << entry.itemID;
        EXPECT_EQ(guide.TravelTarget(), entry.travel) << entry.itemID;
        EXPECT_EQ(guide.IsFooterShown(), entry.hasFooter) << entry.itemID;
        if (entry.travel == GuideTooltip::SceneName::None)
            EXPECT_EQ(ComponentOf<Text>("GuideTitle").GetText(), "Unknown Flower");
        // Closed before the next pass, so each item gets a guide of its own; the reference must
        // not be used after these frames.
        guide.OnCloseRequested();
        RunFrames(2);
    }
}

TEST_F(Guide, AGuideThatNobodySetsUpClosesBeforeItCanBeTapped) {
    WriteSave(SaveWith(6));
    Launch();
    // No handler is passed, so Setup is never called and the guide has to remove itself within
    // four frames.
    Services().sceneLoader.AddSceneAsync(GuideTooltip::SCENE_NAME);
    RunFrames(4);
    EXPECT_FALSE(Services().sceneLoader.IsSceneLoaded(GuideTooltip::SCENE_NAME));
    EXPECT_EQ(engine.Scenes().Find<GuideTooltip>(), nullptr);
}

TEST_F(Guide, AFlowerInTheGardenOrASeedInHandSendsThePlayerToTheGarden) {
    WriteSave(SaveWith(6));
    Launch();
    Garden().MarkFlowerAsDiscovered("FLOWER_DAISY", "SOWN_ELSEWHERE");
    // One seed in hand is enough to turn the advice from buying the flower to planting it.
    Services().inventory.AddAmount("FLOWER_DAISY", 1);
    GuideTooltip& held = Open("ITEM_DAISYCHAIN");
    EXPECT_THAT(Sentence(), testing::HasSubstr("Plant seedling in the Garden to harvest this item."));
    EXPECT_EQ(held.TravelTarget(), GuideTooltip::SceneName::Garden);
    held.OnCloseRequested();
    RunFrames(2);

    // Once the flower is sown, the same item asks for a harvest instead.
    Sow();
    Open("ITEM_DAISYCHAIN");
    EXPECT_THAT(Sentence(), testing::HasSubstr("Harvest item in the Garden."));
}

TEST_F(Guide, TheTravelLeadsIntoNoHiveThatIsStillShutAndLeavesNoFlagBehind) {
    WriteSave(SaveWith(6));
    Launch();
    ASSERT_FALSE(Hive().IsHiveUnlocked());
    GuideTooltip& shut = Open("ITEM_HONEYDROP");
    EXPECT_FALSE(shut.IsFooterShown());
    // Called directly, although the footer is hidden. The guide must still close, without changing
    // the scene or leaving the hive's flag raised.
    shut.OnTravelButtonClick();
    RunFrames(5);
    EXPECT_EQ(Services().sceneLoader.CurrentSceneName(), "GardenScene");
    EXPECT_FALSE(Hive().SceneChangeViaTooltip);
    EXPECT_FALSE(Services().sceneLoader.IsSceneLoaded(GuideTooltip::SCENE_NAME));

    // Already in the garden, with nothing to pan to, the travel ends at once, and so does the map's flag.
    Garden().MarkFlowerAsDiscovered("FLOWER_DAISY", "SOWN_ELSEWHERE");
    GuideTooltip& shop = Open("ITEM_PETALJAM");
    // The flag goes up when the guide is set up, before any travel begins.
    EXPECT_TRUE(Services().overworldManager.SceneChangeViaTooltip);
    // The seed makes the next guide lead to the garden, while the flag raised for the map is still
    // up.
    Services().inventory.AddAmount("FLOWER_DAISY", 1);
    GuideTooltip& garden = Open("ITEM_DAISYCHAIN");
    (void)shop;
    garden.OnTravelButtonClick();
    RunFrames(3);
    EXPECT_FALSE(Services().overworldManager.SceneChangeViaTooltip);
    EXPECT_FALSE(Services().sceneLoader.IsSceneLoaded(GuideTooltip::SCENE_NAME));
}

// The guide of a map item holds the map's own pan back for its travel; closed without one, by its button or
// by a tap beside it, it lets go.
TEST_F(Guide, AGuideToTheMapClosedWithoutTravellingLeavesTheMapFreeToPan) {
    WriteSave(SaveWith(6));
    Launch();
    Garden().MarkFlowerAsDiscovered("FLOWER_DAISY", "SOWN_ELSEWHERE");
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "by its button" : "beside it");
        GuideTooltip& guide = Open("ITEM_PETALJAM");
        ASSERT_EQ(guide.TravelTarget(), GuideTooltip::SceneName::Overworld);
        // Checked first, so that the flag being down afterwards proves the closing lowered it. The
        // second pass also shows that it can be raised again.
        EXPECT_TRUE(Services().overworldManager.SceneChangeViaTooltip);
        if (byButton) {
            guide.OnCloseRequested();
        } else {
            Tap(glm::vec2(4, 4));
        }
        RunFrames(3);
        EXPECT_FALSE(Services().sceneLoader.IsSceneLoaded(GuideTooltip::SCENE_NAME));
        EXPECT_FALSE(Services().overworldManager.SceneChangeViaTooltip);
    }
}

}  // namespace
}  // namespace Quillmere
