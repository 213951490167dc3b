#pragma once

#include <tsl/ordered_map.h>

#include "garden/bees/view/BeeView.h"

namespace Quillmere {

class ExpeditionManager;
class GameCore;

// Keeps a view for each bee that belongs in this scene: the gardeners in the garden, the explorers who are
// away on the map.
class BeeViewManager final : public Component {
public:
    using BeeViews = tsl::ordered_map<std::string, Handle<BeeView>>;

    void Init(BeeManager& beeManager, BeeView::Factory& beeViewFactory, GameCore& gameCore,
              ExpeditionManager& expeditionManager, SceneLoader& sceneLoader);

    const BeeViews& AllBeeViews() const { return _allBeeViews; }
    void UpdateBeeViewsInScene();
    void SetBeesVisibility(bool visible);

private:
    void Start() override;
    Routine UpdateNextFrame();

    BeeViews _allBeeViews;
    BeeManager* _beeManager = nullptr;
    BeeView::Factory* _beeViewFactory = nullptr;
    GameCore* _gameCore = nullptr;
    ExpeditionManager* _expeditionManager = nullptr;
    SceneLoader* _sceneLoader = nullptr;
};

}  // namespace Quillmere
