#pragma once

#include <string>

#include "engine/platform/Random.h"

namespace Quillmere::GUIDGenerator {

// 128 random bits as 22 characters of Base64.
std::string NewGUID(Random& random);

}  // namespace Quillmere::GUIDGenerator
