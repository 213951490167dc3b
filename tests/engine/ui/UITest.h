#pragma once

#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace Quillmere {

// Looks at UI as the player does: where it is on the screen, and what is drawn.
class UITest : public EngineTest {
protected:
    void Show(std::string_view elements) {
        Open(fmt::format("<Canvas>{}</Canvas>", elements), fmt::format("Screen{}", ++_screens));
    }

    // "left top width height", counted from the screen's upper left corner.
    std::string Box(std::string_view name) {
        const Rect rect = NodeNamed(name).WorldRect();
        const glm::ivec4 box = glm::round(glm::vec4(rect.min.x, 1080 - rect.max.y, rect.Size()));
        return fmt::format("{} {} {} {}", box.x, box.y, box.z, box.w);
    }
    glm::vec2 CentreOf(std::string_view name) { return NodeNamed(name).WorldRect().Centre(); }

    // Four for each picture or letter, back to front.
    std::vector<Vertex> Drawn() {
        engine.GetRenderer().Draw();
        std::vector<Vertex> vertices;
        for (const auto& call : graphics.calls) {
            vertices.insert(vertices.end(), call.vertices.begin(), call.vertices.end());
        }
        return vertices;
    }

private:
    int _screens = 0;
};

}  // namespace Quillmere
