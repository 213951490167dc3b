#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Quillmere {

// A one-shot effect that takes itself away once its last particle has died.
class ParticleView final : public Component {
private:
    void ReadFields(Fields& fields) override { fields.Require("particleSystem", _particleSystem); }
    void Start() override { StartRoutine(WaitThenGo()); }
    Routine WaitThenGo() {
        co_await NextFrame();
        while (_particleSystem && _particleSystem->IsPlaying()) co_await NextFrame();
        GetNode().Destroy();
    }

    Handle<ParticleSystem> _particleSystem;
};

}  // namespace Quillmere
