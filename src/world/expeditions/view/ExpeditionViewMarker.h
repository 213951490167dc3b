/*
 * Declares the map pin for one expedition, a scene component that also listens for presses and
 * drags. Its factory makes it from an expedition ID, a location ID, a grid position and a display
 * offset, and Init hands it the game services it works with. Drawing goes through handles to
 * nodes, renderers, texts and a line. Small flags carry what one callback learns to the others:
 * whether the pin is on screen, may animate, has been dragged or has its sprites. Other code reads
 * its place and state through const getters and can trigger a tap without a pointer.
 */
#pragma once

#include <memory>

#include "engine/input/Collider.h"
#include "engine/input/Pointer.h"
#include "engine/render/Line.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

// Forward declarations are enough here, since the header only holds pointers, references and a
// shared_ptr to these types. Code that calls into them needs their full headers.
class Expedition;
class ExpeditionManager;
class GameCore;
class Inventory;
class OffScreenIndicatorPanel;
class OverworldManager;
class OverworldSceneAssistant;
class SceneLoader;
class SceneManager;

// An expedition's pin on the map: its kind, a countdown while the bees are away, a site's stars, and the
// dotted way home once it has started. It drops in the first time its place comes into view, rests small
// while off screen, and opens the start or in-progress panel when tapped.
class ExpeditionViewMarker final : public Component, public IPressListener, public IDragListener {
public:
    static constexpr float OFF_SCREEN_MARKER_SCALE = 0.6f;
    // Static, so the lines of all markers share this one end point.
    static constexpr glm::vec2 DOTTED_LINE_END{1.5f, -2.55f};  // the hive's door on the map

    // Create returns a reference, so the caller gets no ownership of the marker.
    class Factory : public TemplateFactory<ExpeditionViewMarker> {
    public:
        using TemplateFactory::TemplateFactory;

        // An empty expedition ID throws.
        ExpeditionViewMarker& Create(const std::string& expeditionID, const std::string& locationID,
                                     glm::ivec2 gridPosition, glm::vec2 displayOffset) const;
    };

    // Takes one reference for each of the nine service pointers below, which are null beforehand.
    // Code that uses those services must therefore not run before Init.
    void Init(GameCore& gameCore, Inventory& inventory, ExpeditionManager& expeditionManager,
              SceneLoader& sceneLoader, SceneManager& scenes, OffScreenIndicatorPanel& indicatorPanel,
              OverworldManager& overworldManager, AssetLoader& assetLoader,
              OverworldSceneAssistant& sceneAssistant);

    const std::string& LocationID() const { return _locationID; }
    glm::ivec2 GridPosition() const { return _gridPosition; }
    // The expedition's ID doubles as the marker's own, so two markers for one expedition could not
    // be told apart by it. The reference is good only while the marker lives.
    const std::string& UniqueID() const { return _expeditionID; }
    bool IsOnScreen() const { return _isOnScreen; }
    bool CanPlayAnimations() const { return _canPlayAnimations; }
    // As if the marker itself were tapped.
    void PerformTap() { HandleTap(); }

private:
    // These overrides are private, so outside code reaches them through the base types and not
    // through the marker itself.
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void Update(float seconds) override;
    void OnDestroy() override;
    void OnPointerDown(Pointer& pointer) override;
    void OnPointerUp(Pointer& pointer) override;
    // The pointer is ignored: a single drag event of any length sets the flag.
    void OnDrag(Pointer&) override { _hasBeenDragged = true; }

    void OnLoadComplete();
    void OnMarkerSprites(const MarkerSprites& sprites);
    Routine WaitForCamera();
    void UpdateStatus();
    void UpdateAttention();
    void UpdateSiteStars();
    void HandleStarted();
    void HandleCompleted();
    void PlaySeenAnimation(bool isOnScreen);
    void PlayFirstSightAnimation(bool isOnScreen);
    void HandleTap();
    // The scene name selects the panel, so one method can serve both the start and the in-progress
    // panel.
    void OpenPanel(const std::string& sceneName);

    GameCore* _gameCore = nullptr;
    Inventory* _inventory = nullptr;
    ExpeditionManager* _expeditionManager = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    SceneManager* _scenes = nullptr;
    OffScreenIndicatorPanel* _indicatorPanel = nullptr;
    OverworldManager* _overworldManager = nullptr;
    AssetLoader* _assetLoader = nullptr;
    OverworldSceneAssistant* _sceneAssistant = nullptr;

    std::string _expeditionID;
    std::string _locationID;
    glm::ivec2 _gridPosition{};
    glm::vec2 _displayOffset{};
    // Shared, because IExpeditionPanel::Setup takes a shared_ptr and a panel may hold on to the
    // expedition by itself.
    std::shared_ptr<Expedition> _expedition;

    Handle<Node> _markerOffsetTransform;
    Handle<Node> _rendererRootTransfrom;
    Handle<SpriteRenderer> _markerSpriteRenderer;
    // Story, discovery and active each have a pair of icons, one normal and one for when the
    // expedition can't start.
    Handle<SpriteRenderer> _storyIconSpriteRenderer;
    Handle<SpriteRenderer> _storyCantStartIconSpriteRenderer;
    Handle<SpriteRenderer> _discoveryIconSpriteRenderer;
    Handle<SpriteRenderer> _discoveryCantStartIconSpriteRenderer;
    Handle<SpriteRenderer> _activeIconSpriteRenderer;
    Handle<SpriteRenderer> _activeCantStartIconSpriteRenderer;
    Handle<SpriteRenderer> _siteRewardImage;
    Handle<Node> _siteStarsHolder;
    Handle<Node> _starLeftSpriteRenderer;
    Handle<Node> _starCenterSpriteRenderer;
    Handle<Node> _starRightSpriteRenderer;
    Handle<Text> _timerText;
    Handle<Node> _timerHolder;
    Handle<Line> _dottedLine;
    Handle<Collider> _onScreenCollider;
    // Plain pointers that start null and do not keep the sprites alive.
    const Sprite* _markerSprite = nullptr;
    const Sprite* _markerCantStartSprite = nullptr;
    TweenHandle _rootTween;
    bool _isOnScreen = false;
    bool _canPlayAnimations = false;
    bool _hasBeenDragged = false;
    bool _hasSprites = false;
};

}  // namespace Quillmere
