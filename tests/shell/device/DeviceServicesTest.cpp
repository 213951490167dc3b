/*
 * Runs the managers for analytics, vibration, the safe area and the social kit against fake
 * devices that record what reaches them. Analytics hold events back until a start-up check has
 * passed, so those tests turn on whether a frame has run since Initialize. The other tests change
 * a setting or the device and look at the result.
 */
#include "shell/device/AnalyticsManager.h"
#include "shell/device/DeviceManager.h"
#include "shell/device/FacebookManager.h"
#include "shell/device/HapticFeedbackManager.h"
#include "support/ShellTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DeviceServicesTest : public ShellTest {
protected:
    // Goes through the log, where analytics pick crashes up, and then takes the entry out again.
    void Crash(const std::string& message) {
        log.Exception(std::make_exception_ptr(Error(message)));
        TakeLogged(LogType::Exception);
    }

    AnalyticsManager analytics{device.telemetry, engine.Routines(), log};
    DeviceManager devices{engine.GetScreen(), device.system};
};

TEST_F(DeviceServicesTest, AnalyticsWaitForTheCheckAndKeepTheirOrder) {
    analytics.Initialize();
    AnalyticsExtensions::LogEventHCSink(analytics, 25, "HurryPlant", {{"Seed", "ROSE"}});
    analytics.LogEvent("Empty", {});
    Crash("early");
    EXPECT_THAT(device.telemetry.events, IsEmpty());

    // The check finishes within this frame. Events from before it are sent in their old order,
    // while the early crash is not sent at all.
    RunFrames(1);
    analytics.LogEvent("Bare");
    Crash("late");
    EXPECT_THAT(TakeLogged(LogType::Info),
                ElementsAre("Logging analytic event: HCSink (Amount=25,Purpose=HurryPlant,Seed=ROSE)",
                            "Logging analytic event: Empty ()", "Logging analytic event: Bare"));
    EXPECT_EQ(device.telemetry.events.at(0).parameters.size(), 3u);
    EXPECT_THAT(device.telemetry.crashes, ElementsAre("late"));
}

TEST_F(DeviceServicesTest, AnalyticsSendNothingAfterAFailedCheck) {
    device.telemetry.problem = "no room";
    analytics.Initialize();
    // After a failed check both the waiting event and the later one are dropped, and the problem
    // is logged once.
    analytics.LogEvent("Before");
    RunFrames(1);
    analytics.LogEvent("After");
    EXPECT_THAT(TakeLogged(LogType::Error), ElementsAre(testing::HasSubstr("no room")));
    EXPECT_THAT(device.telemetry.events, IsEmpty());
}

TEST_F(DeviceServicesTest, HapticsNeedTheSettingAndTheDevice) {
    const HapticFeedbackSounds sounds{.ButtonTwoHaptic = {{0.2f, 1, 1}}};
    HapticFeedbackManager haptics(device.vibrator, sounds);
    // Only the last pair has both the setting and the device, so one pattern is played.
    for (const auto& [enabled, supported] : {std::pair(false, true), {true, false}, {true, true}}) {
        haptics.Setup({enabled});
        device.vibrator.supported = supported;
        haptics.PlayButtonHaptics(2);
    }
    EXPECT_EQ(device.vibrator.stops, 1);
    // Only button two was given a pattern, so this adds nothing to the list.
    haptics.PlayButtonHaptics(5);
    ASSERT_EQ(device.vibrator.played.size(), 1u);
    EXPECT_EQ(device.vibrator.played[0].at(0).amplitude, 0.2f);
}

TEST_F(DeviceServicesTest, TheSafeAreaHoldsThroughAResize) {
    // Bound before the layout opens, so that the CanvasResizer in it can find the manager.
    engine.ApplicationScope().Bind(devices);
    engine.SetScreen({{1920, 1080}, {.left = 240}});
    Open("<Canvas><Node id='safe' anchor='fill'><CanvasResizer/></Node></Canvas>");
    EXPECT_EQ(NodeNamed("safe").WorldRect(), (Rect{{240, 0}, {1920, 1080}}));
    // The new size comes without an inset, and the old one is kept as a share of the width: 240 of
    // 1920 is an eighth, and an eighth of 960 is 120.
    engine.SetScreen({{960, 540}});
    EXPECT_EQ(NodeNamed("safe").WorldRect(), (Rect{{120, 0}, {960, 540}}));
}

TEST_F(DeviceServicesTest, TheSocialKitHearsOneActivationStartedOrNot) {
    FacebookManager(device.social).Initialize();
    EXPECT_TRUE(device.social.initialized);
    // The kit is already initialized this time, and the second manager still reports one
    // activation, which makes two.
    FacebookManager(device.social).Initialize();
    EXPECT_EQ(device.social.activations, 2);
}

}  // namespace
}  // namespace Quillmere
