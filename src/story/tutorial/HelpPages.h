/*
 * Holds the wording and picture names of the tutorial's help dialogs as compile-time constants.
 * MainTutorialSteps hands a page to StepWriter::Help, which puts the title and body into the step
 * and turns the picture name into a sprite path. The constants are inline, so sources that include
 * the header share the same objects.
 */
#pragma once

namespace Quillmere {

// What a tutorial step's more-info dialog shows. Several steps may share one.
struct HelpPage {
    // These pointers own nothing. The pages below point at string literals, which last as long as
    // the program; text built at run time would need an owner elsewhere.
    const char* title;
    const char* picture;  // its name under Sprites/TutorialHowTos, or null
    const char* body;
};

namespace HelpPages {

// Differs from NURTURING in its title and in saying "the Seedling" for "a Seedling", so a change
// to the rest of the wording belongs in both.
inline constexpr HelpPage FIRST_NURTURE{"Nurturing Seedlings", "HowToNurtureSeedling",
                                        "Tap on the Seedling and press the Nurture button.\n\n"
                                        "Nurturing takes time! This varies from Flower to Flower.\n\n"
                                        "Finally tap on a Nurtured Seedling to grow it to the next level!"};
inline constexpr HelpPage FIRST_REWARD{"Completing Nurture Step", "HowToCompleteNurture",
                                       "Tap on a Nurtured Seedling to grow it to the next level!"};
// Serves three steps of the main tutorial, which ask for 1, 4 and 2 nurtures, so the text gives no
// count.
inline constexpr HelpPage NURTURING{"Completing Nurture Step", "HowToNurtureSeedling",
                                    "Tap on a Seedling and press the Nurture button.\n\n"
                                    "Nurturing takes time! This varies from Flower to Flower.\n\n"
                                    "Finally tap on a Nurtured Seedling to grow it to the next level!"};
inline constexpr HelpPage SECOND_REWARD{"Completing Nurture Step", "HowToCompleteNurture",
                                        "Tap on the Nurtured Seedling and it will bloom into a new Flower!"};
// Used again for the step that asks for 4 more harvests, so it has to read well beyond the first
// one.
inline constexpr HelpPage FIRST_HARVEST{
    "Collecting Nectar", "HowToHarvestFlower",
    "Flowers produce Nectar, an essential item for Bees.\n\n"
    "Tap on a Flower, and press ‘Collect’. This costs Energy, and requires a non-occupied Bee."};
inline constexpr HelpPage HARVEST_REWARD{
    "Collecting Nectar", "HowToCollectHarvest",
    "Flowers produce Nectar, an essential item for Bees.\n\n"
    "Tap on a Flower to collect Nectar once a Bee has finished harvesting it."};
inline constexpr HelpPage HARVESTING{"Collecting Nectar", "HowToHarvestFlower",
                                     "Flowers produce Nectar, an essential item for Bees.\n\n"
                                     "Tap on a Flower, and press ‘Collect’. This costs Energy."};
// Shared by the steps that plant 2 and 3 seedlings, hence no number here either.
inline constexpr HelpPage PLANTING{
    "Planting Seedlings", "HowToPlantSeedling",
    "The Flower Placement Menu displays how many Seedlings you have available to plant.\n\n"
    "Open the menu, and then drag out a Seedling to a clear spot in your garden. The position will light up "
    "blue if you can place the Seedling there."};
// HelpArrows.cpp has a constant of the same name in its unnamed namespace. MainTutorialSteps opens
// both outer namespaces, so moving that one into a header would make this name ambiguous there.
inline constexpr HelpPage HIVE_BUTTON{"Visiting Hive", "HowToGoToHive", "Tap on the Hive button"};
// Has no picture, so StepWriter::Help leaves the step's image path alone.
inline constexpr HelpPage GARDEN_BUTTON{"Visiting the Garden", nullptr,
                                        "Tap the Garden button in the bottom-left of the screen."};
inline constexpr HelpPage NECTAR{"Collect Nectar", "HowToHarvestFlower",
                                 "In the Garden, Tap on a Flower, and press ‘Collect’. This costs Energy, "
                                 "and requires a non-occupied Bee."};
inline constexpr HelpPage REPAIRING{
    "Hive Research", "HowToResearch",
    "Go to the Hive, and tap on the Research Computer.\n\n"
    "If you have the right items, you can fix the Hive, and unlock new game features!"};
inline constexpr HelpPage BUNDLES{
    "Collecting Item Bundles", "HowToItemBundles",
    "Item Bundles appear in the left panel. Tap on them to add the contents to the Merge Table.\n\n"
    "The Hive also collects Honey and Seeds, which you can collect by tapping on the Collectors."};
// The 3 is typed by hand, while ItemsMerged tests MergeTableGrid::MIN_MERGE_TILE_COUNT. If that
// constant changes, this text has to follow.
inline constexpr HelpPage MERGING{"Merging Items", "HowToMergeItems",
                                  "When there are 2 or more Items of the same type touching, drag a 3rd on "
                                  "top of them to merge them into a better Item.\n\n"
                                  "Merge 3 of a kind for 1 Item. But merge 5 of a kind for 2 Items!\n\n"
                                  "Tap on fully-merged Items to collect them."};
inline constexpr HelpPage FOG_RESEARCH{
    "Clearing Fog", "HowToResearch",
    "Go to the Hive, and tap on the Research computer.\n\n"
    "If you have the right items, you can clear a section of fog, and unlock new game features!"};
inline constexpr HelpPage MAP_BUTTON{
    "Visiting the Map", "HowToGoToOverworld",
    "Tap on the Compass Button near the bottom-left to go to the Island Map."};
inline constexpr HelpPage EXPEDITIONS{
    "Sending Bees On Expeditions", "HowToExpedition",
    "Tap on the Compass Button near the bottom-left to go to the Map.\n\n"
    "Tap on the Expedition. If it is green you have the Items and Bees to be able to complete it.\n\n"
    "Select the Bee(s) to go on the Expedition, and when you are happy press “Send Out”."};
// The Shears come from the reward of the main tutorial's expedition step.
inline constexpr HelpPage OVERGROWTH{"Clearing Overgrowth", "HowToClearMine",
                                     "To clear Overgrowth, you need a Shears item. \n\n"
                                     "Tap on any Overgrowth touching your garden, and tap the Clear button."};

}  // namespace HelpPages
}  // namespace Quillmere
