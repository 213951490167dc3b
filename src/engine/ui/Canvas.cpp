#include "engine/ui/Canvas.h"

#include "engine/Engine.h"

namespace Quillmere {

void Canvas::Enclose(DrawContext& context) const {
    context = {.group = SortKey{.isOnScreen = true, .order = SortingOrder()},
               .takesPointers = context.takesPointers};
}

// Fitted twice so that it has its size before anything is created, and is still right if the window changed
// between load and activation.
void Canvas::ReadFields(Fields& fields) {
    Drawable::ReadFields(fields);
    FitScreen();
}

void Canvas::OnCreate() {
    FitScreen();
    Listen(GetEngine().OnScreenChanged, &Canvas::FitScreen);
}

void Canvas::FitScreen() {
    const glm::vec2 screen = GetEngine().GetScreen().size;
    const float scale = std::min(screen.x / DESIGN_SIZE.x, screen.y / DESIGN_SIZE.y);
    Node& node = GetNode();
    node.IgnoreParent();
    node.SetScale(scale);
    node.SetSize(screen / scale);
    node.SetPosition(screen * node.Pivot());
}

}  // namespace Quillmere
