/*
 * Checks the cells a footprint covers and those bordering it, given relative to its origin.
 */
#include "garden/grid/Footprint.h"
#include "support/Throws.h"

namespace Quillmere {
namespace {

using Cells = std::vector<glm::ivec2>;

TEST(Footprint, KnowsWhatItCoversAndWhatItTouches) {
    EXPECT_EQ(Footprint().RelativeAdjacentTiles(), (Cells{{1, 0}, {0, 1}, {0, -1}, {-1, 0}}));
    // Three cells along each of four sides; corners don't count.
    EXPECT_EQ(Footprint(FootprintType::Footprint3x3).RelativeAdjacentTiles().size(), 12u);
    EXPECT_EQ(Footprint(FootprintType::FootprintL2x2Right).RelativeBaseTiles(),
              (Cells{{0, -1}, {-1, 0}, {0, 0}}));

    const Footprint arch(FootprintType::FootprintArch1x3);
    EXPECT_EQ(arch.RelativeBaseTiles(), (Cells{{-1, 0}, {1, 0}}));
    // The gap under the arch touches both legs but is listed once.
    EXPECT_EQ(std::ranges::count(arch.RelativeAdjacentTiles(), glm::ivec2(0, 0)), 1);

    EXPECT_THAT([] { return Footprint(FootprintType{15}); }, ThrowsWith("no footprint 15"));
}

}  // namespace
}  // namespace Quillmere
