#pragma once

#include <glm/glm.hpp>

#include <cmath>

namespace Quillmere {

// An upright rectangle, y up.
struct Rect {
    glm::vec2 min{};
    glm::vec2 max{};

    static Rect Around(glm::vec2 centre, glm::vec2 size) {
        return {centre - size / 2.0f, centre + size / 2.0f};
    }

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Centre() const { return (min + max) / 2.0f; }
    // (0, 0) is the lower left corner and (1, 1) the upper right.
    glm::vec2 At(glm::vec2 fraction) const { return min + Size() * fraction; }

    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Rect Intersection(const Rect& other) const {
        const glm::vec2 low = glm::max(min, other.min);
        return {low, glm::max(low, glm::min(max, other.max))};
    }

    bool operator==(const Rect&) const = default;
};

// A distance from each side of a rectangle.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    glm::vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inset(const Rect& rect) const {
        return {rect.min + glm::vec2(left, bottom), rect.max - glm::vec2(right, top)};
    }

    bool operator==(const Edges&) const = default;
};

// A 2D scale, rotation and translation. `a * b` applies b first.
struct Affine {
    glm::vec2 xAxis{1, 0};
    glm::vec2 yAxis{0, 1};
    glm::vec2 origin{0, 0};

    // Degrees turn counter-clockwise.
    static Affine From(glm::vec2 position, float degrees = 0, glm::vec2 scale = {1, 1}) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float cos = std::cos(glm::radians(degrees));
        const float sin = std::sin(glm::radians(degrees));
        return {glm::vec2(cos, sin) * scale.x, glm::vec2(-sin, cos) * scale.y, position};
    }

    glm::vec2 Vector(glm::vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    glm::vec2 operator*(glm::vec2 point) const { return Vector(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), *this * inner.origin};
    }

    glm::vec2 Scale() const { return {glm::length(xAxis), glm::length(yAxis)}; }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    // What is scaled to nothing has no inverse; every point then maps to (0, 0).
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {{}, {}, {}};
        Affine inverse{glm::vec2(yAxis.y, -xAxis.y) / determinant,
                       glm::vec2(-yAxis.x, xAxis.x) / determinant};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    // The upright rectangle round a transformed one.
    Rect Bounds(const Rect& rect) const {
        const glm::vec2 size = rect.Size();
        return Rect::Around(*this * rect.Centre(), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
    }
};

}  // namespace Quillmere
