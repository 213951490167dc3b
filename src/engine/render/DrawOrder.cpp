/*
 * Walks the activated scenes' trees, parents before children, and sorts the enabled drawables by
 * key into one list.
 */
#include "engine/render/DrawOrder.h"

#include "engine/scene/SceneManager.h"

namespace Quillmere {

const std::vector<DrawOrder::Entry>& DrawOrder::Collect(const SceneManager& scenes) {
    _entries.clear();
    for (Scene* scene : scenes.Activated()) Collect(scene->Root(), {});
    std::ranges::stable_sort(_entries, std::less(), &Entry::key);
    return _entries;
}

void DrawOrder::Collect(const Node& node, DrawContext context) {
    if (!node.IsActive()) return;
    // `context` is this call's own copy, so what changes here and in Enclose reaches the node's
    // later components and its children, but not its siblings.
    context.takesPointers &= node.IsTouchable();
    for (const auto& component : node.Components()) {
        Drawable* drawable = component->AsDrawable();
        if (!drawable || !drawable->IsEnabled()) continue;
        drawable->Enclose(context);
        _entries.push_back({drawable, context.group ? *context.group : drawable->OwnSortKey(), context.clip,
                            context.takesPointers});
    }
    for (const auto& child : node.OwnedChildren()) Collect(*child, context);
}

}  // namespace Quillmere
