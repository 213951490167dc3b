/*
 * Checks the clamping, random picking and growing of an 8 by 4 rectangle centred on (10, 1), which
 * spans 6 to 14 across and -1 to 3 upwards.
 */
#include "shell/camera/WorldBounds.h"
#include "support/EngineTest.h"

namespace Quillmere {
namespace {

using WorldBoundsTest = EngineTest;

TEST_F(WorldBoundsTest, KeepsPointsAndObjectsInsideItsRectangle) {
    engine.Components().AddBehaviours<WorldBounds>();
    auto& bounds = *Open("<Node x='10' y='1'><WorldBounds size='8 4'/></Node>").Root().Find<WorldBounds>();

    EXPECT_EQ(bounds.GetClosestInBoundsPoint({0, 9}), glm::vec2(6, 3));
    // The second argument is half the object's size: 6 + 1 = 7 across, while 3 each way cannot fit
    // into a height of 4.
    EXPECT_EQ(bounds.GetClosestInBoundsPoint({0, 9}, {1, 3}), glm::vec2(7, 1)) << "too tall, so centred";
    random.values = {0, 1};
    EXPECT_EQ(bounds.GetRandomPointInBounds(random), glm::vec2(6, 3));

    EXPECT_FALSE(bounds.IsPointInBounds({0, 3}));
    bounds.ExpandToPoint({0, 3});
    EXPECT_TRUE(bounds.IsPointInBounds({0, 3}));
}

}  // namespace
}  // namespace Quillmere
