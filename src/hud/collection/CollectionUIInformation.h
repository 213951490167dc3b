#pragma once

#include <tsl/ordered_set.h>

#include <string>

#include "core/lifecycle/IRestartable.h"
#include "engine/base/Strings.h"
#include "hud/collection/CollectionUIInformationSaveData.h"

namespace Quillmere {

class BeeManager;
class GardenManager;

// Remembers which bees and flowers the player has looked at in the collection book.
class CollectionUIInformation final : public IRestartable {
public:
    static constexpr int FirstViewXPReward = 5;

    CollectionUIInformation(const BeeManager& beeManager, const GardenManager& gardenManager)
        : _beeManager(beeManager), _gardenManager(gardenManager) {}

    void Setup(const CollectionUIInformationSaveData& saveData);
    CollectionUIInformationSaveData GetSaveData() const;
    void Restart() override { _allViewedIDs.clear(); }

    // The ID of a bee or of a kind of flower, in any letter case.
    void MarkIDAsViewed(const std::string& id) { _allViewedIDs.insert(id); }
    bool HasIDBeenViewed(const std::string& id) const { return _allViewedIDs.contains(id); }

    bool AreAnyBeesUnviewed() const;
    bool AreAnyFlowersUnviewed() const;

private:
    // The set needs its hash and its equality to be two types.
    struct SameID {
        bool operator()(std::string_view left, std::string_view right) const {
            return EqualsIgnoreCase(left, right);
        }
    };

    const BeeManager& _beeManager;
    const GardenManager& _gardenManager;
    tsl::ordered_set<std::string, IgnoreCase, SameID> _allViewedIDs;
};

}  // namespace Quillmere
