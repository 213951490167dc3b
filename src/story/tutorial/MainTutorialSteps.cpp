/*
 * Builds the main tutorial as a list of steps, each written as a chain of clauses on a temporary
 * StepWriter. A step joins its texts to a goal from TutorialGoals, a page from HelpPages and, for
 * some, an arrow rule from HelpArrows. Goals and rules are bound here but run later: Tutorial
 * calls a goal when its step begins, and the goal then listens for game events and moves the
 * tutorial on. The services are bound by reference, so they must outlive the steps.
 */
#include "story/tutorial/MainTutorialSteps.h"

#include "core/items/CurrencyType.h"
#include "story/tutorial/HelpArrows.h"
#include "story/tutorial/HelpPages.h"
#include "story/tutorial/TutorialGoals.h"
#include "story/tutorial/TutorialManager.h"

namespace Quillmere {
namespace {

// Merge Items Again pays this in two entries, 2 and 1, which makes 3 in all. The planting step
// that follows soon after asks for 3 seedlings, so the two numbers belong together.
constexpr const char* GIFT_SEED_ID = "FLOWER_003";
// Paid when the expedition step ends, two steps before the one that has the player clear
// overgrowth with Shears.
constexpr const char* SHEARS_ID = "ITEM_035";
constexpr const char* NECTAR_ICON = "Assets/Sprites/Items/ITEM_NECTAR.png";
// The step's text and its target both use this, and TutorialGoals tests the same TutorialManager
// constant to see whether the repair is covered. A plain number in one place would let the wording
// and the goal drift apart.
constexpr int REPAIR_NECTAR = TutorialManager::HIVE_UPGRADE_NECTAR_TARGET;
constexpr int FOG_NECTAR = TutorialManager::FOG_RESEARCH_NECTAR_TARGET;

// Fills in one step, clause by clause.
class StepWriter {
public:
    // Title and body are taken by value and moved in, so literals, constants and formatted strings
    // all work. The other fields of the step keep their defaults until a clause sets them.
    StepWriter(const TutorialServices& game, std::string title, std::string body)
        : _game(game), _step{.TitleText = std::move(title), .BodyText = std::move(body)} {}

    // Binds the services as the goal's first argument and leaves the Tutorial to be passed when
    // the step begins. With a target of 0 the step counts as complete from the start, but nothing
    // moves on by itself: the goal has to call ProcessStepComplete, as InHive does once a hive
    // scene is there.
    StepWriter& Until(TutorialGoals::Goal* goal, int target = 0) {
        // The std::cref matters: bind_front would otherwise store a copy of the services.
        _step.Initialise = std::bind_front(goal, std::cref(_game));
        _step.ProgressTarget = target;
        return *this;
    }
    StepWriter& CounterIcon(const char* address) {
        _step.TutorialProgressImage = address;
        return *this;
    }
    // Without the idle time, the page opens only when it is asked for.
    StepWriter& Help(const HelpPage& page, float opensAfterIdleSeconds = -1) {
        _step.MoreInfoTitleText = page.title;
        _step.MoreInfoBodyText = page.body;
        // A null picture must not reach the format call.
        if (page.picture)
            _step.MoreInfoImagePath = fmt::format("Assets/Sprites/TutorialHowTos/{}.png", page.picture);
        _step.AutoMoreInfoPopupDelay = opensAfterIdleSeconds;
        return *this;
    }
    // The rule is bound, not asked, so it answers from the scenes and items of the moment it is
    // called. A target worked out here would be fixed before the tutorial had even begun.
    StepWriter& Arrow(HelpArrows::Rule* rule, float showsAfterSeconds) {
        _step.GetHelpArrowTarget = std::bind_front(rule, std::cref(_game));
        _step.ShowHelpArrowDelay = showsAfterSeconds;
        return *this;
    }
    // Tutorial::ProcessStepComplete adds this to the inventory after the step's listeners have
    // gone and before the next goal runs. The 10 Nectar of the first step therefore counts towards
    // neither it nor the one after.
    StepWriter& Pays(ItemCollection reward) {
        _step.CompletionReward = std::move(reward);
        return *this;
    }

    // Lets a chain stand directly in the vector's initialiser list. The clauses return a reference
    // to a temporary writer, so the step is copied out before that temporary ends with the full
    // expression.
    operator TutorialStep() const { return _step; }

private:
    const TutorialServices& _game;
    TutorialStep _step;
};

}  // namespace

// The order matters beyond saves, since several steps rely on what an earlier one left behind,
// such as seeds, Shears or a repaired hive.
std::vector<TutorialStep> MainTutorialSteps(const TutorialServices& game) {
    using namespace HelpArrows;
    using namespace HelpPages;
    using namespace TutorialGoals;
    // Captures the services by reference and is used only within this call. The writers pass that
    // reference on into the steps.
    const auto step = [&game](std::string title, std::string body) {
        return StepWriter(game, std::move(title), std::move(body));
    };

    // Steps that are already met pass at once, so one event can carry the player over several. Say
    // Visit Hive ends with a hive scene loaded and the repair nectar already in hand: Back to the
    // Garden and Collect Nectar both find the repair covered and complete, Back to the Hive finds
    // the scene loaded and completes too, and the player lands on Fix The Hive. A new step in
    // between has to cope with being begun and finished inside the same call.
    return {
        // The first flower
        step(TutorialManager::TUTORIAL_STEP_START_NURTURE,
             "<b>Tap</b> the <b>Seedling</b> and Nurture it to help it grow.")
            .Until(NurturesStarted, 1)
            .Help(FIRST_NURTURE, 7)
            .Pays({{CurrencyType::Nectar, 10}}),
        step("Collect Reward",
             "Once Beatrice is finished, <b>tap</b> the <b>Seedling</b> to collect your reward.")
            .Until(ExperienceChanged, 1)
            .Help(FIRST_REWARD, 7),
        step(TutorialManager::TUTORIAL_STEP_START_NURTURE,
             "<b>Nurture</b> your <b>Seedling</b> one more time to see what Flower blooms!")
            .Until(NurturesStarted, 1)
            .Help(NURTURING, 10),
        step("Collect Reward",
             "Once again, <b>tap</b> the <b>Seedling</b> to collect your reward when Beatrice is finished.")
            .Until(ExperienceGained, 1)
            .Help(SECOND_REWARD, 10),
        step(TutorialManager::TUTORIAL_STEP_START_HARVEST,
             "<b>Tap</b> the <b>Flower</b> and <b>Collect</b> Nectar for the Hive.")
            .Until(HarvestsStarted, 1)
            .Help(FIRST_HARVEST, 7),
        step("Collect Reward", "<b>Tap</b> the <b>Flower</b> to get the Collected Nectar.")
            .Until(NectarCollected, 1)
            .Help(HARVEST_REWARD, 10),
        step(TutorialManager::TUTORIAL_STEP_START_HARVEST,
             "<b>Collect Nectar</b> from the Flower 3 more times.")
            .Until(NectarCollected, 3)
            .Help(HARVESTING, 15),

        // A garden of three
        step(TutorialManager::TUTORIAL_STEP_PLANT_SEEDLINGS,
             "<b>Open</b> the <b>Flower Menu</b> by tapping the bottom-right button. <b>Drag Seedlings</b> "
             "into empty garden squares.")
            .Until(SeedlingsPlanted, 2)
            .Help(PLANTING, 5.5f)
            .Arrow(ToPalette, 1.75f)
            .Pays({{CurrencyType::XP, 5}}),
        step("Nurture Seedlings",
             "<b>Nurture</b> your new Seedlings 4 times to get new Flowers. You can use both Bees!")
            .Until(NurturesStarted, 4)
            .Help(NURTURING, 15),
        step("Collect More Nectar", "Use your Bees to Collect Nectar 4 more times.")
            .Until(HarvestsStartedForLevelFour, 4)
            .Help(FIRST_HARVEST, 15),

        // Repairing the hive
        step("Visit Hive", "<b>Tap</b> on <b>Hive button</b> in the bottom left of the screen.")
            .Until(InHive)
            .Help(HIVE_BUTTON, 5)
            .Arrow(ToHive, 1.5f),
        step("Back to the Garden", "Great! Let's go back to the Garden to collect more Nectar for the Hive")
            .Until(InGardenUnlessRepairIsCovered)
            .Help(GARDEN_BUTTON)
            .Arrow(ToGarden, 3),
        step("Collect Nectar",
             fmt::format("Collect <b>{0} Nectar</b> from Flowers to be able to fix the Hive.", REPAIR_NECTAR))
            .Until(NectarHeldForRepair, REPAIR_NECTAR)
            .CounterIcon(NECTAR_ICON)
            .Help(NECTAR)
            .Arrow(ToRepairNectar, 1.5f),
        step("Back to the Hive", "Perfect! Go back to the Hive to repair it.")
            .Until(InHive)
            .Help(HIVE_BUTTON, 10)
            .Arrow(ToHive, 3),
        step("Fix The Hive",
             "In the Hive, <b>tap</b> the <b>Research Computer</b>, and Research 'Upgrade Hive'.")
            .Until(HiveRepaired)
            .Help(REPAIRING, 10)
            .Arrow(ToHive, 6),

        // The merge table
        step("Collect Merge Items",
             "<b>Collect Items</b> from the <b>Honey and Seed Collectors</b>. The pipes on the Hive wall.")
            .Until(BothCollectorsTapped, 2)
            .Help(BUNDLES, 15),
        step("Merge Items",
             "On the <b>Merge Table</b>, <b>drag</b> items onto 2 like items to match 3 and <b>merge</b> "
             "them.")
            .Until(ItemsMerged, 1)
            .Help(MERGING, 10),
        step("Merge Items Again",
             "Great! <b>Merge</b> 3 like items once more (again by dragging an item onto 2 like items).")
            .Until(ItemsMerged, 1)
            .Help(MERGING, 10)
            .Pays({{GIFT_SEED_ID, 2}, {GIFT_SEED_ID, 1}}),

        // Nectar for the fog machine
        step("Go back to the Garden",
             "Nice! Let's go <b>back to the Garden</b> and plant some new Seedlings.")
            .Until(InGarden)
            .Help(GARDEN_BUTTON)
            .Arrow(ToGarden, 3),
        step(TutorialManager::TUTORIAL_STEP_PLANT_SEEDLINGS,
             "<b>Open</b> the <b>Flower</b> menu in the bottom-right and plant 3 more Seedlings by dragging "
             "them in to empty squares.")
            .Until(SeedlingsPlanted, 3)
            .Help(PLANTING, 6)
            .Arrow(ToPalette, 1.5f)
            .Pays({{CurrencyType::XP, 5}}),
        step("Nurture Seedlings", "Great! Start to <b>Nurture</b> 2 of your new Seedlings.")
            .Until(NurturesStartedForLevelFive, 2)
            .Help(NURTURING, 10)
            .Arrow(ToGarden, 0),
        step(
            "Collect Nectar",
            fmt::format(
                "<b>Collect {0} Nectar</b> from your new Flowers to be able to build a Fog Clearing Machine.",
                FOG_NECTAR))
            .Until(NectarHeld, FOG_NECTAR)
            .CounterIcon(NECTAR_ICON)
            .Help(NECTAR)
            .Arrow(ToFogNectar, 1),
        step("Back to the Hive", "Excellent! Go back to the Hive to research the Fog.")
            .Until(InHive)
            .Help(HIVE_BUTTON, 10)
            .Arrow(ToHive, 3),
        step("Research Fog",
             "In the Hive, <b>tap</b> the <b>Research Computer</b>, and Research 'Fog Clearing Machine'.")
            .Until(FogMachineBuilt)
            .Help(FOG_RESEARCH, 15)
            .Arrow(ToHive, 6),

        // Beyond the garden
        step("View the Map",
             "Let's explore the island! <b>Tap</b> on the <b>Compass button</b> near the bottom-left of the "
             "screen.")
            .Until(OnMap)
            .Help(MAP_BUTTON, 5)
            .Arrow(ToMap, 1),
        step("Send Out a Bee",
             "<b>Tap</b> on the <b>Expedition map pin</b>, and <b>send Vivian</b> to clear the Fog from "
             "around the Hive so we can explore further.")
            .Until(ExpeditionStarted)
            .Help(EXPEDITIONS, 7)
            .Arrow(ToMap, 1)
            .Pays({{SHEARS_ID, 1}}),
        step("Go back to the Garden", "Let's go back to the Garden while we wait for Vivian to return.")
            .Until(InGarden)
            .Help(GARDEN_BUTTON)
            .Arrow(ToGarden, 3),
        step("Clear Overgrowth",
             "<b>Tap</b> on <b>Overgrowth</b> and use Shears to get more room to plant our garden.")
            .Until(OvergrowthCleared, 1)
            .Help(OVERGROWTH, 30)
            .Arrow(ToGarden, 3),
    };
}

}  // namespace Quillmere
