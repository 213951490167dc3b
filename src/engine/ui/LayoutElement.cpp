/*
 * Measures nodes and puts them in place, asking the enabled element for its content's size and
 * keeping the latest answer in the node's measures.
 */
#include "engine/ui/LayoutElement.h"

namespace Quillmere {

LayoutElement* LayoutElement::Of(const Node& node) {
    auto* element = node.Get<LayoutElement>();
    return element && element->IsEnabled() ? element : nullptr;
}

float PreferredWidth(Node& node) {
    if (node.Hints().width) return *node.Hints().width;
    std::optional<float>& width = node.Measures().width;
    if (!width) {
        LayoutElement* element = LayoutElement::Of(node);
        width = Limited(node, 0, element ? element->ContentWidth() : 0);
    }
    return *width;
}

float PreferredHeight(Node& node, float width) {
    if (node.Hints().height) return *node.Hints().height;
    std::optional<glm::vec2>& size = node.Measures().size;
    // Only one width is remembered with its height, so asking for another measures again.
    if (!size || size->x != width) {
        LayoutElement* element = LayoutElement::Of(node);
        size = {width, Limited(node, 1, element ? element->ContentHeight(width) : 0)};
    }
    return size->y;
}

float Limited(const Node& node, int axis, float length) {
    // The minimum wins if it exceeds the maximum.
    return std::max(node.Hints().minSize[axis], std::min(length, node.Hints().maxSize[axis]));
}

void Place(Node& node, glm::vec2 upperLeft, glm::vec2 size) {
    node.FitSize(size);
    // The position is the pivot's: with pivot (0.5, 0.5), a size of 100 by 40 lands 50 right of
    // the corner and 20 below it.
    node.SetLocalPosition(upperLeft + size * (node.Pivot() - glm::vec2(0, 1)));
}

}  // namespace Quillmere
