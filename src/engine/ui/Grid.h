#pragma once

#include "engine/ui/Container.h"

namespace Quillmere {

// Children in cells of one size, row by row from the top.
class Grid final : public Container {
public:
    void SetSpacing(glm::vec2 spacing) { Change(_spacing, spacing); }
    // None makes as many columns as fit.
    void SetColumns(std::optional<int> columns) { Change(_columns, columns); }

    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Arrange() override;

private:
    void ReadFields(Fields& fields) override;

    // Columns and rows.
    glm::ivec2 Shape(float width) const;
    glm::vec2 Extent(glm::ivec2 shape) const;

    glm::vec2 _cellSize{1};
    glm::vec2 _spacing{};
    std::optional<int> _columns;
    Alignment _align = Alignment::Center;
    Alignment _verticalAlign = Alignment::Start;
    bool _centersRows = false;
};

}  // namespace Quillmere
