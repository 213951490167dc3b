#pragma once

#include "engine/ui/Container.h"

namespace Quillmere {

// Children one after another. Those that grow share what the others leave; where the room is too small, the
// longest of those with no length of their own give way first. A child of no length takes no gap.
class LinearLayout : public Container {
public:
    float Gap() const { return _gap; }

    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Arrange() override;

protected:
    LinearLayout(int axis, Alignment align) : _axis(axis), _align(align) {}

    void ReadFields(Fields& fields) override;

private:
    struct Cell;
    using Cells = std::vector<Cell>;

    Cells MeasureWidths() const;
    Cells MeasureHeights(float width) const;
    float Needed(const Cells& cells, int axis) const;
    float Taken(const Cells& cells) const;
    void Settle(Cells& cells, int axis, float room) const;
    void Share(Cells& cells, float room) const;
    void Squeeze(Cells& cells, float excess) const;

    int _axis;  // 0 is x
    Alignment _align;
    Alignment _justify = Alignment::Start;
    float _gap = 0;
};

// Left to right, each child centred in the height.
class Row : public LinearLayout {
public:
    Row() : LinearLayout(0, Alignment::Center) {}
};

// Top to bottom, each child as wide as the column.
class Column final : public LinearLayout {
public:
    Column() : LinearLayout(1, Alignment::Stretch) {}
};

}  // namespace Quillmere
