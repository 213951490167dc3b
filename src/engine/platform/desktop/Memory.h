#pragma once

namespace Quillmere {

// How the game's allocator works, set before any thread of its own starts.
//
// Every large block has pages of its own, handed back as soon as it is freed. Pictures are decoded on one
// thread and freed on another, and without this the allocator keeps what they leave, some hundred MiB over
// many scenes. And all threads share one heap.
struct AllocatorSettings {
    AllocatorSettings();
};

}  // namespace Quillmere
