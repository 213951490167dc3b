#include "engine/platform/desktop/Memory.h"

#include <malloc.h>

namespace Quillmere {
namespace {

// Above a line of text, below the smallest picture worth keeping apart.
constexpr int LARGE_BLOCK = 256 * 1024;

}  // namespace

void ReturnLargeBlocksAtOnce() {
    // Fixing the threshold also stops the allocator raising it after each large block that it frees.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
}

}  // namespace Quillmere
