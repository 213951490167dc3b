#pragma once

#include "engine/render/Drawable.h"

namespace Quillmere {

// A drawable whose content asks for a size. Widths are settled first, because a height may depend on them.
class LayoutElement : public Drawable {
public:
    // The node's enabled element, or null.
    static LayoutElement* Of(const Node& node);

    virtual float ContentWidth() = 0;
    virtual float ContentHeight(float width) = 0;

    // Runs when the node has its size. It may change only what is under the node.
    virtual void Arrange() {}
    // Whether Arrange gives this child its size. Other children fit their own content.
    virtual bool Places(const Node& /*child*/) const { return false; }

protected:
    // Sets a field that the content's size depends on.
    template <class Value>
    void Change(Value& field, Value value) {
        if (field == value) return;
        field = std::move(value);
        GetNode().InvalidateLayout();
    }
};

// The size that a node was given, or else its content's within its limits.
float PreferredWidth(Node& node);
float PreferredHeight(Node& node, float width);
// A length along one axis (0 is x), kept within the node's limits.
float Limited(const Node& node, int axis, float length);

// Puts a node's upper left corner at a point of its parent.
void Place(Node& node, glm::vec2 upperLeft, glm::vec2 size);

}  // namespace Quillmere
