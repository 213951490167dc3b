/*
 * Pays rewards in a launched game and watches the flights that carry them across the screen. The
 * fixture writes item data and a garden scene first; LaunchWithSource then starts the game from a
 * save and registers the Flowerbed node as a view context, which gives a change naming "Flowerbed"
 * a place to start from. Tests add amounts through the item manager, let time run, and read the
 * elements under FeedbackFlights along with the manager's delay counter. The last test uses the
 * same game to follow the letterbox bars through events raised on the garden and overworld
 * managers.
 */
#include "hud/feedback/view/ItemFeedbackViewManager.h"
#include "hud/letterbox/view/LetterboxingViewManager.h"
#include "support/GameTest.h"

namespace Quillmere {
namespace {

struct ItemFlights : GameTest {
    ItemFlights() {
        // Apart from ID and name, the merge result is all that sets the bud apart from the twig.
        // EachCategoryHasItsPlaceToLand counts on it: the twig lands at "Item", the bud at
        // "Flower".
        AddData(
            "ItemData",
            R"({"ID": "ITEM_TWIG", "Name": "Twig"}, {"ID": "ITEM_BUD", "Name": "Bud", "MergeResultID": "ITEM_TWIG"})");
        AddData(
            "FlowerData",
            R"({"ID": "FLOWER_DAISY", "Name": "Daisy", "Rarity": "COMMON", "Group": "FLOWER", "NurtureSteps": 1,
                    "NurtureCooldown": 10, "NectarPerHarvest": 2, "NumHarvests": 1, "PetalsDropped": 1})");
        AddData("ItemData", R"({"ID": "ITEM_PETAL"})");
        assets.Write("Scenes/GardenScene.xml",
                     "<Scene name='GardenScene'><Node><PlaceholderGameSceneAssistant/></Node>"
                     "<Canvas><Node name='Flowerbed' x='100' y='-200'/></Canvas></Scene>");
    }

    void LaunchWithSource() {
        WriteSave(SaveWith(6));
        Launch();
        Node& bed = *engine.Scenes().FindNode("Flowerbed");
        // Registered after the launch, when the node exists. The position is worked out whenever
        // the context is asked for, through a reference to the node, so the garden has to stay
        // loaded while the context is in use.
        Services().viewContextManager.Register(
            "Flowerbed", bed, [&bed] { return ViewContext{bed.Position(), bed.Position(), false}; });
    }
    ItemFeedbackViewManager& Flights() { return *engine.Scenes().Find<ItemFeedbackViewManager>(); }
    std::vector<ItemFeedbackElement*> InFlight() {
        return engine.Scenes().FindNode("FeedbackFlights")->FindAll<ItemFeedbackElement>();
    }
};

// Flights leave at about 0, 0.5 and 1.0 seconds. The checks fall at 0.1, 0.6 and 1.1, a tenth
// after each start, so a shorter or longer gap gives a wrong count.
TEST_F(ItemFlights, RewardsPaidTogetherLeaveHalfASecondApartAndLandAtTheirCounters) {
    LaunchWithSource();
    ItemManager& items = Services().itemManager;
    items.AddAmount("ITEM_NECTAR", 5, "Flowerbed");
    items.AddAmount("ITEM_XP", 1, "Flowerbed");
    items.AddAmount("ITEM_TWIG", 1, "Flowerbed");
    // No frame has run yet: the counter takes in a reward as it is paid, not when its flight
    // appears.
    EXPECT_EQ(Flights().FeedbackDelayCounter(), 3);

    RunSeconds(0.1f);
    ASSERT_EQ(InFlight().size(), 1u);
    EXPECT_EQ(InFlight()[0]->QuantityText(), "5");
    RunSeconds(0.5f);
    ASSERT_EQ(InFlight().size(), 2u);
    // A single item flies without a number, so an amount of 1 gives empty text where 5 gives "5".
    EXPECT_EQ(InFlight()[1]->QuantityText(), "");
    RunSeconds(0.5f);
    EXPECT_EQ(InFlight().size(), 3u);

    RunSeconds(4);
    EXPECT_TRUE(InFlight().empty());
    EXPECT_EQ(Flights().FeedbackDelayCounter(), 0);
}

// A reward rises its full height, but from a place at the top of the screen it starts low enough to stay
// under the letterbox bar, name and all.
TEST_F(ItemFlights, ARewardFromTheTopOfTheScreenRisesWithinView) {
    LaunchWithSource();
    // 0.885 * 1080 is 955.8, and 150 less makes 805.8.
    constexpr float CEILING = 0.885f * 1080 - 150;  // the core scene's RiseCeiling on a 1080p screen
    Node& bed = *engine.Scenes().FindNode("Flowerbed");
    // This context starts ten pixels under the top of a 1080 screen. A plain rise of 150 would end
    // at 1220, out of sight, so the flight has to end at 805.8 instead.
    Services().viewContextManager.Register("Treetop", bed,
                                           [] { return ViewContext{{}, {960, 1070}, false}; });
    for (const auto& [context, top] :
         {std::pair{"Flowerbed", bed.Position().y + 150}, {"Treetop", CEILING}}) {
        SCOPED_TRACE(context);
        Services().itemManager.AddAmount("ITEM_TWIG", 1, context);
        RunSeconds(1);
        ASSERT_EQ(InFlight().size(), 1u);
        EXPECT_NEAR(InFlight()[0]->GetNode().Position().y, top, 0.5f);
        // Lets the flight finish, so that the next pass finds its own element alone.
        RunSeconds(4);
    }
}

TEST_F(ItemFlights, AChangeFromNowhereShowsNothingAndHoldsUpNothing) {
    LaunchWithSource();
    // An empty context, an unregistered one and, below, a change made on the inventory with no
    // context at all. The counter is read before any time runs, which shows that they are not even
    // queued.
    for (const char* context : {"", "NoSuchPlace"})
        Services().itemManager.AddAmount("ITEM_NECTAR", 2, context);
    Services().inventory.AddAmount("ITEM_NECTAR", 2);
    EXPECT_EQ(Flights().FeedbackDelayCounter(), 0);
    RunSeconds(0.2f);
    EXPECT_TRUE(InFlight().empty());
}

TEST_F(ItemFlights, EachCategoryHasItsPlaceToLand) {
    LaunchWithSource();
    EXPECT_EQ(Flights().TargetContextFor("ITEM_TWIG"), "Item");
    EXPECT_EQ(Flights().TargetContextFor("ITEM_BUD"), "Flower");
    // An item without a category place gives an empty optional, not a default name.
    EXPECT_EQ(Flights().TargetContextFor("ITEM_NECTAR"), std::nullopt);
}

TEST_F(ItemFlights, ARewardPaidSilentlyCanBeShownAfterwards) {
    LaunchWithSource();
    // This call shows no flight, so the one element found below comes from FakeItemChanged.
    Services().inventory.AddAmount("ITEM_XP", 5);
    Flights().FakeItemChanged("ITEM_XP", 5, "Flowerbed");
    RunSeconds(0.1f);
    ASSERT_EQ(InFlight().size(), 1u);
    EXPECT_EQ(InFlight()[0]->ItemID(), "ITEM_XP");
    EXPECT_EQ(InFlight()[0]->AmountDelta(), 5);
}

// A seed of a kind the garden has not grown yet keeps its name to itself.
TEST_F(ItemFlights, AFlowerIsNamedOnlyOnceItsKindIsDiscovered) {
    LaunchWithSource();
    const auto nameInFlight = [this](const char* itemID) {
        Services().itemManager.AddAmount(itemID, 1, "Flowerbed");
        // Longer than the half second between flights, so the new one has left by now. Earlier
        // ones may still be in the air, which is why the last element is read.
        RunSeconds(0.6f);
        return InFlight().back()->NameText();
    };
    EXPECT_EQ(nameInFlight("FLOWER_DAISY"), "Unknown Flower");
    EXPECT_EQ(nameInFlight("ITEM_TWIG"), "Twig");
    Services().gardenManager.MarkFlowerAsDiscovered("FLOWER_DAISY", "ENTITY");
    EXPECT_EQ(nameInFlight("FLOWER_DAISY"), "Daisy");
    EXPECT_EQ(Flights().TargetContextFor("FLOWER_DAISY"), "Flower");
}

// The letterbox bars sit beside the flights, in the same game.
TEST_F(ItemFlights, OverlappingMomentsKeepTheHudAwayUntilTheLastEnds) {
    LaunchWithSource();
    RunFrames(2);
    auto* bars = engine.Scenes().Find<LetterboxingViewManager>();
    ASSERT_TRUE(bars);
    const auto hudIsUp = [&] { return Services().sceneLoader.IsSceneLoaded("StatusHUD"); };
    ASSERT_TRUE(hudIsUp());

    // An end that had no start changes nothing.
    Services().overworldManager.FogUnlockAnimationFinished.Raise("SECTION");
    RunFrames(3);
    EXPECT_TRUE(hudIsUp());
    // The count has to stay at 0. At -1, the two starts below would bring it only to 1, and the
    // first end would take it to 0 with the other moment still playing.
    EXPECT_EQ(bars->MomentsPlaying(), 0);

    Services().gardenManager.OnFlowerDiscovered.Raise("FLOWER", "ENTITY");
    Services().overworldManager.FogUnlockAnimationStarted.Raise("SECTION");
    RunFrames(3);
    EXPECT_FALSE(hudIsUp());
    EXPECT_TRUE(Services().sceneLoader.IsSceneLoaded(LetterboxingViewManager::SCENE_NAME));

    // One of two moments ends, so the count goes from 2 to 1 and the HUD stays away; the second
    // end brings it back.
    Services().gardenManager.OnFlowerDiscoveredAnimationComplete.Raise("FLOWER", "ENTITY");
    RunFrames(3);
    EXPECT_FALSE(hudIsUp());
    Services().overworldManager.FogUnlockAnimationFinished.Raise("SECTION");
    RunFrames(3);
    EXPECT_TRUE(hudIsUp());
}

}  // namespace
}  // namespace Quillmere
