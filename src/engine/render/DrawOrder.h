#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace Quillmere {

class SceneManager;

// Every shown drawable from back to front: the one order that both drawing and hit-testing follow.
class DrawOrder {
public:
    struct Entry {
        Drawable* drawable;
        SortKey key;
        std::optional<Rect> clip;
        bool takesPointers;
    };

    // Good until a node is destroyed.
    const std::vector<Entry>& Collect(const SceneManager& scenes);

private:
    void Collect(const Node& node, DrawContext context);

    std::vector<Entry> _entries;
};

}  // namespace Quillmere
