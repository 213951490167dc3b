/*
 * Turns dates and time spans into JSON and back, where they are whole seconds. Fractions are
 * rounded on the way out, and numbers outside the supported years are clamped on the way in.
 */
#include <gmock/gmock.h>

#include "core/save/SerializableDateTime.h"
#include "engine/base/Json.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;

DateTime ReadDate(std::string_view timestamp) {
    return Json::FromText<SerializableDateTime>(fmt::format(R"({{"unixTimestamp":{}}})", timestamp), "date")
        .DateTime;
}

TEST(SerializableDateTime, IsSavedToTheNearestSecondWithHalvesGoingToTheEvenOne) {
    // Both 1.5 s and 2.5 s become 2, the even neighbour.
    EXPECT_EQ(Json::ToText(SerializableDateTime{DateTime(1500ms)}), R"({"unixTimestamp":2})");
    EXPECT_EQ(Json::ToText(SerializableDateTime{DateTime(2500ms)}), R"({"unixTimestamp":2})");
    EXPECT_EQ(ReadDate("1772625600"), DateTime(1'772'625'600s));

    EXPECT_EQ(Json::ToText(SerializableTimeSpan{89'600ms}), R"({"ts":90})");
    EXPECT_EQ(Json::FromText<SerializableTimeSpan>(R"({"ts":-90})", "span").TimeSpan, -90s);
}

TEST(SerializableDateTime, IsClampedToTheYears1To9999) {
    EXPECT_EQ(ReadDate("-9223372036854775808"), std::chrono::sys_days(1y / 1 / 1));
    // The upper limit is the last second of the year 9999, one second before the year 10000.
    EXPECT_EQ(ReadDate("1e300"), std::chrono::sys_days(10000y / 1 / 1) - 1s);
}

}  // namespace
}  // namespace Quillmere
