#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Quillmere {

// The pollen that drifts over the garden on the wind: a golden and a white flow, which play as the scene sets
// them up.
class WindParticleSystem final : public Component {
public:
    const std::vector<Handle<ParticleSystem>>& ParticleSystems() const { return _particleSystems; }

private:
    void ReadFields(Fields& fields) override {
        fields.Require("pollenParticleSystem", _pollenParticleSystem);
        fields.Require("pollenParticleWhiteSystem", _pollenParticleWhiteSystem);
    }
    void Start() override {
        _particleSystems.push_back(_pollenParticleSystem);
        _particleSystems.push_back(_pollenParticleWhiteSystem);
    }

    Handle<ParticleSystem> _pollenParticleSystem;
    Handle<ParticleSystem> _pollenParticleWhiteSystem;
    std::vector<Handle<ParticleSystem>> _particleSystems;
};

}  // namespace Quillmere
