#pragma once

#include "support/GameTest.h"

namespace Quillmere {

// The game with a small garden's worth of data:
//   FLOWER_DAISY  common; 2 nurtures of 10 s, 3 harvests of nectar, 4 petals
//   BUSH_BERRY    legendary; 1 nurture of 10 s, 2 harvests of an ITEM_BERRY, 1 petal
//   MINE_BRAMBLE  2x2; twice 1 ITEM_SHEARS for 3 nectar
//   TREE_PLUM     five stages of one 10 s nurture; the second pays 2 ITEM_BERRY
// and the bees BEE_GARDENER_02 and BEE_EXPLORER_01, who are not owned yet.
class GardenTest : public GameTest {
protected:
    static constexpr const char* BEATRICE = BeeManager::BEE_GARDENER_01;

    GardenTest();

    GardenManager& Garden() { return Services().gardenManager; }
    BeeManager& Bees() { return Services().beeManager; }
    std::shared_ptr<Flower> Sow(const std::string& flowerID = "FLOWER_DAISY", glm::ivec2 cell = {}) {
        return Services().flowerFactory.Create(flowerID, cell);
    }

    // The garden scene with its real views over a plot of the given rows of ground: "a" a free cell, "c" a
    // closed one, the first row's first cell at `origin`. The bees are made from `beeTemplate`.
    void WriteGardenScene(std::string_view rows, std::string_view origin = "-3 -3",
                          std::string_view beeTemplate = "BeeView");

    // Starts an interaction and puts the bee on it, as the status panel does.
    void StartWork(ProgressableEntity& entity, const std::string& beeID = BEATRICE);
    // That many whole interactions by Beatrice, each waited for and collected.
    void Work(ProgressableEntity& entity, int times = 1);
};

}  // namespace Quillmere
