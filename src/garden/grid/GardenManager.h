#pragma once

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <memory>
#include <set>
#include <span>
#include <string>

#include "core/lifecycle/IRestartable.h"
#include "engine/base/Event.h"
#include "garden/grid/GardenManagerSaveData.h"

namespace Quillmere {

class Flower;
class Mine;
class ProgressableEntity;
class Tree;

// Owns every flower, tree and mine, and remembers which cells have ever been used and which kinds of flower
// the player has discovered.
class GardenManager final : public IRestartable {
public:
    // By entity ID, oldest first.
    template <class Entity>
    using Entities = tsl::ordered_map<std::string, std::shared_ptr<Entity>>;

    Event<std::shared_ptr<Flower>> OnFlowerCreated;
    Event<std::shared_ptr<Tree>> OnTreeCreated;
    Event<std::shared_ptr<Mine>> OnMineCreated;
    // The entity's ID.
    Event<std::string> OnFlowerDestroyed;
    Event<std::string> OnTreeDestroyed;
    Event<std::string> OnMineDestroyed;
    // The kind's ID, and the entity ID of the flower that showed it.
    Event<std::string, std::string> OnFlowerDiscovered;
    Event<std::string, std::string> OnFlowerDiscoveredAnimationComplete;

    // Set by the flower's view while a discovery is celebrated.
    bool FlowerDiscoveredAnimationPlaying = false;

    // Restores the discoveries. The entities come back through their factories.
    void Setup(const GardenManagerSaveData& saveData);
    GardenManagerSaveData GetSaveData() const;
    void Restart() override;

    // For the factories. Of two entities with one ID the first stays, and the second is inert.
    void Register(const std::shared_ptr<Flower>& flower);
    void Register(const std::shared_ptr<Tree>& tree);
    void Register(const std::shared_ptr<Mine>& mine);
    void Destroy(std::string entityID);

    const Entities<Flower>& AllFlowers() const { return _allFlowers; }
    const Entities<Tree>& AllTrees() const { return _allTrees; }
    const Entities<Mine>& AllMines() const { return _allMines; }
    // Null when the garden holds nothing with that ID.
    std::shared_ptr<ProgressableEntity> FindEntity(const std::string& entityID) const;

    // A cell that has ever been an entity's anchor does not get its preset flower or mine again.
    void RegisterInteractedTile(glm::ivec2 cell) { _allInteractedTiles.emplace(cell.x, cell.y); }
    void RegisterInteractedTiles(std::span<const glm::ivec2> cells);
    bool HasInteractedWithTile(glm::ivec2 cell) const {
        return _allInteractedTiles.contains({cell.x, cell.y});
    }

    const tsl::ordered_set<std::string>& DiscoveredFlowerIDs() const { return _discoveredFlowerIDs; }
    bool GetIsFlowerDiscovered(const std::string& flowerID) const {
        return _discoveredFlowerIDs.contains(flowerID);
    }
    void MarkFlowerAsDiscovered(const std::string& flowerID, const std::string& entityID);
    void FlowerDiscoveredAnimationFinished(const std::string& flowerID, const std::string& entityID) {
        OnFlowerDiscoveredAnimationComplete.Raise(flowerID, entityID);
    }

    // Whether there is work that the player could start now. Clearing a spent flower does not count.
    bool DoesRequireAttention() const;
    bool PlayerCanAffordAnyFlowerHarvest() const;
    bool GardenHasPartiallyHarvestedFlowers() const;

private:
    template <class Entity>
    void Add(Entities<Entity>& entities, const std::shared_ptr<Entity>& entity,
             const Event<std::shared_ptr<Entity>>& onCreated);
    template <class Entity>
    static void Remove(Entities<Entity>& entities, const std::string& entityID,
                       const Event<std::string>& onDestroyed);
    template <class Entity>
    static void RemoveAll(Entities<Entity>& entities);
    bool AddDiscovery(const std::string& flowerID);

    Entities<Flower> _allFlowers;
    Entities<Tree> _allTrees;
    Entities<Mine> _allMines;
    // Sorted, so that a save does not depend on the order in which a load marks them.
    std::set<std::pair<int, int>> _allInteractedTiles;
    tsl::ordered_set<std::string> _discoveredFlowerIDs;
};

}  // namespace Quillmere
