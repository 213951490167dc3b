#include "core/data/GUIDGenerator.h"

#include <string_view>

namespace Quillmere::GUIDGenerator {

std::string NewGUID(Random& random) {
    constexpr std::string_view BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    // 21 characters hold six bits each, and the last one the remaining two.
    std::string guid;
    while (guid.size() < 21) guid += BASE64[random.Range(0, 64)];
    return guid + BASE64[random.Range(0, 4) << 4];
}

}  // namespace Quillmere::GUIDGenerator
