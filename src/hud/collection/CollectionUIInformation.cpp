/*
 * Keeps the set of viewed IDs, moves it to and from save data, and checks the bees owned and the
 * flowers discovered against it.
 */
#include "hud/collection/CollectionUIInformation.h"

#include <algorithm>

#include "garden/bees/BeeManager.h"
#include "garden/grid/GardenManager.h"

namespace Quillmere {

// Saved IDs are added to those already held; only Restart empties the set.
void CollectionUIInformation::Setup(const CollectionUIInformationSaveData& saveData) {
    _allViewedIDs.insert(saveData.AllViewedIDs.begin(), saveData.AllViewedIDs.end());
}

CollectionUIInformationSaveData CollectionUIInformation::GetSaveData() const {
    return {.AllViewedIDs = {_allViewedIDs.begin(), _allViewedIDs.end()}};
}

bool CollectionUIInformation::AreAnyBeesUnviewed() const {
    // The collection's keys are the bee IDs. An empty collection has nothing unviewed.
    return std::ranges::any_of(_beeManager.BeesCollection().values_container(),
                               [this](const auto& entry) { return !HasIDBeenViewed(entry.first); });
}

bool CollectionUIInformation::AreAnyFlowersUnviewed() const {
    return std::ranges::any_of(_gardenManager.DiscoveredFlowerIDs().values_container(),
                               [this](const std::string& id) { return !HasIDBeenViewed(id); });
}

}  // namespace Quillmere
