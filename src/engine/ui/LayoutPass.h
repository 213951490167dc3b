#pragma once

#include <cstdint>

namespace Quillmere {

class Node;

// Gives nodes their sizes and places, walking only the branches in which something has changed.
class LayoutPass {
public:
    void Run(Node& root) { Visit(root, false); }

    // How many nodes have been laid out so far. It stands still while nothing changes.
    std::uint64_t Visits() const { return _visits; }

private:
    void Visit(Node& node, bool isPlaced);

    std::uint64_t _visits = 0;
};

// For whoever needs a node's size or place before the frame's end. The node may be inactive.
void LayOutNow(Node& node);

}  // namespace Quillmere
