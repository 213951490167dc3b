#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

class GameCore;
class HiveManager;
class SceneLoader;

// The hive as it stands in the garden and on the map. A quick tap goes in from the garden, and home from
// the map.
class InWorldHiveView final : public Component, public IPressListener, public IDragListener {
public:
    static constexpr double TAP_MAX_DURATION = 0.5;  // seconds of real time

    void Init(SceneLoader& sceneLoader, AssetLoader& assetLoader, HiveManager& hiveManager,
              GameCore& gameCore);

    glm::vec2 FrontDoorWorldPosition() const { return GetNode().ToWorld() * _hiveFrontDoorLocalPosition; }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnPointerDown(Pointer& pointer) override;
    void OnPointerUp(Pointer& pointer) override;
    void OnDrag(Pointer&) override { _hasBeenDragged = true; }
    Routine TapTimer();
    void HandleTap();

    SceneLoader* _sceneLoader = nullptr;
    AssetLoader* _assetLoader = nullptr;
    HiveManager* _hiveManager = nullptr;
    GameCore* _gameCore = nullptr;
    Handle<SpriteRenderer> _spriteRenderer;
    glm::vec2 _hiveFrontDoorLocalPosition{2.75f, -0.6f};
    bool _hasBeenDragged = false;
    bool _isPressed = false;
    RoutineHandle _tapTimer;
};

}  // namespace Quillmere
