/*
 * Declares the map view for a friend's home, which combines the friend's attention level, the
 * scene lookup and the introduction cutscene with the common behaviour of a map place.
 */
#pragma once

#include "shell/assets/Lookups.h"
#include "shell/widgets/AttentionBadgeUI.h"
#include "world/overworld/view/OverworldLocationView.h"

namespace Quillmere {

class CutsceneManager;
class ForestFriendManager;
class OffScreenIndicatorPanel;
class SceneLoader;

// A friend's home on the map. The first visit plays the friend's introduction, and the home opens after it.
class OverworldForestFriendView final : public OverworldLocationView {
public:
    // Supplies what setup and taps use unchecked, so it must run before loading completes. The
    // base class has its own Init for the shared services.
    void Init(const BuildingSceneLookup& sceneLookup, SceneLoader& sceneLoader,
              ForestFriendManager& forestFriendManager, OffScreenIndicatorPanel& indicatorPanel,
              CutsceneManager& cutsceneManager);

private:
    void ReadFields(Fields& fields) override;
    void OnLoadComplete() override;
    void SetupOverworldView() override;
    void RefreshAttention() override;
    void HandleTap() override;
    void OpenHome();

    const BuildingSceneLookup* _sceneLookup = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    ForestFriendManager* _forestFriendManager = nullptr;
    OffScreenIndicatorPanel* _indicatorPanel = nullptr;
    CutsceneManager* _cutsceneManager = nullptr;
    // Optional: a home without a badge still drives the indicator.
    Handle<AttentionBadgeUI> _attentionBadge;
    bool _isListening = false;
};

}  // namespace Quillmere
