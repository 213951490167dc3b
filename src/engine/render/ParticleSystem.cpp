/*
 * Emits particles in a burst, a steady flow or both, and draws each as a sprite or a dot. Play
 * starts the emission, and Update ages the particles, removes those whose life is over and
 * continues the flow. A particle keeps only what was rolled for it at the start; Draw works out
 * its place, size and colour from its age.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace Quillmere {
namespace {

constexpr float MAX_PARTICLES = 2000;

float Mix(float from, float to, float fraction) {
    return std::lerp(from, to, fraction);
}

// The values are spread evenly over a life from 0 to 1.
template <class Value>
Value OverLife(const std::vector<Value>& values, float life, Value fallback) {
    if (values.empty()) return fallback;
    // With three values, a life of 0.75 gives place 1.5, halfway between the second and the third.
    // The std::min below keeps a life of exactly 1 within the list.
    const float place = life * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Mix(values[index], values[std::min(index + 1, values.size() - 1)], glm::fract(place));
}

}  // namespace

void ParticleSystem::Play() {
    for (int i = 0; i < _burst; ++i) Emit(0);
    // Playing again repeats the burst but never starts a second flow.
    if (_isFlowing || _rate == 0) return;
    _isFlowing = true;
    // Running the flow for the longest lifetime at once fills the effect as if it had long been
    // going; Emit leaves out those that would be gone by now.
    if (_prewarm) Flow(std::max(_lifetime.x, _lifetime.y));
}

void ParticleSystem::Draw(DrawList& list) {
    const Affine& toWorld = GetNode().ToWorld();
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float width = particle.diameter * OverLife(_scaleOverLife, life, 1.0f);
        Color color = Tint() * OverLife(_colorOverLife, life, Color());
        color.a *= OverLife(_alphaOverLife, life, 1.0f);

        if (const Sprite* sprite = particle.sprite) {
            const Rect rect = sprite->WorldRect();
            // One scale for both axes makes the sprite `width` wide and keeps its proportions.
            const Affine placement =
                Affine::From(PositionOf(particle), particle.tilt + particle.spin * particle.age,
                             glm::vec2(width / rect.Size().x));
            list.AddSprite(*sprite, toWorld * placement, rect, color);
        } else {
            list.AddDot(toWorld, PositionOf(particle), width, color);
        }
    }
}

void ParticleSystem::ReadFields(Fields& fields) {
    Drawable::ReadFields(fields);
    fields.Read("sprite", _sprites);
    fields.ReadPositive("burst", _burst);
    fields.ReadPositive("rate", _rate);
    fields.Read("prewarm", _prewarm);
    fields.Read("autoplay", _autoplay);
    fields.ReadPositive("lifetime", _lifetime);
    fields.ReadPositive("diameter", _diameter);
    fields.Read("speed", _speed);
    fields.Read("direction", _direction);
    fields.Read("tilt", _tilt);
    fields.Read("spin", _spin);
    fields.Read("gravity", _gravity);
    fields.ReadPositive("drag", _drag);
    fields.Read("scaleOverLife", _scaleOverLife);
    fields.Read("alphaOverLife", _alphaOverLife);
    fields.Read("colorOverLife", _colorOverLife);

    if (_burst == 0 && _rate == 0) fields.Fail("<ParticleSystem> needs \"burst\" or \"rate\"");
    // Estimates the most that live at once, counting at least one second of flow: a burst of 500
    // and a rate of 300 over 5 seconds make 2000, which just passes.
    if (static_cast<float>(_burst) + _rate * std::max({_lifetime.x, _lifetime.y, 1.0f}) > MAX_PARTICLES)
        fields.Fail(fmt::format("more than {} particles at once", MAX_PARTICLES));
}

// Not at the start: a view that waits for the effect to end may start first.
void ParticleSystem::OnCreate() {
    if (_autoplay) Play();
}

void ParticleSystem::Update(float seconds) {
    // Ageing comes before Flow, because new particles already have their right age and would
    // otherwise be aged twice.
    for (Particle& particle : _particles) particle.age += seconds;
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_isFlowing) Flow(seconds);
}

// Each particle is as old as if it had left on time, so a flow is even at any frame rate.
void ParticleSystem::Flow(float seconds) {
    // The fraction left over waits for the next call. At a rate of 10, a quarter of a second owes
    // 2.5: two particles leave, aged 0.15 and 0.05 seconds, and 0.5 stays owed.
    _owed += _rate * seconds;
    while (_owed >= 1) Emit(--_owed / _rate);
}

void ParticleSystem::Emit(float age) {
    Random& random = GetEngine().EffectsRandom();
    const auto roll = [&](Range range) { return random.Between(range.x, range.y); };
    const float lifetime = roll(_lifetime);
    // After a long frame or a prewarm, a particle may have outlived itself before it is made.
    // Dropping it also keeps age / lifetime below 1 in Draw.
    if (age >= lifetime) return;

    const float direction = glm::radians(roll(_direction));
    _particles.push_back({
        .sprite = _sprites.empty() ? nullptr : _sprites[random.Range(0, static_cast<int>(_sprites.size()))],
        .source = {random.Value(), random.Value()},
        .velocity = glm::vec2(std::cos(direction), std::sin(direction)) * roll(_speed),
        .diameter = roll(_diameter),
        .tilt = roll(_tilt),
        .spin = roll(_spin),
        .lifetime = lifetime,
        .age = age,
    });
}

glm::vec2 ParticleSystem::PositionOf(const Particle& particle) const {
    const float age = particle.age;
    // The distance under a speed that decays exponentially. With a drag of 2 it approaches half a
    // second's travel at the starting speed. Gravity is added apart from this, without drag.
    const float coasted = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
    return GetNode().LocalRect().At(particle.source) + particle.velocity * coasted +
           _gravity * (age * age / 2);
}

}  // namespace Quillmere
