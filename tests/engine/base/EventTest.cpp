/*
 * Checks events, owners and guards at the moments when something they use goes away: a listener
 * that unsubscribes or destroys the event while it runs, an owner that dies with callbacks still
 * out, an issuer renewed before its guard ends. Listeners write to strings and counters, so the
 * order and number of calls can be compared.
 */
#include <gtest/gtest.h>

#include "engine/base/Event.h"
#include "engine/base/Guard.h"
#include "engine/base/Handle.h"

namespace Quillmere {
namespace {

TEST(Event, ListenersRunInOrderAndRaisesNest) {
    Event<int> event;
    std::string heard;
    auto first = event.Subscribe([&](int depth) {
        heard += fmt::format("a{} ", depth);
        // The nested raise runs to its end, a1 then b1, before the outer one goes on to b0.
        if (depth == 0) event.Raise(1);
    });
    auto second = event.Subscribe([&](int depth) { heard += fmt::format("b{} ", depth); });

    event.Raise(0);
    EXPECT_EQ(heard, "a0 a1 b1 b0 ");
}

TEST(Event, ChangesDuringARaiseAddLaterAndRemoveAtOnce) {
    Event<> event;
    std::string heard;
    Subscription changer, removed, added;
    // Forty characters are too long for the usual in-place string storage, so reading name after
    // changer.Reset() shows whether the running listener is kept until it returns.
    changer = event.Subscribe([&, name = std::string(40, 'c')] {
        added = event.Subscribe([&] { heard += 'a'; });
        removed.Reset();
        changer.Reset();
        heard += name.front();
    });
    removed = event.Subscribe([&] { heard += 'r'; });

    event.Raise();
    EXPECT_EQ(heard, "c");
    // The changer is gone by now, so the listener it added runs alone and no further one is added.
    event.Raise();
    EXPECT_EQ(heard, "ca");
}

TEST(Event, AListenerMayDestroyTheEventAndTheTextItWasGiven) {
    auto event = std::make_unique<Event<std::string>>();
    auto id = std::make_unique<std::string>(40, 'x');
    std::string heard;
    auto destroyer = event->Subscribe([&](const std::string& given) {
        // The event and the string passed to Raise are both gone before given is read, so given
        // has to refer to text that outlives them.
        event.reset();
        id.reset();
        heard = given;
    });
    // A listener may take fewer arguments than the event carries.
    auto late = event->Subscribe([] { FAIL() << "heard a destroyed event"; });

    event->Raise(*id);
    EXPECT_EQ(heard, std::string(40, 'x'));
    EXPECT_FALSE(destroyer.IsActive());
}

TEST(Owner, TakesItsHandlesListenersAndCallbacksWithIt) {
    struct Counter : Owner {
        // Points outside the object, so the count can be read after the counter is destroyed.
        int* count = nullptr;
        void Count() { ++*count; }
    };
    int count = 0;
    Event<int> event;
    auto counter = std::make_unique<Counter>();
    counter->count = &count;
    counter->Listen(event, &Counter::Count);
    const std::function<void()> callback = counter->Bind(&Counter::Count);
    const Handle<Counter> handle = counter.get();

    event.Raise(7);
    callback();
    EXPECT_EQ(count, 2);

    counter.reset();
    event.Raise(7);
    callback();
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Count(), InvalidOperationError);
}

TEST(Guard, GivesBackOnceAndNeverToARenewedIssuer) {
    Log log;
    Lifetime issuer;
    int givenBack = 0;
    {
        Guard guard(issuer, log, [&] { ++givenBack; });
        // Moving passes the duty on, so the end of the block gives back once, not twice.
        const Guard moved = std::move(guard);
    }
    EXPECT_EQ(givenBack, 1);
    {
        const Guard guard(issuer, log, [&] { ++givenBack; });
        // Renewing ends the lifetime the guard was taken from, so its callback is dropped.
        issuer.Renew();
    }
    EXPECT_EQ(givenBack, 1);
}

}  // namespace
}  // namespace Quillmere
