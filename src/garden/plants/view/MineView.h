/*
 * Declares the view of a mine, which adds fog, an open or closed state and a placement overlay to
 * the general view of a progressable entity. Openness and fog are both asked for through functions
 * that look at the grid and the renderer, so there is no flag to keep in step with them.
 */
#pragma once

#include "core/wiring/Forward.h"
#include "engine/tween/TweenHandle.h"
#include "garden/grid/view/EntityActionMarker.h"
#include "garden/grid/view/ProgressableEntityView.h"
#include "garden/plants/Mine.h"

namespace Quillmere {

class GridRenderer;
class ItemManager;
class MilestoneManager;

// An obstacle on the grid: closed and fogged while other obstacles wall it in, open once free ground touches
// it. From level 5 a tap on an open one asks for its panel, whose button clears it.
class MineView final : public ProgressableEntityView {
public:
    using CreationData = GridEntityViewCreationData<Mine>;
    class Factory : public TemplateFactory<MineView> {
    public:
        using TemplateFactory::TemplateFactory;
        // Start reads the mine without a test, so the entity is set here, inside Make's callback.
        MineView& Create(const CreationData& creationData) const {
            return Make([&](MineView& view) { view.Setup(creationData.Entity); });
        }
    };

    static constexpr float FOG_STARTING_OPACITY = 0.6f;
    static constexpr int LEVEL_TO_ALLOW_TAPS = 5;

    void Init(GridView& gardenBounds, ItemManager& itemManager,
              EntityActionMarker::Factory& entityActionMarkerFactory, AnalyticsManager& analyticsManager,
              MilestoneManager& milestoneManager, AudioController& audioController,
              GridRenderer& gridRenderer);

    // The unchecked cast holds because the factory's creation data is typed for Mine; the entity
    // must not be null.
    Mine& MineEntity() const { return static_cast<Mine&>(*_entity); }
    bool IsMineOpen() const;
    bool IsFogShown() const;
    const std::string& CurrentMineFilename() const { return _currentMineFilename; }
    void HandleTap() override;
    void SetEntityUIActive(bool active) override;
    void UpdateEntityActionMarker();
    void TurnOffPlacementOverlay();

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnDestroy() override;
    void UpdateMineVisualStatus();
    void SetupStatusPanel();
    void SetupPlacementOverlay();
    void ShowFog(const Sprite* sprite);

    GridView* _gardenBounds = nullptr;
    ItemManager* _itemManager = nullptr;
    EntityActionMarker::Factory* _entityActionMarkerFactory = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    MilestoneManager* _milestoneManager = nullptr;
    AudioController* _audioController = nullptr;
    GridRenderer* _gridRenderer = nullptr;
    // Empty until Start has run, which is why UpdateEntityActionMarker and SetEntityUIActive test
    // it.
    Handle<EntityActionMarker> _entityActionMarker;
    Handle<SpriteRenderer> _fogRenderer;
    // Name of the picture last asked for, which may still be loading.
    std::string _currentMineFilename;
    TweenHandle _fogTweenSequence;
    TweenHandle _fogTweenDelayedCall;
    // Held only while the overlay is on; TurnOffPlacementOverlay resets it.
    Subscription _panelClosing;
    bool _isOverlayOn = false;
};

}  // namespace Quillmere
