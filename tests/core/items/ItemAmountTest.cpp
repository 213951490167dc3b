/*
 * Tests how ItemAmount parses text such as "ITEM_XP:5" and which message each malformed text gets.
 */
#include <gmock/gmock.h>

#include "core/items/ItemAmount.h"
#include "support/Throws.h"

namespace Quillmere {
namespace {

TEST(ItemAmount, ReadsAnIDAColonAndAPositiveCount) {
    EXPECT_EQ(ItemAmount("ITEM_XP:5"), ItemAmount("ITEM_XP", 5));
    // Blanks and a plus sign are accepted around the number, but the ID is taken as written, with
    // its leading blank.
    EXPECT_EQ(ItemAmount(" twig: +5 "), ItemAmount(" twig", 5));
    EXPECT_EQ(ItemAmount(":3"), ItemAmount("", 3));

    // 2147483648 is one more than a 32-bit int can hold, so it counts as no whole number and does
    // not wrap.
    const std::pair<std::string, std::string> refused[] = {
        {"A:0", "item Amount <= 0"},      {"A:-1", "item Amount <= 0"},
        {"A", R"(Data provided: "A")"},   {"A:1:2", R"(Data provided: "A:1:2")"},
        {"A:", "whole number"},           {"A:1.5", "whole number"},
        {"A:2147483648", "whole number"},
    };
    for (const auto& [text, message] : refused) {
        EXPECT_THAT([&] { return ItemAmount(text); }, ThrowsWith<ArgumentError>(message)) << text;
    }
}

}  // namespace
}  // namespace Quillmere
