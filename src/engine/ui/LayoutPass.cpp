/*
 * Walks from parent to child through the nodes that need layout, settling a node's own size before
 * Arrange uses it to place what is inside.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutElement.h"

namespace Quillmere {
namespace {

void FitContent(Node& node) {
    const auto isFree = [&](int axis) {
        return !node.Hints().stretches[axis] && node.AnchorMin()[axis] == node.AnchorMax()[axis];
    };
    glm::vec2 size = node.Size();
    if (isFree(0)) size.x = PreferredWidth(node);
    if (isFree(1)) size.y = PreferredHeight(node, size.x);
    node.FitSize(size);
}

}  // namespace

void LayoutPass::Visit(Node& node, bool isPlaced) {
    if (!node.NeedsLayout()) return;
    ++_visits;

    LayoutElement* element = LayoutElement::Of(node);
    if (element) {
        // A size that the parent's Arrange has just given must not be replaced by the content's
        // own.
        if (!isPlaced) FitContent(node);
        element->Arrange();
    }
    for (const auto& child : node.OwnedChildren()) {
        if (child->IsActive() && !child->IsDying()) Visit(*child, element && element->Places(*child));
    }
    // Last, because resizing the children has marked this node again.
    node.MarkLaidOut();
}

void LayOutNow(Node& node) {
    // Ancestors go first, as they may decide this node's size. A run skips inactive children, so
    // each node on the path gets a run of its own.
    if (node.Parent()) LayOutNow(*node.Parent());
    node.GetScene().GetEngine().Layout().Run(node);
}

}  // namespace Quillmere
