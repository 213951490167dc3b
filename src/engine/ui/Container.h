#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Image.h"

namespace Quillmere {

// The base of rows, columns and grids: it arranges its children, on a background if it is given one.
class Container : public Image {
public:
    const Edges& Padding() const { return _padding; }
    void SetPadding(const Edges& padding) { Change(_padding, padding); }

    bool Places(const Node& child) const override;

protected:
    void ReadFields(Fields& fields) override;

    std::vector<Node*> Items() const;
    Rect InnerRect() const { return _padding.Inset(GetNode().LocalRect()); }

private:
    Edges _padding;
};

}  // namespace Quillmere
