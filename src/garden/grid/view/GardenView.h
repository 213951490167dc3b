#pragma once

#include <tsl/ordered_map.h>

#include <map>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "garden/plants/view/FlowerView.h"
#include "garden/plants/view/MineView.h"
#include "garden/plants/view/TreeView.h"

namespace Quillmere {

class GameCore;
class GardenManager;
class ViewContextManager;

// Keeps a view for every flower, tree and mine of the garden, and knows which entity covers each cell.
class GardenView final : public Component {
public:
    static constexpr const char* HIVE_ENTITY_CONTEXT_ID = "HIVE_CONTEXT";

    // A view asks for the status panel of its entity; the panel sets ActiveEntityStatusPanel while it is open
    // and calls EntityStatusPanelClosed when it goes.
    Event<ProgressableEntityView&> OnEntityStatusPanelRequested;
    Event<> OnEntityStatusPanelClosed;
    Handle<Component> ActiveEntityStatusPanel;

    void Init(GardenManager& gardenManager, FlowerView::Factory& flowerFactory,
              TreeView::Factory& treeFactory, MineView::Factory& mineFactory, GameCore& gameCore,
              ViewContextManager& viewContextManager);

    template <class View>
    using Views = tsl::ordered_map<std::string, Handle<View>>;
    const Views<FlowerView>& AllFlowers() const { return _allFlowers; }
    const Views<MineView>& AllMines() const { return _allMines; }
    const Views<TreeView>& AllTrees() const { return _allTrees; }

    bool HasEntity(glm::ivec2 cell) const { return _gridEntities.contains(Key(cell)); }
    bool HasMine(glm::ivec2 cell) const;
    FlowerView* TryGetFlower(glm::ivec2 cell) const;
    // Moves the view's anchor cell only, which suits the one-cell flowers that can be moved.
    void UpdateEntityGridPosition(GridEntityView& entityView, glm::ivec2 newGridPosition);
    void SetFlowerEffectsVisibility(bool visible);

    void OpenEntityStatusPanel(ProgressableEntityView& view);
    void EntityStatusPanelClosed();
    bool IsEntityStatusPanelOpen() const { return static_cast<bool>(ActiveEntityStatusPanel); }

    // For the garden's own set-up and its tests.
    void Setup();
    void OnEntityDestroyed(const std::string& entityID);

private:
    using CellKey = std::pair<int, int>;
    static CellKey Key(glm::ivec2 cell) { return {cell.x, cell.y}; }

    void Start() override;
    void OnDestroy() override;
    template <class View, class Entity, class Factory>
    void CreateEntity(Views<View>& views, const Factory& factory, const std::shared_ptr<Entity>& entity,
                      bool isNew);
    template <class View>
    bool RemoveView(Views<View>& views, const std::string& entityID);

    std::map<CellKey, Handle<GridEntityView>> _gridEntities;
    Views<FlowerView> _allFlowers;
    Views<TreeView> _allTrees;
    Views<MineView> _allMines;
    GardenManager* _gardenManager = nullptr;
    FlowerView::Factory* _flowerFactory = nullptr;
    TreeView::Factory* _treeFactory = nullptr;
    MineView::Factory* _mineFactory = nullptr;
    GameCore* _gameCore = nullptr;
    ViewContextManager* _viewContextManager = nullptr;
    bool _isSetUp = false;
};

}  // namespace Quillmere
