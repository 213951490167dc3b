#pragma once

#include "shell/assets/Lookups.h"
#include "shell/widgets/AttentionBadgeUI.h"
#include "world/overworld/view/BuildingStatusPanel.h"
#include "world/overworld/view/OverworldLocationView.h"

namespace Quillmere {

class OffScreenIndicatorPanel;
class SceneLoader;
struct OverworldBuildingData;

// A village building: a ruin until the player rebuilds it, then a door into its workshop.
class OverworldBuildingView final : public OverworldLocationView {
public:
    static constexpr float REBUILD_FADE_SECONDS = 0.5f;

    void Init(const BuildingStatusPanel::Factory& buildingStatusPanelFactory,
              const BuildingSceneLookup& sceneLookup, SceneLoader& sceneLoader,
              OffScreenIndicatorPanel& indicatorPanel);

    bool IsRebuilt() const { return _isRebuilt; }
    bool IsRebuilding() const { return _rebuilding.IsRunning(); }
    // Fades to the new building and then asks the manager to rebuild. Called by the rebuild panel.
    void StartRebuild();

private:
    void ReadFields(Fields& fields) override;
    void OnLoadComplete() override;
    void SetupOverworldView() override;
    void RefreshAttention() override;
    void HandleTap() override;
    void SetRebuilt(bool isRebuilt);
    Routine Rebuild();

    const BuildingStatusPanel::Factory* _buildingStatusPanelFactory = nullptr;
    const BuildingSceneLookup* _sceneLookup = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    OffScreenIndicatorPanel* _indicatorPanel = nullptr;

    const Sprite* _ruinedSprite = nullptr;
    const Sprite* _rebuiltSprite = nullptr;
    Handle<AttentionBadgeUI> _attentionBadge;
    const OverworldBuildingData* _overworldBuildingData = nullptr;
    bool _isRebuilt = false;
    bool _isListening = false;
    RoutineHandle _rebuilding;
};

}  // namespace Quillmere
