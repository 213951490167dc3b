/*
 * Keeps the garden's views in step with its entities. Setup makes views for the entities that
 * already exist and then listens for later ones being created or destroyed; CreateEntity and
 * RemoveView do the work for all three kinds. They share three records that must agree: the views
 * by entity ID, the map from covered cells to views, and the registered view contexts. Cell
 * queries go through the map first and then use the entity's ID to tell which kind it is.
 */
#include "garden/grid/view/GardenView.h"

#include "core/lifecycle/GameCore.h"
#include "engine/base/Error.h"
#include "garden/grid/GardenManager.h"
#include "garden/plants/Flower.h"
#include "garden/plants/Mine.h"
#include "garden/plants/Tree.h"
#include "shell/scenes/ViewContextManager.h"

namespace Quillmere {

void GardenView::Init(GardenManager& gardenManager, FlowerView::Factory& flowerFactory,
                      TreeView::Factory& treeFactory, MineView::Factory& mineFactory, GameCore& gameCore,
                      ViewContextManager& viewContextManager) {
    _gardenManager = &gardenManager;
    _flowerFactory = &flowerFactory;
    _treeFactory = &treeFactory;
    _mineFactory = &mineFactory;
    _gameCore = &gameCore;
    _viewContextManager = &viewContextManager;
}

// Setup waits for the load listener because it walks the manager's flowers, trees and mines.
void GardenView::Start() {
    _gameCore->AddLoadListener(Bind(&GardenView::Setup));
}

void GardenView::Setup() {
    // A second call does nothing. Otherwise CreateEntity would throw on the first entity that
    // already has a view, and the listeners could be added twice.
    if (std::exchange(_isSetUp, true)) return;
    // Entities already in the garden are passed as not new; those that arrive through the events
    // below are passed as new.
    for (const auto& [id, flower] : _gardenManager->AllFlowers())
        CreateEntity(_allFlowers, *_flowerFactory, flower, false);
    for (const auto& [id, tree] : _gardenManager->AllTrees())
        CreateEntity(_allTrees, *_treeFactory, tree, false);
    for (const auto& [id, mine] : _gardenManager->AllMines())
        CreateEntity(_allMines, *_mineFactory, mine, false);

    Listen(_gardenManager->OnFlowerCreated, [this](std::shared_ptr<Flower> flower) {
        CreateEntity(_allFlowers, *_flowerFactory, flower, true);
    });
    Listen(_gardenManager->OnTreeCreated,
           [this](std::shared_ptr<Tree> tree) { CreateEntity(_allTrees, *_treeFactory, tree, true); });
    Listen(_gardenManager->OnMineCreated,
           [this](std::shared_ptr<Mine> mine) { CreateEntity(_allMines, *_mineFactory, mine, true); });
    Listen(_gardenManager->OnFlowerDestroyed, &GardenView::OnEntityDestroyed);
    Listen(_gardenManager->OnTreeDestroyed, &GardenView::OnEntityDestroyed);
    Listen(_gardenManager->OnMineDestroyed, &GardenView::OnEntityDestroyed);

    if (!_viewContextManager->ContainsContext(HIVE_ENTITY_CONTEXT_ID)) {
        const ViewContext hive{
            .Position = {-2.24f, 0.361f}, .FeedbackPosition = {-2.24f, 0.361f}, .IsWorldSpace = true};
        // The lambda holds its own copy of the context, since the local one is gone once Setup
        // returns.
        _viewContextManager->Register(HIVE_ENTITY_CONTEXT_ID, GetNode(), [hive] { return hive; });
    }
}

template <class View, class Entity, class Factory>
void GardenView::CreateEntity(Views<View>& views, const Factory& factory,
                              const std::shared_ptr<Entity>& entity, bool isNew) {
    if (!entity) throw ArgumentError("entity");
    // Checked before the factory runs, so a refused duplicate leaves no stray view in the scene.
    if (views.contains(entity->EntityID())) {
        throw ArgumentError("TEntity ({}) already has a view. (EntityID)", entity->EntityID());
    }
    View& view = factory.Create({entity, isNew});
    views.emplace(entity->EntityID(), Handle<View>(&view));
    // Every covered cell points to the same view: an entity on (3, 4) and (4, 4) gets two entries.
    // If a cell is already taken, a warning is logged and the later view replaces the earlier one
    // in the map.
    for (const glm::ivec2 cell : entity->GetFootprintGridPositions()) {
        if (_gridEntities.contains(Key(cell))) {
            GetLog().Warning("WARNING: Already an entity in this base position {}", entity->ItemID());
        }
        _gridEntities[Key(cell)] = Handle<GridEntityView>(&view);
    }
    if (!_viewContextManager->ContainsContext(entity->EntityID()))
        _viewContextManager->Register(entity->EntityID(), view);
}

template <class View>
bool GardenView::RemoveView(Views<View>& views, const std::string& entityID) {
    // False means only that this map lacks the ID, which lets OnEntityDestroyed try the next kind.
    const auto found = views.find(entityID);
    if (found == views.end()) return false;
    View* view = found->second.Get();
    if (view && view->Entity()) {
        const ProgressableEntity& entity = *view->Entity();
        // Checked on a cell that the entity covers: an arch stands round its anchor, not on it.
        const std::vector<glm::ivec2> covered = entity.GetFootprintGridPositions();
        // For an anchor at (4, 5) with a footprint of (3, 5) and (5, 5), the cell checked is (3,
        // 5); the anchor itself has no entry. The anchor is used only when the footprint is empty.
        const glm::ivec2 checked = covered.empty() ? entity.GridPosition() : covered.front();
        const auto mapped = _gridEntities.find(Key(checked));
        // Throws before anything is removed, so a mismatch leaves the records as they were. The
        // search below only finds a cell to name in the message.
        if (mapped == _gridEntities.end() || mapped->second.Get() != view) {
            std::string actual = "not found";
            for (const auto& [cell, cellView] : _gridEntities) {
                if (cellView.Get() == view) {
                    actual = fmt::format("({}, {})", cell.first, cell.second);
                    break;
                }
            }
            throw InvalidOperationError(
                "Atempted to destroy entity view ({}) which has a mismatched grid position. Expected to be "
                "({}, {}) "
                "but is actually {}.",
                entityID, checked.x, checked.y, actual);
        }
        for (const glm::ivec2 cell : covered) {
            const auto entry = _gridEntities.find(Key(cell));
            // A cell that another view has taken over keeps its entry.
            if (entry != _gridEntities.end() && entry->second.Get() == view) _gridEntities.erase(entry);
        }
    }
    views.erase(found);
    if (_viewContextManager->ContainsContext(entityID)) _viewContextManager->Deregister(entityID);
    // Comes after the records are cleared, so a view that lingers to show something is no longer
    // found by ID or cell. The pointer was taken earlier because the erase ends the use of the
    // iterator.
    if (view) view->SignalDestruction();
    return true;
}

void GardenView::OnEntityDestroyed(const std::string& entityID) {
    // Stops at the first map that holds the ID. An ID found in none of them is an error, not a
    // silent no-op.
    if (RemoveView(_allFlowers, entityID) || RemoveView(_allMines, entityID) ||
        RemoveView(_allTrees, entityID))
        return;
    throw Error("Entity ID ({}) does not exist in _allFlowers or _allMines.", entityID);
}

bool GardenView::HasMine(glm::ivec2 cell) const {
    const auto found = _gridEntities.find(Key(cell));
    if (found == _gridEntities.end() || !found->second || !found->second->Entity()) return false;
    return _allMines.contains(found->second->Entity()->EntityID());
}

// Null for an empty cell, for a view or entity that has gone, and for a cell covered by a tree or
// mine, whose ID is not among the flowers.
FlowerView* GardenView::TryGetFlower(glm::ivec2 cell) const {
    const auto found = _gridEntities.find(Key(cell));
    if (found == _gridEntities.end() || !found->second || !found->second->Entity()) return nullptr;
    const auto flower = _allFlowers.find(found->second->Entity()->EntityID());
    return flower == _allFlowers.end() ? nullptr : flower->second.Get();
}

void GardenView::UpdateEntityGridPosition(GridEntityView& entityView, glm::ivec2 newGridPosition) {
    // The old cell is read from the entity, so call this before the entity's own position changes;
    // afterwards the wrong entry would be erased.
    _gridEntities.erase(Key(entityView.Entity()->GridPosition()));
    _gridEntities[Key(newGridPosition)] = Handle<GridEntityView>(&entityView);
}

void GardenView::SetFlowerEffectsVisibility(bool visible) {
    for (const auto& [id, view] : _allFlowers) {
        if (view) view->SetEffectsVisibility(visible);
    }
}

void GardenView::OpenEntityStatusPanel(ProgressableEntityView& view) {
    OnEntityStatusPanelRequested.Raise(view);
}

void GardenView::EntityStatusPanelClosed() {
    // Cleared before the event is raised, so listeners already see IsEntityStatusPanelOpen as
    // false.
    ActiveEntityStatusPanel = {};
    OnEntityStatusPanelClosed.Raise();
}

void GardenView::OnDestroy() {
    // Works from the IDs alone, so it does not matter whether a view's node has already been
    // destroyed.
    auto deregister = [this](const auto& views) {
        for (const auto& [id, view] : views) {
            if (_viewContextManager->ContainsContext(id)) _viewContextManager->Deregister(id);
        }
    };
    deregister(_allFlowers);
    deregister(_allTrees);
    deregister(_allMines);
}

}  // namespace Quillmere
