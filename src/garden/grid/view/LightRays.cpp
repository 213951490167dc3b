/*
 * Spreads each layer's rays over a strip and drifts them left, sending a ray back to the right
 * edge once it has passed the left one by its own width. The extent read from the fields fixes
 * both edges in OnCreate, and Start spawns against them with the factory and clock reading stored
 * by Init, so those steps must come first.
 */
#include "garden/grid/view/LightRays.h"

#include "core/time/DateTimeExtensions.h"
#include "core/time/TimeManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Quillmere {

void LightRayView::ReadFields(Fields& fields) {
    fields.Require("spriteRenderer", _spriteRenderer);
}

float LightRayView::Width() const {
    const Sprite* sprite = _spriteRenderer->GetSprite();
    // Pixels become world units, then scale applies: 200 pixels at 100 per unit and scale 1.5 make
    // 3. No sprite counts as width 0.
    return sprite ? sprite->size.x / sprite->pixelsPerUnit * _spriteRenderer->GetNode().Scale().x : 0;
}

void LightRayController::Init(LightRayView::Factory& lightRayFactory, TimeManager& timeManager) {
    _lightRayFactory = &lightRayFactory;
    _spawnTime = DateTimeExtensions::SecondsSinceEpoch(timeManager.Time());
}

void LightRayController::ReadFields(Fields& fields) {
    fields.Require("horizontalExtent", HorizontalExtent);
    for (Fields* record : fields.Records("layer")) {
        LightRayLayer& layer = _layers.emplace_back();
        record->Read("moveSpeed", layer.MoveSpeed);
        record->Read("numRays", layer.NumRays);
        record->Read("heightOffset", layer.HeightOffset);
        record->Read("startingXOffset", layer.StartingXOffset);
    }
}

void LightRayController::OnCreate() {
    _width = 2 * HorizontalExtent;
    _spawnOffset = HorizontalExtent;
    _despawnOffset = -HorizontalExtent;
}

void LightRayController::Start() {
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        LightRayLayer& layer = _layers[i];
        for (int k = 0; k < layer.NumRays; ++k) {
            // The root is made with the first ray, so a layer without rays gets none.
            if (!layer.Root) {
                Node& root = GetNode().CreateChild(fmt::format("Layer{}", i));
                root.SetLocalPosition({0, layer.HeightOffset});
                layer.Root = Handle<Node>(&root);
            }
            // Even spacing: 4 rays start at 0, 0.25, 0.5 and 0.75 of the path.
            SpawnLightRay(layer, static_cast<float>(k) / layer.NumRays);
        }
    }
}

LightRayView& LightRayController::SpawnLightRay(LightRayLayer& layer, float horizontalOffset) {
    LightRayView& ray = _lightRayFactory->Create();
    ray.GetNode().SetParent(*layer.Root);
    const float width = ray.Width();
    // Brings the sine into 0 to 1. Rays of one layer share this shift, so it keeps their spacing.
    const double shift = (std::sin(_spawnTime * layer.MoveSpeed) + 1) * 0.5;
    const float phase =
        static_cast<float>(layer.StartingXOffset / (_width + width) + horizontalOffset + shift);
    // Keeps the fraction, so 1.3 becomes 0.3; a negative remainder, possible with a negative
    // starting offset, becomes 0.
    const float t = std::clamp(std::fmod(phase, 1.0f), 0.0f, 1.0f);
    // With extent 10 and width 2 the path runs from 10 to -12, so t = 0.5 lands at -1.
    ray.GetNode().SetLocalPosition({_spawnOffset + t * (_despawnOffset - width - _spawnOffset), 0});
    layer.Rays.emplace_back(&ray);
    return ray;
}

void LightRayController::Update(float seconds) {
    for (LightRayLayer& layer : _layers) {
        for (const Handle<LightRayView>& ray : layer.Rays) {
            if (!ray) continue;
            Node& node = ray->GetNode();
            glm::vec2 position = node.LocalPosition();
            // Waiting for the full width matches the end of the path used when spawning.
            if (position.x < _despawnOffset - ray->Width()) position = {_spawnOffset, 0};
            position.x -= layer.MoveSpeed * seconds;
            node.SetLocalPosition(position);
        }
    }
}

}  // namespace Quillmere
