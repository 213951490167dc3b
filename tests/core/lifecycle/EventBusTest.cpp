/*
 * Tests that EventBus calls the listeners of one event type in the order they were added, and that
 * RemoveListener needs both the right type and the right subscription.
 */
#include <gmock/gmock.h>

#include "core/lifecycle/EventBus.h"

namespace Quillmere {
namespace {

TEST(EventBusTest, RemoveListenerEndsOnlyAListenerOfItsType) {
    EventBus bus;
    std::vector<std::string> heard;
    Subscription first = bus.AddListener(GlobalEventType::BackgroundTap, [&] { heard.push_back("first"); });
    Subscription second = bus.AddListener(GlobalEventType::BackgroundTap, [&] { heard.push_back("second"); });
    Subscription restart = bus.AddListener(GlobalEventType::RestartGame, [&] { heard.push_back("restart"); });

    // Of another type, or a type nobody listens to: nothing changes.
    bus.RemoveListener(GlobalEventType::RestartGame, first);
    // Nobody listens to UIOpen, and second belongs to BackgroundTap, so it must stay subscribed.
    bus.RemoveListener(GlobalEventType::UIOpen, second);
    // A subscription that was never attached to anything may be passed in and is ignored.
    Subscription none;
    bus.RemoveListener(GlobalEventType::BackgroundTap, none);
    bus.OnEvent(GlobalEventType::BackgroundTap);
    EXPECT_THAT(heard, testing::ElementsAre("first", "second"));

    // With the matching type the listener goes, and its Subscription object reports this through
    // IsActive.
    bus.RemoveListener(GlobalEventType::BackgroundTap, first);
    EXPECT_FALSE(first.IsActive());
    heard.clear();
    bus.OnEvent(GlobalEventType::BackgroundTap);
    bus.OnEvent(GlobalEventType::RestartGame);
    // An event without listeners is allowed and does nothing.
    bus.OnEvent(GlobalEventType::Generic);
    EXPECT_THAT(heard, testing::ElementsAre("second", "restart"));

    // A listener that moved is still the one it was.
    Subscription moved = std::move(second);
    // Removal goes by the listener that the subscription stands for, not by the address of the
    // Subscription object.
    bus.RemoveListener(GlobalEventType::BackgroundTap, moved);
    heard.clear();
    bus.OnEvent(GlobalEventType::BackgroundTap);
    EXPECT_THAT(heard, testing::IsEmpty());
}

}  // namespace
}  // namespace Quillmere
