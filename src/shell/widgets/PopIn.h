#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

// Makes its node spring up to its size when it is first shown. A node that holds buttons starts nearly full
// size, so that they stay under a quick finger.
class PopIn final : public Component {
    void ReadFields(Fields& fields) override;
    void Start() override;

    float _from = 0.92f;  // of the node's scale
    float _seconds = 0.2f;
    float _delay = 0;
};

}  // namespace Quillmere
