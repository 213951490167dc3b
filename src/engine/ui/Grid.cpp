/*
 * Lays items out in equal cells and reports the room they need. Shape turns a width into columns
 * and rows, and Extent turns those into a size without padding. ContentHeight and Arrange both go
 * through them, so the height asked for matches the rows placed.
 */
#include "engine/ui/Grid.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

float Grid::ContentWidth() {
    return Extent({_columns.value_or(Items().size()), 1}).x + Padding().Total().x;
}

float Grid::ContentHeight(float width) {
    return Extent(Shape(width)).y + Padding().Total().y;
}

void Grid::Arrange() {
    const std::vector<Node*> items = Items();
    const int count = static_cast<int>(items.size());
    const Rect inner = InnerRect();
    const glm::ivec2 shape = Shape(GetNode().Size().x);
    const glm::vec2 spare = inner.Size() - Extent(shape);
    const glm::vec2 corner(inner.min.x + Lead(_align, spare.x), inner.max.y - Lead(_verticalAlign, spare.y));

    for (int i = 0; i < count; ++i) {
        const int row = i / shape.x;
        // With 5 items in 3 columns the second row has 1 vacant cell, so its items start half a
        // cell further in.
        const int vacant = _centersRows ? std::max(0, (row + 1) * shape.x - count) : 0;
        const glm::vec2 cell(static_cast<float>(i % shape.x) + static_cast<float>(vacant) / 2, -row);
        Place(*items[i], corner + cell * (_cellSize + _spacing), _cellSize);
    }
}

void Grid::ReadFields(Fields& fields) {
    Container::ReadFields(fields);
    fields.Require("cellSize", _cellSize);
    fields.Read("spacing", _spacing);
    fields.Read("columns", _columns);
    fields.Read("align", _align);
    fields.Read("verticalAlign", _verticalAlign);
    fields.Read("centerLastRow", _centersRows);
}

glm::ivec2 Grid::Shape(float width) const {
    constexpr float ROUNDING = 0.01f;
    // Columns have one gap fewer than cells, so a spacing is added before dividing: cells of 100
    // with gaps of 10 in 320 give 330 / 110 = 3.
    const float room = width - Padding().Total().x + _spacing.x + ROUNDING;
    const int fitting = static_cast<int>(room / std::max(_cellSize.x + _spacing.x, 1.0f));
    const int columns = std::max(1, _columns.value_or(fitting));
    return {columns, (static_cast<int>(Items().size()) + columns - 1) / columns};
}

glm::vec2 Grid::Extent(glm::ivec2 shape) const {
    // The gap after the last cell comes off; without items that would fall below 0.
    return glm::max(glm::vec2(shape) * (_cellSize + _spacing) - _spacing, 0.0f);
}

}  // namespace Quillmere
