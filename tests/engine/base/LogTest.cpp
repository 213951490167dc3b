#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace Quillmere {
namespace {

[[gnu::noinline]] void ThrowFromTheHive() {
    throw Error("The hive is full");
}

// Whether its trace is looked up in the call or aside, what reaches the listeners names the thrower, and
// messages keep the order they were written in.
TEST(LogTest, AnExceptionsMessageNamesWhereItWasThrownAndKeepsItsPlace) {
    for (const bool isAside : {false, true}) {
        SCOPED_TRACE(isAside ? "aside" : "in the call");
        Log log;
        if (isAside) log.ResolveTracesAside();
        std::vector<LogMessage> logged;
        int exceptions = 0;
        const Subscription listening =
            log.OnMessage.Subscribe([&](const LogMessage& message) { logged.push_back(message); });
        const Subscription stopping = log.OnException.Subscribe([&] { ++exceptions; });

        log.Catching(ThrowFromTheHive);
        log.Info("after");
        EXPECT_EQ(exceptions, 1);
        EXPECT_EQ(logged.size(), isAside ? 0u : 2u);
        log.DeliverAll();

        ASSERT_EQ(logged.size(), 2u);
        EXPECT_EQ(logged[0].type, LogType::Exception);
        EXPECT_EQ(logged[0].text, "The hive is full");
        EXPECT_NE(logged[0].stackTrace.find("ThrowFromTheHive"), std::string::npos) << logged[0].stackTrace;
        EXPECT_NE(logged[0].stackTrace.find("LogTest.cpp"), std::string::npos) << logged[0].stackTrace;
        EXPECT_EQ(logged[1].text, "after");
    }
}

}  // namespace
}  // namespace Quillmere
