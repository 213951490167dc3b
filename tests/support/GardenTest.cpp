/*
 * Adds plants, a mine, a tree and two more bees to the small game, and can replace its empty
 * garden with a scene of real views. The base constructor has already cleared the tables, so these
 * records join its own. StartWork and Work then play through interactions on an entity: begin,
 * assign a bee, let the timer run out and collect.
 */
#include "support/GardenTest.h"

namespace Quillmere {

GardenTest::GardenTest() {
    AddData("ItemData", R"({"ID": "ITEM_PETAL"}, {"ID": "ITEM_SHEARS"}, {"ID": "ITEM_BERRY", "Name": "Berry"},
                           {"ID": "ITEM_FLOWER_UNCOMMONa"})");
    AddData("ItemBundleData", R"({"ID": "BUNDLE_HC"})");
    // By these records a daisy pays 2 nectar at each of 3 harvests, 6 in all, while the bush names
    // an item to pay instead of nectar.
    AddData("FlowerData", R"(
        {"ID": "FLOWER_DAISY", "Name": "Daisy", "Plural": "Daisies", "Rarity": "COMMON", "Group": "FLOWER",
         "NurtureSteps": 2, "NurtureCooldown": 10, "NectarPerHarvest": 2, "NumHarvests": 3, "PetalsDropped": 4},
        {"ID": "BUSH_BERRY", "Name": "Berry Bush", "Rarity": "LEGENDARY", "Group": "BUSH", "NurtureSteps": 1,
         "NurtureCooldown": 10, "ItemPerHarvest": "ITEM_BERRY", "NumHarvests": 2, "PetalsDropped": 1})");
    // Costs and rewards are written as ID:amount. Two harvests use up 2 shears and pay 6 nectar.
    AddData("MineData", R"({"ID": "MINE_BRAMBLE", "Name": "Bramble", "NumHarvests": 2, "Footprint": 1,
                            "HarvestCost": ["ITEM_SHEARS:1"], "HarvestReward": ["ITEM_NECTAR:3"]})");
    // Only stage 2 is given a number of fruit. The five stages have one nurture of 10 s each, 50 s
    // in all.
    AddData("TreeData", R"({"ID": "TREE_PLUM", "FruitReward": "ITEM_BERRY", "Stage2NumFruit": 2,
        "Stage1Nurtures": 1, "Stage2Nurtures": 1, "Stage3Nurtures": 1, "Stage4Nurtures": 1, "Stage5Nurtures": 1,
        "Stage1Cooldown": 10, "Stage2Cooldown": 10, "Stage3Cooldown": 10, "Stage4Cooldown": 10,
        "Stage5Cooldown": 10})");
    AddBee("BEE_GARDENER_02", "Marie", BeeData::JOB_ID_GARDENER);
    AddBee("BEE_EXPLORER_01", "Vivian", BeeData::JOB_ID_EXPLORER);
}

void GardenTest::WriteGardenScene(std::string_view rows, std::string_view origin,
                                  std::string_view beeTemplate) {
    // The HUD over the garden asks the hive whether its research calls.
    AddData("RecipeGroupData", R"({"ID": "RECIPEGROUP_RESEARCH", "RecipeList": []})");
    // Takes the place of the empty garden scene, so call it before Launch. The placeholders are
    // filled in order: the bee template, the ground's origin, the rows, then the same origin again
    // for the entity layer, which keeps both layers aligned. Attributes that start with # refer to
    // the ids in this text, so an id and its references must change together. The entity layer's
    // map is a single "." that matches no tile key declared there; the Grass tile is declared but
    // not placed.
    WriteScene("GardenScene", fmt::format(R"(
        <Node id="Assistant">
          <GardenSceneAssistant cameraBounds="#Bounds" gridView="#GroundGrid" gridEntityViewLayer="#EntityGrid"/>
          <GardenSceneInstaller flowerView="FlowerView" mineView="MineView" treeView="TreeView" beeView="{}"
              entityActionMarker="EntityActionMarker" inWorldProgressLabel="InWorldProgressLabel"
              plantTimerText="PlantTimerText" lightRay="LightRay" gridEntityRoot="#Entities"
              beeEntityRoot="#Bees" effectsRoot="#Effects" gridView="#GroundGrid" gardenView="#Garden"
              gridRenderer="#GridLines" gardenSceneAssistant="#Assistant" inWorldHiveView="#Hive"
              beeViewManager="#BeeViews"/>
        </Node>
        <Node id="Bounds"><WorldBounds size="20 11"/></Node>
        <TileLayer id="GroundLayer" shape="diamond" origin="{}" enabled="false">
          <tile key="a" name="Free" sprite="Garden/CellFree"/>
          <tile key="c" name="Closed" sprite="Garden/CellTaken"/>
          <tile key="t" name="Taken" sprite="Garden/CellTaken"/>
          <tile key="h" name="Chosen" sprite="Garden/CellChosen"/>
          {}
        </TileLayer>
        <Node id="GroundGrid"><GridView tileLayer="#GroundLayer" showLayer="false" accessibleTile="Free"
            inaccessibleTile="Closed" occupiedTile="Taken" highlightedTile="Chosen" gardenView="#Garden"/></Node>
        <TileLayer id="EntityLayer" shape="diamond" origin="{}">
          <tile key="g" name="Grass" template="MineCreator" properties="mineID=MINE_BRAMBLE"/>
          .
        </TileLayer>
        <Node id="EntityGrid"><GridView tileLayer="#EntityLayer"/></Node>
        <Node id="GridLines" active="false"><GridRenderer/></Node>
        <Node id="Garden"><GardenView/></Node>
        <Node id="BeeViews"><BeeViewManager/></Node>
        <SpriteRenderer id="Hive" sprite="Garden/Stone" x="-2"><InWorldHiveView picture="#Hive"/></SpriteRenderer>
        <Node id="Entities"/><Node id="Bees"/><Node id="Effects"/>)",
                                          beeTemplate, origin, rows, origin));
}

void GardenTest::StartWork(ProgressableEntity& entity, const std::string& beeID) {
    entity.Interact();
    // The timer shows whether Interact started anything. Throwing here stops the test with the
    // entity's name, before a bee is assigned to work that does not exist.
    if (!entity.Timer()) throw Error("No work could start on {}.", entity.ItemID());
    Bees().AssignTask(beeID, entity.EntityID());
    // Comes after AssignTask, when the bee is already on the entity.
    entity.UpdateLastBeeInteractionID();
}

void GardenTest::Work(ProgressableEntity& entity, int times) {
    // A count of zero or less does nothing.
    for (; times > 0; --times) {
        StartWork(entity);
        // The duration is read after the bee is assigned and rounded up to a whole TimeSpan tick,
        // because rounding down could leave the timer just short of its end. For a duration of 10
        // s the clock moves 10 s, plus the one frame that Skip runs.
        Skip(std::chrono::ceil<TimeSpan>(std::chrono::duration<double>(entity.Timer()->Duration())));
        // Collected before the next round, so each interaction starts from a finished one.
        entity.CollectRewards();
    }
}

}  // namespace Quillmere
