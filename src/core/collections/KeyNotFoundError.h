#pragma once

#include "engine/base/Error.h"

namespace Quillmere::inline Collections {

// A look-up of something that had to be there.
class KeyNotFoundError : public Error {
public:
    template <class Key>
    explicit KeyNotFoundError(const Key& key) : Error("\"{}\" was not found.", key) {}
};

}  // namespace Quillmere::inline Collections
