#pragma once

#include "engine/ui/LinearLayout.h"

namespace Quillmere {

// A list that buttons move a page at a time. Its column hangs from the top of the viewport.
class CustomScrollView final : public Component {
public:
    void ScrollUp() { ScrollBy(-_viewport->Size().y); }
    void ScrollDown() { ScrollBy(_viewport->Size().y); }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void Update(float seconds) override;

    // Positions say how far the column's top is above the viewport's.
    float MinPosition() const { return -_contents->Gap() / 2; }
    float MaxPosition() const { return _contents->GetNode().Size().y - _viewport->Size().y - MinPosition(); }
    void ScrollBy(float distance);
    void MoveTo(float position);

    Handle<Node> _viewport;
    Handle<Column> _contents;
    float _targetPosition = 0;
};

}  // namespace Quillmere
