#pragma once

#include "engine/scene/TemplateFactory.h"

namespace Quillmere {

class SpriteRenderer;
class TimeManager;

// One slanting ray of light.
class LightRayView final : public Component {
public:
    class Factory : public TemplateFactory<LightRayView> {
    public:
        using TemplateFactory::TemplateFactory;
        LightRayView& Create() const { return Make(); }
    };

    SpriteRenderer& Renderer() const { return *_spriteRenderer; }
    float Width() const;

private:
    void ReadFields(Fields& fields) override;

    Handle<SpriteRenderer> _spriteRenderer;
};

// Rays of light that drift from right to left over the garden, in layers at their own heights and speeds,
// placed by the game clock as if they had been drifting long before the garden opened.
class LightRayController final : public Component {
public:
    struct LightRayLayer {
        std::vector<Handle<LightRayView>> Rays;
        Handle<Node> Root;
        float MoveSpeed = 1;
        float NumRays = 1;
        float HeightOffset = 0;
        float StartingXOffset = 0;
    };

    void Init(LightRayView::Factory& lightRayFactory, TimeManager& timeManager);

    float HorizontalExtent = 0;
    const std::vector<LightRayLayer>& Layers() const { return _layers; }
    LightRayView& SpawnLightRay(LightRayLayer& layer, float horizontalOffset);

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void Update(float seconds) override;

    LightRayView::Factory* _lightRayFactory = nullptr;
    std::vector<LightRayLayer> _layers;
    float _width = 0;
    float _spawnOffset = 0;
    float _despawnOffset = 0;
    double _spawnTime = 0;
};

}  // namespace Quillmere
