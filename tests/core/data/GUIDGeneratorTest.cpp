/*
 * Tests the form and the distinctness of 100 IDs from one seeded generator.
 */
#include <gmock/gmock.h>

#include "core/data/GUIDGenerator.h"

namespace Quillmere {
namespace {

TEST(GUIDGenerator, MakesDistinctIDsOf16BytesInBase64) {
    SeededRandom random(1);
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string guid = GUIDGenerator::NewGUID(random);
        // 16 bytes are 128 bits: 21 characters of 6 bits hold 126, and the last holds the other 2,
        // so it has four possible values. No "=" padding follows.
        EXPECT_THAT(guid, testing::MatchesRegex("[A-Za-z0-9+/]{21}[AQgw]"));
        EXPECT_TRUE(seen.insert(guid).second);
    }
}

}  // namespace
}  // namespace Quillmere
