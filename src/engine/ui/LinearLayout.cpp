/*
 * Places items along one axis, handing spare room to those that grow and taking missing room from
 * the longest. The order is fixed: preferred widths, settled widths, heights for those widths,
 * settled heights, then places. ContentHeight and Arrange share the steps up to the heights, so
 * both work from the same measurements. Settle passes the main axis on to Share and handles the
 * other one itself.
 */
#include "engine/ui/LinearLayout.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

struct LinearLayout::Cell {
    Node* node;
    glm::vec2 size;

    float Grow() const { return node->Hints().grow; }
    float Margin(int axis) const { return node->Hints().margin.Total()[axis]; }
    bool IsFixed(int axis) const {
        return (axis == 0 ? node->Hints().width : node->Hints().height).has_value();
    }
    // How far it moves the next cell on.
    float Stride(int axis, float gap) const {
        // A growing cell counts even at length 0, because Share empties it before working out the
        // spare room, and its margin and gap must stay reserved.
        return size[axis] > 0 || Grow() > 0 ? size[axis] + Margin(axis) + gap : 0;
    }
};

float LinearLayout::ContentWidth() {
    return Needed(MeasureWidths(), 0) + Padding().Total().x;
}

float LinearLayout::ContentHeight(float width) {
    return Needed(MeasureHeights(width), 1) + Padding().Total().y;
}

void LinearLayout::Arrange() {
    const Rect inner = InnerRect();
    const glm::vec2 room = inner.Size();
    // The full width goes in, since MeasureHeights takes off the padding itself.
    Cells cells = MeasureHeights(GetNode().Size().x);
    Settle(cells, 1, room.y);

    const int across = 1 - _axis;
    glm::vec2 pen;  // from the upper left corner, y down
    pen[_axis] = Lead(_justify, room[_axis] - Taken(cells));
    for (const Cell& cell : cells) {
        const Edges& margin = cell.node->Hints().margin;
        pen[across] = Lead(_align, room[across] - cell.size[across] - cell.Margin(across));
        Place(*cell.node, {inner.min.x + pen.x + margin.left, inner.max.y - pen.y - margin.top}, cell.size);
        pen[_axis] += cell.Stride(_axis, _gap);
    }
}

void LinearLayout::ReadFields(Fields& fields) {
    Container::ReadFields(fields);
    fields.Read("gap", _gap);
    fields.Read("align", _align);
    fields.Read("justify", _justify);
}

LinearLayout::Cells LinearLayout::MeasureWidths() const {
    Cells cells;
    for (Node* item : Items()) cells.push_back({item, {PreferredWidth(*item), 0}});
    return cells;
}

LinearLayout::Cells LinearLayout::MeasureHeights(float width) const {
    Cells cells = MeasureWidths();
    Settle(cells, 0, width - Padding().Total().x);
    for (Cell& cell : cells) cell.size.y = PreferredHeight(*cell.node, cell.size.x);
    return cells;
}

// The room in which every cell gets at least its present size.
float LinearLayout::Needed(const Cells& cells, int axis) const {
    float needed = 0;
    if (axis != _axis) {
        for (const Cell& cell : cells) needed = std::max(needed, cell.size[axis] + cell.Margin(axis));
        return needed;
    }

    float share = 0;
    for (const Cell& cell : cells) {
        // Growing cells are sized in proportion, so the neediest sets the share: 100 at grow 1 and
        // 60 at grow 2 need 100 and 200, which adds 140 to what Taken counts.
        if (cell.Grow() > 0) share = std::max(share, cell.size[axis] / cell.Grow());
    }
    for (const Cell& cell : cells) {
        if (cell.Grow() > 0) needed += share * cell.Grow() - cell.size[axis];
    }
    return needed + Taken(cells);
}

float LinearLayout::Taken(const Cells& cells) const {
    // Each stride ends in a gap, so one is taken off in advance; without cells the sum is held at
    // 0.
    float taken = -_gap;
    for (const Cell& cell : cells) taken += cell.Stride(_axis, _gap);
    return std::max(taken, 0.0f);
}

void LinearLayout::Settle(Cells& cells, int axis, float room) const {
    if (axis == _axis) return Share(cells, room);
    for (Cell& cell : cells) {
        const float available = room - cell.Margin(axis);
        // Only a width is cut for lack of room, because the height is measured afterwards and can
        // grow in return.
        const bool mustWrap = axis == 0 && cell.size.x > available;
        if (!cell.IsFixed(axis) && (_align == Alignment::Stretch || mustWrap)) {
            cell.size[axis] = Limited(*cell.node, axis, available);
        }
    }
}

void LinearLayout::Share(Cells& cells, float room) const {
    float shares = 0;
    for (Cell& cell : cells) {
        if (cell.Grow() <= 0) continue;
        shares += cell.Grow();
        cell.size[_axis] = 0;
    }
    // In a room of 320 with gaps of 10, a fixed cell of 90 leaves 320 - 110 = 210, which grows of
    // 1 and 2 split into 70 and 140.
    const float spare = room - Taken(cells);
    for (Cell& cell : cells) {
        if (cell.Grow() > 0) cell.size[_axis] = Limited(*cell.node, _axis, spare * cell.Grow() / shares);
    }
    constexpr float ROUNDING = 0.01f;
    if (const float excess = Taken(cells) - room; excess > ROUNDING) Squeeze(cells, excess);
}

// Cuts the longest cells down to one common length.
void LinearLayout::Squeeze(Cells& cells, float excess) const {
    std::vector<Cell*> yielding;
    for (Cell& cell : cells) {
        if (!cell.IsFixed(_axis) && cell.size[_axis] > cell.node->Hints().minSize[_axis])
            yielding.push_back(&cell);
    }
    // Sorting pointers leaves the cells themselves in their order of placement.
    std::ranges::sort(yielding, std::greater(), [this](const Cell* cell) { return cell->size[_axis]; });

    float longest = 0;
    float kept = -excess;
    float count = 0;
    for (const Cell* cell : yielding) {
        kept += cell->size[_axis];
        // Each step finds the common length at which the cells so far would absorb the excess, and
        // the greatest one holds. Lengths of 100, 60 and 20 with an excess of 50 give 50, 55 and
        // 43.3, so the first two become 55 and the last stays 20.
        longest = std::max(longest, kept / ++count);
    }
    for (Cell* cell : yielding) {
        cell->size[_axis] = Limited(*cell->node, _axis, std::min(cell->size[_axis], longest));
    }
}

}  // namespace Quillmere
