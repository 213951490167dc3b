/*
 * Holds the garden's entities in one ordered map per kind and tells listeners when one comes or
 * goes. Factories bring entities in through Register, and an entity that finishes its last stage
 * calls Destroy on itself. Both paths end in shared templates, which keep an ID unique across the
 * three maps and retire whatever is refused or removed. The same maps feed the save record and the
 * questions about work that is waiting, while used cells and discovered kinds outlive the entities
 * that caused them.
 */
#include "garden/grid/GardenManager.h"

#include "garden/plants/Flower.h"
#include "garden/plants/Mine.h"
#include "garden/plants/Tree.h"

namespace Quillmere {
namespace {

using FlowerStage = Flower::FlowerStage;

// std::invoke accepts both a lambda and a pointer to a member function such as &Mine::CanInteract.
// An empty map gives false.
template <class Entity, class Test>
bool Any(const GardenManager::Entities<Entity>& entities, Test test) {
    return std::ranges::any_of(entities.values_container(),
                               [&test](const auto& entry) { return std::invoke(test, *entry.second); });
}

// Leaves out an entity that has completed its last stage and is about to go.
template <class Entity>
auto RecordsOf(const GardenManager::Entities<Entity>& entities) {
    std::vector<decltype(std::declval<Entity>().SaveData())> records;
    for (const auto& [entityID, entity] : entities) {
        if (!entity->IsComplete()) records.push_back(entity->SaveData());
    }
    return records;
}

}  // namespace

// FindEntity searches all three maps, so a tree cannot take a flower's ID either. A refused entity
// is retired, which stops a timer it may have restored from its save, and no event is raised for
// it. Its cell is marked as used all the same.
template <class Entity>
void GardenManager::Add(Entities<Entity>& entities, const std::shared_ptr<Entity>& entity,
                        const Event<std::shared_ptr<Entity>>& onCreated) {
    if (FindEntity(entity->EntityID())) {
        entity->Retire();
    } else {
        entities.emplace(entity->EntityID(), entity);
        onCreated.Raise(entity);
    }
    RegisterInteractedTile(entity->GridPosition());
}

template <class Entity>
void GardenManager::Remove(Entities<Entity>& entities, const std::string& entityID,
                           const Event<std::string>& onDestroyed) {
    if (!entities.contains(entityID)) return;
    // This copy keeps the entity alive once the map lets go of it. The entry goes before the event
    // is raised, so a listener that calls FindEntity with the ID gets null.
    const std::shared_ptr<Entity> entity = entities.at(entityID);
    entities.erase(entityID);
    entity->Retire();
    onDestroyed.Raise(entityID);
}

// Raises no destroyed events, unlike Remove. Retiring comes first because a view may still hold an
// entity after the map is cleared.
template <class Entity>
void GardenManager::RemoveAll(Entities<Entity>& entities) {
    for (const auto& [entityID, entity] : entities) entity->Retire();
    entities.clear();
}

// Goes through AddDiscovery, not MarkFlowerAsDiscovered, so loading raises no OnFlowerDiscovered.
// Of the record, only the discoveries are read here.
void GardenManager::Setup(const GardenManagerSaveData& saveData) {
    for (const std::string& flowerID : saveData.DiscoveredFlowerIDs) AddDiscovery(flowerID);
}

GardenManagerSaveData GardenManager::GetSaveData() const {
    // The three lists fill the record's first fields by position, so their order must match the
    // declaration.
    GardenManagerSaveData saveData{RecordsOf(_allFlowers), RecordsOf(_allTrees), RecordsOf(_allMines)};
    for (const auto& [x, y] : _allInteractedTiles) saveData.InteractedTiles.emplace_back(x, y);
    saveData.DiscoveredFlowerIDs.assign(_discoveredFlowerIDs.begin(), _discoveredFlowerIDs.end());
    return saveData;
}

void GardenManager::Restart() {
    RemoveAll(_allFlowers);
    RemoveAll(_allTrees);
    RemoveAll(_allMines);
    _allInteractedTiles.clear();
    _discoveredFlowerIDs.clear();
    FlowerDiscoveredAnimationPlaying = false;

    OnFlowerCreated.Clear();
    OnTreeCreated.Clear();
    OnMineCreated.Clear();
    OnFlowerDestroyed.Clear();
    OnTreeDestroyed.Clear();
    OnMineDestroyed.Clear();
    OnFlowerDiscovered.Clear();
    OnFlowerDiscoveredAnimationComplete.Clear();
}

void GardenManager::Register(const std::shared_ptr<Flower>& flower) {
    Add(_allFlowers, flower, OnFlowerCreated);
}

void GardenManager::Register(const std::shared_ptr<Tree>& tree) {
    Add(_allTrees, tree, OnTreeCreated);
}

void GardenManager::Register(const std::shared_ptr<Mine>& mine) {
    Add(_allMines, mine, OnMineCreated);
}

// Takes the ID by value because a caller may pass the entity's own EntityID(), a reference that
// would dangle once the entity is freed. Add lets an ID into one map only, so the calls that find
// nothing just return.
void GardenManager::Destroy(std::string entityID) {
    Remove(_allMines, entityID, OnMineDestroyed);
    Remove(_allFlowers, entityID, OnFlowerDestroyed);
    Remove(_allTrees, entityID, OnTreeDestroyed);
}

std::shared_ptr<ProgressableEntity> GardenManager::FindEntity(const std::string& entityID) const {
    if (_allFlowers.contains(entityID)) return _allFlowers.at(entityID);
    if (_allTrees.contains(entityID)) return _allTrees.at(entityID);
    if (_allMines.contains(entityID)) return _allMines.at(entityID);
    return nullptr;
}

void GardenManager::RegisterInteractedTiles(std::span<const glm::ivec2> cells) {
    for (const glm::ivec2 cell : cells) RegisterInteractedTile(cell);
}

// The event is raised only the first time: for a kind already in the set, the insertion reports
// false.
void GardenManager::MarkFlowerAsDiscovered(const std::string& flowerID, const std::string& entityID) {
    if (AddDiscovery(flowerID)) OnFlowerDiscovered.Raise(flowerID, entityID);
}

bool GardenManager::DoesRequireAttention() const {
    const auto needsCare = [](const Flower& flower) {
        return flower.GetFlowerStage() != FlowerStage::Clearing && flower.CanInteract();
    };
    return Any(_allFlowers, needsCare) || Any(_allMines, &Mine::CanInteract) ||
           Any(_allTrees, &Tree::CanInteract);
}

// Looks at the price alone, so a flower whose timer is still running counts too. Each flower is
// tested by itself; two that pass may cost more together than the player has.
bool GardenManager::PlayerCanAffordAnyFlowerHarvest() const {
    return Any(_allFlowers, [](const Flower& flower) {
        return flower.GetFlowerStage() == FlowerStage::Harvesting && flower.HasInteractCost();
    });
}

// Partly harvested means that at least one interaction of the stage has counted: progress 1
// qualifies, 0 does not.
bool GardenManager::GardenHasPartiallyHarvestedFlowers() const {
    return Any(_allFlowers, [](const Flower& flower) {
        return flower.GetFlowerStage() == FlowerStage::Harvesting && flower.CurrentStageProgressIndex() > 0;
    });
}

bool GardenManager::AddDiscovery(const std::string& flowerID) {
    // Kept even when no flower has the ID any more: a save is never refused for what it remembers.
    return _discoveredFlowerIDs.insert(flowerID).second;
}

}  // namespace Quillmere
