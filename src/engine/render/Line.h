#pragma once

#include "engine/render/Drawable.h"

namespace Quillmere {

// A line through points, solid or dotted. Points and lengths are in its node's own units.
class Line final : public Drawable {
public:
    void SetPoints(std::vector<glm::vec2> points) { _points = std::move(points); }
    void SetThickness(float thickness) { _thickness = thickness; }

    void Draw(DrawList& list) override;

private:
    void ReadFields(Fields& fields) override;
    void DrawDots(DrawList& list) const;

    std::vector<glm::vec2> _points;
    float _thickness = 0.02f;
    float _dotSpacing = 0;  // from centre to centre; 0 for a solid line
};

}  // namespace Quillmere
