/*
 * Exercises the overworld's rules through a launched game: tokens open sections, sections bring
 * expeditions and buildings, and materials decide which buildings call for attention. The tests
 * put items straight into the inventory, act through the manager, then read back its state,
 * events, logs, analytics and dialogs. Relaunching matters in several of them, because a held
 * token takes effect at load and because saved progress has to survive while animation state does
 * not. The last test needs no game and checks how raw upgrade lists are refined.
 */
#include "support/Throws.h"
#include "support/WithWorld.h"

namespace Quillmere {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* MILL = "BUILDING_MILL";

class OverworldManagerTest : public WithWorld<GameTest> {
protected:
    void SetUp() override { Launch(); }
    // Adds the item directly, so a token given this way costs nothing and does not by itself open
    // its section.
    void Give(std::string_view itemID, int amount = 1) { Services().inventory.AddAmount(itemID, amount); }

    Lifetime listening;
};

TEST_F(OverworldManagerTest, ATokenOpensItsSectionOnceWhenCheckedOrAtTheNextLoad) {
    Give("UPGRADE_CLEARFOG_CLIFFS");
    EXPECT_EQ(Overworld().TryGetNextSectionToUnlock(), "MEADOW");
    // Holding the token already lists the section here and moves the next one on to MEADOW, yet
    // the section counts as unlocked only after the relaunch has processed the token.
    EXPECT_EQ(Overworld().GetUnlockedSectionInfo().at(0).SectionID, "CLIFFS");
    EXPECT_FALSE(Overworld().IsOverworldSectionUnlocked("CLIFFS"));
    Relaunch();
    EXPECT_TRUE(Overworld().IsOverworldSectionUnlocked("CLIFFS"));

    std::vector<std::string> created;
    listening.Listen(Expeditions().OnExpeditionCreated,
                     [&](const std::string& id) { created.push_back(id); });
    OpenMeadow();
    // Only SITE_GROVE is created along with the story. SITE_POND belongs to the same section, as
    // the lookup below shows, but does not appear yet.
    EXPECT_THAT(created, ElementsAre("STORY_MEADOW", "SITE_GROVE"));
    EXPECT_EQ(Overworld().TryGetNextSectionToUnlock(), std::nullopt);
    EXPECT_EQ(Overworld().FindSectionIDForID("SITE_POND"), "MEADOW");
    EXPECT_EQ(Overworld().FindSectionIDForID("C_MEADOW"), std::nullopt);

    AdoptExplorers();
    Explore("STORY_MEADOW", 1)->MarkMissionCompleteAndRewardPlayer();
    Relaunch();
    // Loading must not bring back a campaign whose only story is done, although its section is
    // still open.
    EXPECT_FALSE(Expeditions().ExpeditionCampaigns().contains("C_MEADOW"));
}

TEST_F(OverworldManagerTest, ABuildingCallsWhenItsRebuildOrAnUpgradeIsAffordable) {
    Give("ITEM_PLANK", 2);
    Give("DISCOVERY_HUT");
    EXPECT_TRUE(Overworld().IsBuildingDiscovered("BUILDING_HUT"));
    // Two planks would pay for the mill, but a building in a closed section stays silent until
    // OpenMeadow.
    EXPECT_EQ(Overworld().GetAttentionLevelForBuilding(MILL), AttentionLevel::None);
    EXPECT_FALSE(Overworld().DoesRequireAttention());

    OpenMeadow();
    EXPECT_THAT(Overworld().GetDiscoveredUnbuiltBuildings(), ElementsAre(MILL));
    EXPECT_TRUE(Overworld().DoesRequireAttention());
    Overworld().RebuildBuilding(MILL);
    EXPECT_THAT(Overworld().GetDiscoveredUnbuiltBuildings(), ElementsAre());
    EXPECT_FALSE(Overworld().DoesRequireAttention());

    Give("ITEM_NECTAR", 4);
    EXPECT_TRUE(Overworld().DoesRequireAttention());
    EXPECT_THAT(Overworld().GetListOfUnlockedRecipeGroupsForBuilding(MILL), ElementsAre("GROUP_FLOUR"));
    Give("UPGRADE_OVEN");
    // Once the upgrade's token is held there is nothing left to buy, so the mill falls silent and
    // its second recipe group opens.
    EXPECT_FALSE(Overworld().DoesRequireAttention());
    EXPECT_THAT(Overworld().GetListOfUnlockedRecipeGroupsForBuilding(MILL),
                ElementsAre("GROUP_FLOUR", "GROUP_BREAD"));
}

TEST_F(OverworldManagerTest, ARebuiltBuildingCallsAsLoudlyAsItsRecipes) {
    OpenMeadow();
    Give("ITEM_PLANK", 2);
    Overworld().RebuildBuilding(MILL);
    Give("UPGRADE_OVEN");
    Give("RECIPE_SHELF");
    // An unseen recipe calls at High. The rebuild took 2 planks and gave 1 back, so one plank is
    // in hand at this point.
    EXPECT_EQ(Overworld().GetAttentionLevelForBuilding(MILL), AttentionLevel::High);

    Services().milestoneManager.SetRecipeToSeen("RECIPE_SHELF");
    Services().recipeManager.CraftRecipe("RECIPE_SHELF");
    EXPECT_EQ(Overworld().GetAttentionLevelForBuilding(MILL), AttentionLevel::None);
    Give("ITEM_PLANK");
    // The same recipe, now seen, calls only at Low, and only once another plank has arrived after
    // the craft.
    EXPECT_EQ(Overworld().GetAttentionLevelForBuilding(MILL), AttentionLevel::Low);
}

TEST_F(OverworldManagerTest, ARebuildChargesAndPaysOnce) {
    int unlocks = 0;
    listening.Listen(Overworld().OnBuildingUnlock, [&] { ++unlocks; });
    Give("ITEM_PLANK");
    Overworld().RebuildBuilding(MILL);
    EXPECT_THAT(TakeLogged(LogType::Error), ElementsAre(HasSubstr("doesn't have enough")));

    Give("ITEM_PLANK", 3);
    const int gems = Held("ITEM_HC");
    // Empties what was recorded so far, so that the later check sees the rebuild's event alone.
    TakeAnalytics();
    Overworld().RebuildBuilding(MILL);
    // The repeat must change nothing: the 1 + 3 planks held become 4 - 2 + 1 = 3, the gems rise by
    // 3 once, and the event fires once across all three calls.
    Overworld().RebuildBuilding(MILL);
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(Held("ITEM_PLANK"), 3);
    EXPECT_EQ(Held("ITEM_HC"), gems + 3);
    EXPECT_THAT(TakeAnalytics(), ElementsAre("WorkshopRebuilt(WorkshopID=BUILDING_MILL)"));

    const ModalDialog dialog = ShownDialog().value();
    EXPECT_EQ(dialog.TitleKey, "Mill Unlocked");
    EXPECT_THAT(dialog.BodyKey, testing::MatchesRegex("You found these Items:\n3x .*\n1x Plank\n"));
    AnswerDialog(false);
    EXPECT_FALSE(ShownDialog());
    EXPECT_THAT(TakeLogged(LogType::Info), Contains(HasSubstr("would have played MILL_TURNS")));
}

TEST_F(OverworldManagerTest, HandOffsArriveInTheNextFrame) {
    std::vector<std::string> heard;
    // Both events carry two strings, so one handler can record them in a single list and show
    // their order as well.
    for (auto* event : {&Overworld().FogSectionUnlocked, &Overworld().OnDiscoveringLocationUnlocked})
        listening.Listen(
            *event, [&](const auto& first, const auto& second) { heard.push_back(first + ' ' + second); });
    Overworld().UnlockFogSectionAsync("TOKEN", "STORY_FOG");
    Overworld().SetDiscoverLocationForAnimationAsync("STORY_POND", "SITE_POND");
    // The fog ID is set at once, while the discovery ID and both events wait for the next frame.
    // Code that reads the discovery ID straight after the call still finds it empty.
    EXPECT_EQ(Overworld().FogSectionTranstionPlayingID, "TOKEN");
    EXPECT_EQ(Overworld().DiscoveryAnimationPlayingID, std::nullopt);
    EXPECT_THAT(heard, ElementsAre());

    RunFrames(1);
    EXPECT_EQ(Overworld().DiscoveryAnimationPlayingID, "SITE_POND");
    EXPECT_THAT(heard, ElementsAre("TOKEN STORY_FOG", "STORY_POND SITE_POND"));
}

TEST_F(OverworldManagerTest, ARestartKeepsWhatIsSavedAndClearsWhatWasPlaying) {
    // This reference is used across the relaunch and the restart below, so the test relies on the
    // same manager object being set up again rather than replaced.
    OverworldManager& map = Overworld();
    OpenMeadow();
    Give("ITEM_PLANK", 2);
    map.RebuildBuilding(MILL);
    map.AddSeenLocation("SITE_GROVE");
    map.UnlockFogSectionAsync("TOKEN", "STORY_FOG");
    map.SetDiscoverLocationForAnimationAsync("STORY_POND", "SITE_POND");
    map.DiscoverAnimationCutsceneExpeditionID = "STORY_POND";
    map.DiscoveryAnimationPlaying = map.DiscoverAnimationCutscene = map.SceneChangeViaTooltip = true;
    // Taken with the playing flags and IDs already set. Equal text after the relaunch shows that
    // loading and saving again leaves the saved state unchanged.
    const std::string before = SaveText();

    Relaunch();
    EXPECT_EQ(SaveText(), before);
    EXPECT_TRUE(map.IsBuildingRebuilt(MILL) && map.HasLocationBeenSeen("SITE_GROVE"));
    EXPECT_FALSE(map.FogSectionTranstionPlayingID || map.DiscoveryAnimationPlayingID ||
                 map.DiscoverAnimationCutsceneExpeditionID);
    EXPECT_FALSE(map.DiscoveryAnimationPlaying || map.DiscoverAnimationCutscene || map.SceneChangeViaTooltip);

    WriteSave(SaveWith(1));
    Restart();
    // Loading another save must replace the earlier progress, not add to it; otherwise the rebuilt
    // mill would carry over.
    EXPECT_FALSE(map.IsBuildingRebuilt(MILL) || map.HasLocationBeenSeen("SITE_GROVE") ||
                 map.IsOverworldSectionUnlocked("MEADOW"));
}

TEST_F(OverworldManagerTest, UnknownIDsAreLoggedOrThrown) {
    EXPECT_FALSE(Overworld().IsOverworldSectionUnlocked("MOON"));
    Overworld().RebuildBuilding("MOON");
    EXPECT_THAT(TakeLogged(LogType::Error),
                ElementsAre(HasSubstr("Section List: MOON"), HasSubstr("building List: MOON")));
    EXPECT_THROW(Overworld().GetAttentionLevelForBuilding("MOON"), ArgumentError);
    EXPECT_THROW(Overworld().GetListOfUnlockedRecipeGroupsForBuilding("MOON"), ArgumentError);
    // Asking about an unknown section or rebuilding an unknown building only logs, but an unknown
    // ID in the saved state makes Setup throw.
    EXPECT_THROW(Overworld().Setup({.ProcessedSectionUnlocks = {"MOON"}}), KeyNotFoundError);
    EXPECT_THROW(Overworld().Setup({.UnlockedBuildings = {"MOON"}}), KeyNotFoundError);
}

TEST(OverworldBuildingData, RefusesUpgradeListsThatDoNotMatch) {
    // The three lists are matched by index, one entry per upgrade. Here the second upgrade has a
    // group and a token but no cost, and that is reported before the repeated group, which shows
    // only once a second cost is added.
    OverworldBuildingDataRaw raw{.CostForUpgrade = {"A:1"},
                                 .RecipeGroupForUnlock = {"GROUP", "GROUP"},
                                 .RecipeGroupUpgradeToken = {"T1", "T2"}};
    EXPECT_THAT([&] { OverworldBuildingData::Refine(raw); }, ThrowsWith("lacks its cost"));
    raw.CostForUpgrade.push_back("A:2");
    EXPECT_THAT([&] { OverworldBuildingData::Refine(raw); }, ThrowsWith("unlocks GROUP twice"));
}

}  // namespace
}  // namespace Quillmere
