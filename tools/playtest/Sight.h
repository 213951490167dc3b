#pragma once

#include "Playthrough.h"
#include "engine/render/DrawOrder.h"

namespace Quillmere {

// What a player could see and touch in this frame. Points are screen pixels.
class Sight {
public:
    struct Label {
        std::string text;
        glm::vec2 point;
        const Node* node;
        // The height of its letters' em in pixels of the 1920 x 1080 layout, on the screen or in the world.
        float designSize;
    };
    struct Target {
        std::string target;
        glm::vec2 point;
        bool isEnabled;
    };

    explicit Sight(Playthrough& play);

    // The topmost first.
    const std::vector<Label>& Labels() const { return _labels; }
    std::vector<Target> Targets() const;
    std::string CurrentScene() const;
    std::vector<std::string> Overlays() const;

    // The point that text:, name:, context:, entity:, cell: or at: stands for. Throws when there is none on
    // the screen.
    glm::vec2 Locate(std::string_view target) const;
    // Where it is, on the screen or off it.
    std::optional<glm::vec2> Seek(std::string_view target) const;

private:
    std::optional<glm::vec2> Find(std::string_view kind, const std::string& value) const;
    std::optional<glm::vec2> FindNode(std::string_view name) const;
    std::optional<glm::vec2> FindContext(const std::string& id) const;
    std::optional<glm::vec2> FindEntity(const std::string& id) const;
    std::optional<glm::vec2> FindCell(glm::ivec2 cell) const;
    glm::vec2 PointOf(const Node& node) const;
    glm::vec2 FromWorld(glm::vec2 point) const;
    // Screen pixels to one of the layout's, as the canvases scale it.
    float DesignScale() const;
    std::string NameOf(const Node& node) const;

    Playthrough& _play;
    Engine& _engine;
    std::vector<Label> _labels;
};

}  // namespace Quillmere
