#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/base/Error.h"

namespace Quillmere {

// Matches a callable that throws that kind of error with `text` in its message.
template <class Kind = Error>
auto ThrowsWith(const std::string& text) {
    return testing::ThrowsMessage<Kind>(testing::HasSubstr(text));
}

}  // namespace Quillmere
