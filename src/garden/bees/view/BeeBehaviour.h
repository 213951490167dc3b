#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

class BeeAI;
class BeeView;

// What a bee does from moment to moment: it walks the phases of her plan and, between jobs, picks an idle
// pastime. It only reads the plan's values and calls its operations.
class BeeBehaviour final : public Component {
private:
    void Start() override;
    Routine Live();
    Routine WalkPlan(int plan);
    Routine Phase(const char* subAction, float seconds, int plan);
    Routine Idle();

    BeeAI* _ai = nullptr;
    BeeView* _view = nullptr;
};

}  // namespace Quillmere
