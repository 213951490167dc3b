#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace Quillmere {

// Small pictures, or plain dots, that appear in its node's rectangle, fly and die. They move with the node,
// and lengths are in its units.
class ParticleSystem final : public Drawable {
public:
    // Lets off the burst and starts the steady flow.
    void Play();
    // Ends the flow. What is in the air lives out its life.
    void Stop() { _isFlowing = false; }
    bool IsPlaying() const { return _isFlowing || !_particles.empty(); }
    std::size_t ParticleCount() const { return _particles.size(); }

    void Draw(DrawList& list) override;

private:
    // The least and the most; each particle rolls its own value.
    using Range = glm::vec2;

    struct Particle {
        const Sprite* sprite;
        glm::vec2 source;  // a fraction of the node's rectangle, which may not be laid out yet
        glm::vec2 velocity;
        float diameter;
        float tilt;
        float spin;
        float lifetime;
        float age;
    };

    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Update(float seconds) override;

    void Flow(float seconds);
    void Emit(float age);
    glm::vec2 PositionOf(const Particle& particle) const;

    std::vector<const Sprite*> _sprites;
    int _burst = 0;
    float _rate = 0;  // per second
    bool _prewarm = false;
    bool _autoplay = true;
    Range _lifetime{1};
    Range _diameter{0.1f};
    Range _speed{0};
    Range _direction{0, 360};  // degrees, counter-clockwise from the right
    Range _tilt{0};
    Range _spin{0};  // degrees per second
    glm::vec2 _gravity{};
    float _drag = 0;  // how fast the starting speed wears off, per second
    std::vector<float> _scaleOverLife;
    std::vector<float> _alphaOverLife;
    std::vector<Color> _colorOverLife;

    std::vector<Particle> _particles;
    bool _isFlowing = false;
    float _owed = 0;  // particles that the flow has yet to emit
};

}  // namespace Quillmere
