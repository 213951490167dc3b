/*
 * Checks easing curves, splines and damped following by their numbers alone, with no engine
 * running. Known values pin the shape of chosen curves, while a sweep over the described
 * enumerators takes in a newly added Ease without a change here. The damping cases cut one stretch
 * of time into few and many steps and expect the same place.
 */
#include <boost/mp11/algorithm.hpp>
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"
#include "engine/tween/SmoothDamp.h"
#include "engine/tween/Spline.h"

namespace Quillmere {
namespace {

TEST(Ease, GivesPennersValues) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::OutExpo, 0.2f, 0.75f},        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutElastic, 0.15f, 1.35355f}, {Ease::InOutElastic, 0.25f, 0.01197f},
        {Ease::OutBack, 0.5f, 1.0877f},      {Ease::InOutBack, 0.25f, -0.09968f},
        {Ease::OutBounce, 0.5f, 0.76563f},   {Ease::InBounce, 0.25f, 0.02734f},
    };
    for (const auto& [ease, time, expected] : cases) {
        EXPECT_NEAR(Evaluate(ease, time), expected, 1e-4) << boost::describe::enum_to_string(ease, "");
    }
    // The third argument sets the overshoot: 1 + 6 * (-0.5)^3 + 5 * (-0.5)^2 = 1 - 0.75 + 1.25 =
    // 1.5.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutBack, 0.5f, 5), 1.5f);
}

TEST(Ease, NoCurveJumps) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Ease>>([](auto ease) {
        for (float step = 0; step < 1000; ++step) {
            // The limit has to leave room for steep ends: InCirc climbs sqrt(1 - 0.999^2), about
            // 0.0447, in its last thousandth.
            ASSERT_NEAR(Evaluate(ease.value, step / 1000), Evaluate(ease.value, (step + 1) / 1000), 0.05)
                << ease.name << " at " << step;
        }
    });
}

TEST(Spline, IsWalkedAtAnEvenPaceThroughItsPoints) {
    const Spline arch({0, 0}, std::vector<glm::vec2>{{10, 10}, {20, 0}});
    EXPECT_LT(glm::distance(arch.At(0.5f), {10, 10}), 1e-3);
    EXPECT_GT(arch.At(0.4f).y, arch.At(0.4f).x + 0.5f);

    const Spline uneven({0, 0}, std::vector<glm::vec2>{{20, 0}, {100, 0}});
    // Half of the 100 units is 50, although the middle point lies at 20.
    EXPECT_NEAR(uneven.At(0.5f).x, 50, 1e-3);
    EXPECT_EQ(uneven.At(1.2f), glm::vec2(100, 0));
    EXPECT_EQ(Spline({3, 4}, {}).At(0.5f), glm::vec2(3, 4));
}

TEST(SmoothDamp, TakesTheSamePathAtAnyFrameRateAndNeverPassesTheTarget) {
    const auto after = [](int steps, glm::vec2 velocity) {
        glm::vec2 point{};
        for (int i = 0; i < steps; ++i) point = SmoothDamp(point, {10, 0}, velocity, 0.2f, 0.2f / steps);
        return point.x;
    };
    // From rest, critical damping with a smooth time of 0.2 s covers 1 - 3 * e^-2 = 0.594 of the
    // way in 0.2 s.
    EXPECT_NEAR(after(3, {}), 5.94f, 0.01);
    EXPECT_NEAR(after(24, {}), 5.94f, 0.01);
    EXPECT_EQ(after(24, {5000, 0}), 10);
}

}  // namespace
}  // namespace Quillmere
