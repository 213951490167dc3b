/*
 * Checks the desktop classes against the real operating system: file locks, time zone rules, files
 * and child processes. The fixture gives the tests a temporary folder, a DiskFolder over it and a
 * virtual clock, so a notification an hour away comes due without waiting. Environment variables
 * are set through ScopedVariable objects, which have to stay alive across the calls that read
 * them.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/base/JsonValue.h"
#include "engine/base/Strings.h"
#include "engine/platform/ScopedVariable.h"
#include "engine/platform/desktop/DesktopNotifier.h"
#include "engine/platform/desktop/DesktopSystem.h"
#include "engine/platform/desktop/DiskFolder.h"
#include "engine/platform/desktop/FileTelemetry.h"
#include "engine/platform/desktop/InstanceLock.h"
#include "engine/platform/desktop/Paths.h"
#include "engine/platform/desktop/SystemClock.h"
#include "engine/platform/desktop/TemporaryFolder.h"
#include "engine/platform/simulated/VirtualClock.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;

struct DesktopDevicesTest : testing::Test {
    TemporaryFolder temporary;
    DiskFolder folder{temporary.Path()};
    VirtualClock clock;
};

TEST_F(DesktopDevicesTest, OneCopyAtATimeHoldsTheSaveFolder) {
    const ScopedVariable home("XDG_DATA_HOME", temporary.Path());
    EXPECT_EQ(PersistentFolderPath(), temporary.Path() / "quillmere/");
    {
        const InstanceLock first(PersistentFolderPath());
        EXPECT_TRUE(first.IsAcquired());
        // The lock has to refuse a second holder even within one process. This temporary is gone
        // at the end of the statement, and its failed attempt must leave the first lock in place.
        EXPECT_FALSE(InstanceLock(PersistentFolderPath()).IsAcquired());
    }
    EXPECT_TRUE(InstanceLock(PersistentFolderPath()).IsAcquired());
}

TEST_F(DesktopDevicesTest, TheUtcOffsetFollowsSummerTime) {
    // A POSIX rule that carries its own dates, the second Sunday of March and the first of
    // November, so the result doesn't depend on the machine's zone.
    const ScopedVariable zone("TZ", "EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(SystemClock().UtcOffset(std::chrono::sys_days(2026y / 1 / 15)), -5h);
    EXPECT_EQ(SystemClock().UtcOffset(std::chrono::sys_days(2026y / 7 / 15)), -4h);
}

TEST_F(DesktopDevicesTest, TelemetryKeepsTheNewestWholeLinesWithinItsCap) {
    FileTelemetry telemetry(folder, clock);
    EXPECT_EQ(telemetry.CheckDependencies(), "");
    for (int count = 0; count < 100; ++count)
        telemetry.RecordEvent("harvest", {{"note", std::string(8000, 'x')}});
    // The second text alone is as long as the cap, so it can't be stored whole. The raw byte 0xFF
    // is not valid UTF-8 and has to come back as U+FFFD.
    telemetry.RecordCrash("bad\nbyte \xff", std::string(FileTelemetry::MAX_FILE_SIZE, 'y'));

    EXPECT_EQ(folder.List("").size(), 2u);
    for (const std::string& name : folder.List(""))
        EXPECT_LE(folder.SizeOf(name), FileTelemetry::MAX_FILE_SIZE);
    const std::string text = folder.Read(FileTelemetry::FILE_NAME).value();
    JsonValue last;
    for (const std::string_view line : Split(Trim(text), '\n')) last = JsonValue::Parse(line, "telemetry");
    ASSERT_TRUE(last.Find("crash"));
    EXPECT_EQ(last.Find("crash")->AsString(), "bad\nbyte \uFFFD");
}

TEST_F(DesktopDevicesTest, TelemetrySurvivesAnUnwritableFile) {
    // A directory under the telemetry file's name makes opening it for writing fail, whatever the
    // user's rights.
    std::filesystem::create_directory(folder.PathOf(FileTelemetry::FILE_NAME));
    FileTelemetry telemetry(folder, clock);
    EXPECT_NE(telemetry.CheckDependencies(), "");
    EXPECT_NO_THROW(telemetry.RecordEvent("harvest", {}));
}

TEST_F(DesktopDevicesTest, ADueNotificationIsSentOnceWithItsTextsUntouched) {
    folder.Write("notify-send", "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$0.log\"\n");
    std::filesystem::permissions(folder.PathOf("notify-send"), std::filesystem::perms::owner_all);
    const ScopedVariable path("PATH", temporary.Path());
    DesktopNotifier notifier(clock);
    notifier.Schedule({.id = 1, .title = "replaced", .deliveryTime = clock.UtcNow()});
    notifier.Schedule({.id = 1, .title = "--help", .body = "$(true) x", .deliveryTime = clock.UtcNow() + 1h});
    notifier.Schedule({.id = 2, .title = "later", .deliveryTime = clock.UtcNow() + 2h});
    notifier.Schedule({.id = 3, .title = "cancelled", .deliveryTime = clock.UtcNow()});
    notifier.Cancel(3);

    // Nothing is due yet: the second Schedule moved 1 an hour ahead, and 3 was cancelled.
    notifier.DeliverDue();
    clock.Advance(1h);
    notifier.DeliverDue();
    siginfo_t child{};
    // Waits until the script has exited and its log is complete. WNOWAIT leaves the child to be
    // reaped, which the next DeliverDue must do.
    ASSERT_EQ(waitid(P_ALL, 0, &child, WEXITED | WNOWAIT), 0);
    notifier.DeliverDue();

    EXPECT_EQ(folder.Read("notify-send.log"), "--app-name=Quillmere|--|--help|$(true) x|");
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child is left over";
}

TEST_F(DesktopDevicesTest, OnlyWebAddressesOpen) {
    for (const char* url : {"http://example.org", "HTTPS://example.org/a?id=b&c=%20"}) {
        EXPECT_TRUE(DesktopSystem::IsWebAddress(url)) << url;
    }
    for (const char* url :
         {"", "https://", "file:///etc/passwd", "httpx://a", "--help", " http://a", "http://a\nb"}) {
        EXPECT_FALSE(DesktopSystem::IsWebAddress(url)) << url;
    }
}

}  // namespace
}  // namespace Quillmere
