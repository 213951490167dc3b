/*
 * Declares the tappable sign that belongs to one garden entity and stands for either an action to
 * start or something to collect. The factory makes a marker and attaches it to its entity in one
 * step; after that SetupMarker takes the type, icon and item to show, and HideMarker is its
 * counterpart. Pointer input arrives through IPressListener, and a click goes on to MarkerTapped.
 */
#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/tween/TweenHandle.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

class GameCore;
class GardenView;
class MilestoneManager;
class ModalDialogManager;
class ProgressableEntityView;
class SceneLoader;
struct Sprite;
class SpriteRenderer;

// The bouncing sign over a flower or a mine: something can start here, or something waits to be collected.
// Tapping it is tapping the entity.
class EntityActionMarker final : public Component, public IPressListener {
public:
    class Factory : public TemplateFactory<EntityActionMarker> {
    public:
        using TemplateFactory::TemplateFactory;
        // AttachMarker runs before the marker is returned, so a caller can go straight on to
        // SetupMarker and need not attach it again.
        EntityActionMarker& Create(ProgressableEntityView& entityView, Node& entityViewTransform) const {
            EntityActionMarker& marker = Make();
            marker.AttachMarker(entityView, entityViewTransform);
            return marker;
        }
    };

    enum class ActionMarkerType { DoAction, Collect };
    // The id constants below cover five of these seven icons: Clear and Collect have none here, so
    // an enumerator's position cannot be used to find its id.
    enum class ActionMarkerIcons { Nurture, Harvest, Clear, DeepMassage, Sing, Water, Collect };

    static constexpr const char* ACTIONMARKER_ICONID_NURTURE = "ActionIcon_Nurture";
    static constexpr const char* ACTIONMARKER_ICONID_HARVEST = "ActionIcon_Harvest";
    static constexpr const char* ACTIONMARKER_ICONID_DEEPMASSAGE = "ActionIcon_DeepMassage";
    static constexpr const char* ACTIONMARKER_ICONID_SING = "ActionIcon_Sing";
    static constexpr const char* ACTIONMARKER_ICONID_WATER = "ActionIcon_Water";
    static constexpr float MARKER_BASE_HEIGHT = 0.5f;
    static constexpr float MARKER_ICON_WIDTH = 2.0f;
    static constexpr float MARKER_ICON_HEIGHT = 2.25f;
    static constexpr int LEVEL_TO_STOP_DO_ACTION_BOUNCE = 3;

    void Init(GameCore& gameCore, SceneLoader& sceneLoader, ModalDialogManager& modalDialogManager,
              MilestoneManager& milestoneManager, AssetLoader& assetLoader, GardenView& gardenView);

    void AttachMarker(ProgressableEntityView& entityView, Node& entityViewTransform);
    void SetupMarker(ActionMarkerType type, ActionMarkerIcons icon, const std::string& itemID);
    void HideMarker();
    void SetEntitySelected(bool isSelected);
    bool MarkerDisplayed() const;
    void KillAnimation();
    // Dereferences the handle without a test, so it may be called only once the holder is set.
    Node& Holder() const { return *_markerHolder; }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void LateUpdate(float seconds) override;
    void OnPointerDown(Pointer& pointer) override;
    void OnPointerUp(Pointer& pointer) override;
    // The pointer is ignored: where on the sign the tap landed makes no difference.
    void OnPointerClick(Pointer&) override { MarkerTapped(); }
    void MarkerTapped();
    void DoBounceAnimation();
    void OnIconSpriteLoaded(const Sprite* sprite);

    TweenHandle _animationSequence;
    // These services start out null and Init is the one method handed them, so it has to run
    // before they are used.
    GameCore* _gameCore = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    ModalDialogManager* _modalDialogManager = nullptr;
    MilestoneManager* _milestoneManager = nullptr;
    AssetLoader* _assetLoader = nullptr;
    GardenView* _gardenView = nullptr;
    Handle<SpriteRenderer> _collectRenderer, _doActionRenderer, _iconImage, _moveModeRenderer;
    Handle<Node> _markerHolder;
    Handle<ProgressableEntityView> _entityView;
    bool _showMarker = false;
    bool _isSelected = false;
};

}  // namespace Quillmere
