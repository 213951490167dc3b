/*
 * Draws its points as one solid line, or as evenly spaced dots when a spacing is set.
 */
#include "engine/render/Line.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace Quillmere {

void Line::Draw(DrawList& list) {
    _dotSpacing > 0 ? DrawDots(list) : list.AddLine(GetNode().ToWorld(), _points, _thickness, Tint());
}

void Line::ReadFields(Fields& fields) {
    Drawable::ReadFields(fields);
    fields.Read("points", _points);
    fields.ReadPositive("thickness", _thickness);
    if (fields.ReadPositive("dotSpacing", _dotSpacing) && _dotSpacing < _thickness)
        fields.Fail("dots cannot be closer than they are thick");
}

void Line::DrawDots(DrawList& list) const {
    double next = 0;  // how far into the segment the next dot lies
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const float length = glm::distance(_points[i - 1], _points[i]);
        // A segment without length is skipped, which also avoids dividing by it.
        for (; next <= length && length > 0; next += _dotSpacing) {
            const glm::vec2 centre = glm::mix(_points[i - 1], _points[i], static_cast<float>(next) / length);
            list.AddDot(GetNode().ToWorld(), centre, _thickness, Tint());
        }
        // The remainder carries the spacing around corners: with dots 3 apart, a segment of 10 has
        // them at 0, 3, 6 and 9, and the next segment starts at 12 - 10 = 2.
        next -= length;
    }
}

}  // namespace Quillmere
