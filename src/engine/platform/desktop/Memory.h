#pragma once

namespace Quillmere {

// Has the allocator give every large block pages of its own, handed back as soon as it is freed. Pictures
// are decoded on one thread and freed on another, and without this the allocator keeps what they leave,
// some hundred MiB over many scenes.
void ReturnLargeBlocksAtOnce();

// How the game's allocator works, set before any thread of its own starts: large blocks are returned at once,
// and all threads share one heap.
struct AllocatorSettings {
    AllocatorSettings();
};

}  // namespace Quillmere
