/*
 * Turns an element's attributes into a node's name, flags, transform and layout hints. The anchors
 * decide for each axis whether the node has a fixed size or stretches with its parent. That choice
 * settles whether width and height or the margins shape the axis, and it is noted in the hints
 * before the node gets them.
 */
#include "engine/scene/Placement.h"

#include "engine/scene/Fields.h"

namespace Quillmere {
namespace {

// Two corners as fractions of the parent, with y growing upwards. An axis where they are equal has
// a fixed size.
struct Anchors {
    glm::vec2 min{0.5f};
    glm::vec2 max{0.5f};
};

constexpr std::pair<std::string_view, Anchors> NAMED_ANCHORS[] = {
    {"top-left", {{0, 1}, {0, 1}}},           {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
};

// A name, a point "x y" or a span "left bottom right top".
void Parse(const FieldText& field, Anchors& anchors) {
    for (const auto& [name, named] : NAMED_ANCHORS) {
        if (name != field.text) continue;
        anchors = named;
        return;
    }
    const std::size_t count = Words(field.text).size();
    if (count != 2 && count != 4) field.Fail("a name such as top-left or fill, or two or four numbers");
    std::vector<float> numbers;
    Parse(field, numbers);
    // With two numbers the modulo wraps to the first pair, so "0.5 1" sets both corners to (0.5,
    // 1); with four it picks the last two.
    anchors = {{numbers.at(0), numbers.at(1)}, {numbers.at(2 % count), numbers.at(3 % count)}};
}

LayoutHints ReadHints(Fields& fields) {
    LayoutHints hints;
    // Must come first, as it replaces the whole struct. Later attributes override it: size "100
    // 50" with width 80 gives 80 by 50.
    if (glm::vec2 size; fields.Read("size", size)) hints = {size.x, size.y};
    fields.Read("width", hints.width);
    fields.Read("height", hints.height);
    fields.Read("minWidth", hints.minSize.x);
    fields.Read("minHeight", hints.minSize.y);
    fields.Read("maxWidth", hints.maxSize.x);
    fields.Read("maxHeight", hints.maxSize.y);
    fields.Read("margin", hints.margin);
    fields.Read("grow", hints.grow);
    fields.Read("floating", hints.floating);
    return hints;
}

}  // namespace

void ReadPlacement(Fields& fields, Node& node) {
    node.SetName(fields.Get("name", node.Name()));
    node.SetActive(fields.Get("active", true));
    node.SetTouchable(fields.Get("touchable", true));
    LayoutHints hints = ReadHints(fields);

    const auto anchors = fields.Get<Anchors>("anchor");
    node.SetAnchors(anchors.min, anchors.max);
    node.SetPivot(fields.Get("pivot", (anchors.min + anchors.max) / 2.0f));

    // Margins count where the node stretches, width and height where it does not.
    node.SetMargins(hints.margin);
    const glm::bvec2 isFixed = glm::equal(anchors.min, anchors.max);
    const glm::vec2 size(hints.width.value_or(0), hints.height.value_or(0));
    const glm::vec2 offset(fields.Get("x", 0.0f), fields.Get("y", 0.0f));
    // Chosen per axis: "fill-top" with height 40 keeps the horizontal delta that SetMargins has
    // just left and takes 40 for the vertical one, so the margins must be set before this.
    node.SetSizeDelta(glm::mix(node.SizeDelta(), size, isFixed));
    node.SetAnchoredPosition(glm::mix(node.AnchoredPosition(), glm::vec2(), isFixed) + offset);
    hints.stretches = glm::not_(isFixed);
    node.SetHints(hints);

    if (float z; fields.Read("z", z)) node.SetDepth(node.Depth() + z);
    node.SetScale(fields.Get("scale", glm::vec2(1)));
    node.SetRotation(fields.Get("rotation", 0.0f));
    node.SetOpacity(fields.Get("opacity", 1.0f));
}

}  // namespace Quillmere
