/*
 * Checks the geometry of an edge arrow against a 200 by 100 rectangle centred on (100, 50). A
 * table pairs targets outside, inside and at the centre with the expected place and unit
 * direction. Separate checks cover points on the edges and a rectangle without area.
 */
#include "support/Throws.h"
#include "world/indicators/OffScreenIndicatorSolver.h"

namespace Quillmere {
namespace {

TEST(OffScreenIndicatorSolver, PinsTheArrowWhereTheRayFromTheCentreLeavesTheBounds) {
    const OffScreenIndicatorSolver solver;
    const Rect bounds{{0, 0}, {200, 100}};
    struct Case {
        glm::vec2 target;
        glm::vec2 position;
        glm::vec2 direction;
    };
    // The target (500, 150) lies (400, 100) from the centre. That ray meets the right edge at
    // 100/400 = 0.25 of its length and the top only at 0.5, so the smaller scale wins and y is 50
    // + 25 = 75.
    const glm::vec2 towardCorner = glm::normalize(glm::vec2(100, 25));
    for (const auto& [target, position, direction] : std::vector<Case>{
             {{300, 50}, {200, 50}, {1, 0}},         // straight out to the right
             {{100, 500}, {100, 100}, {0, 1}},       // straight up
             {{500, 150}, {200, 75}, towardCorner},  // both clamps: the right edge comes first
             {{150, 450}, {106.25f, 100}, glm::normalize(glm::vec2(6.25f, 50))},  // only the top
             {{100, 50}, {100, 50}, {0, 1}},                                      // the centre points up
             {{40, 20}, {40, 20}, glm::normalize(glm::vec2(-60, -30))},           // inside keeps its place
         }) {
        const auto [placed, facing] = solver.CalculateIndicator(target, bounds);
        EXPECT_NEAR(placed.x, position.x, 1e-3) << target.x << ", " << target.y;
        EXPECT_NEAR(placed.y, position.y, 1e-3) << target.x << ", " << target.y;
        EXPECT_NEAR(facing.x, direction.x, 1e-3) << target.x << ", " << target.y;
        EXPECT_NEAR(facing.y, direction.y, 1e-3) << target.x << ", " << target.y;
    }
    EXPECT_TRUE(solver.IsPointOnScreen({40, 20}, bounds));
    // The minimum edges count as on screen and the maximum edges do not, so x = 200 is already
    // outside.
    EXPECT_TRUE(solver.IsPointOnScreen({0, 0}, bounds));
    EXPECT_FALSE(solver.IsPointOnScreen({200, 50}, bounds));
    EXPECT_FALSE(solver.IsPointOnScreen({50, 100}, bounds));
    EXPECT_THAT([&] { solver.CalculateIndicator({1, 1}, Rect{{0, 0}, {0, 100}}); },
                ThrowsWith<ArgumentError>("The given bounds must have width and height greater than zero!"));
}

}  // namespace
}  // namespace Quillmere
