#include "engine/platform/desktop/Memory.h"

#include <malloc.h>

namespace Quillmere {
namespace {

// Above a line of text, below the smallest picture worth keeping apart.
constexpr int LARGE_BLOCK = 256 * 1024;

}  // namespace

AllocatorSettings::AllocatorSettings() {
    // Fixing the threshold also stops the allocator raising it after each large block that it frees.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    // A thread's heap of its own grows a step at a time, each a call to the system that waits on the OpenGL
    // driver's threads faulting in pages of theirs: a renderer started on a thread takes some 10 ms longer
    // so.
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace Quillmere
