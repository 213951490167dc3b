/*
 * Filters a copy of the node's children down to those it places, afresh on each call, so the
 * node's own list stays whole and in order.
 */
#include "engine/ui/Container.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

bool Container::Places(const Node& child) const {
    return child.IsActive() && !child.Hints().floating;
}

void Container::ReadFields(Fields& fields) {
    Image::ReadFields(fields);
    fields.Read("padding", _padding);
}

std::vector<Node*> Container::Items() const {
    std::vector<Node*> items = GetNode().Children();
    std::erase_if(items, [this](const Node* child) { return !Places(*child); });
    return items;
}

}  // namespace Quillmere
