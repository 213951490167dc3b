#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

// Turns its node round and round.
class UISpinner final : public Component {
    void ReadFields(Fields& fields) override;
    void Start() override;

    float _speed = 1;  // turns per second
};

}  // namespace Quillmere
