/*
 * Holds the plain records that HiveManager::Setup takes and GetSaveData returns. The bundle record
 * also serves at run time: the manager's queue and both of its collectors work on the same type,
 * so a half-used bundle can be saved and taken up again as it stands. Each struct is described to
 * Boost, which makes its listed members reachable by name.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/items/ItemAmount.h"
#include "core/save/SerializableDateTime.h"
#include "hive/merge/MergeTableManagerSaveData.h"

namespace Quillmere {

// A bundle on its way to the merge table.
struct ProcessedItemBundleData {
    std::string BundleID;
    bool IsPartialyOpened = false;         // its contents are decided
    ItemCollection CurrentBundleContents;  // what is still to be placed

    // Looks at the front entry without removing it, so repeated calls name the same item until
    // that entry is gone. Contents of A then B give A; empty contents give nullopt, because
    // front() may not be called on them.
    std::optional<std::string> PeekNextItemID() const {
        if (CurrentBundleContents.empty()) return std::nullopt;
        return CurrentBundleContents.front().ItemID;
    }
};
// A member left out of this list compiles but stays invisible to code that walks the described
// members.
BOOST_DESCRIBE_STRUCT(ProcessedItemBundleData, (), (BundleID, IsPartialyOpened, CurrentBundleContents))

struct HiveManagerSaveData {
    std::vector<ProcessedItemBundleData> ProcessedItemBundleDataList;
    // A collector's record has no BundleID in a new game.
    ProcessedItemBundleData HoneyProcessedItemBundleData;
    ProcessedItemBundleData SeedsProcessedItemBundleData;
    SerializableDateTime LastTimeHoneyCollected;
    SerializableDateTime LastTimeSeedsCollected;
    SerializableDateTime LastTimeFlowerPoolDataReset;
    std::vector<std::string> CurrentFlowerListCommon;
    std::vector<std::string> CurrentFlowerListUncommon;
    std::vector<std::string> CurrentFlowerListRare;
    std::vector<std::string> CurrentFlowerListEpic;
    std::vector<std::string> CurrentFlowerListLegendary;
    std::vector<std::string> ProcessedUpgrades;
    bool HasBeenVisted = false;
    int MineClearingItemsGivenToday = 0;
    std::string CurrentDayID;
    // The scene shows the broken hive at 0 and the mended one above it.
    int HiveLevel = 0;
    MergeTableManagerSaveData MergeMapManagerSaveData;
};
BOOST_DESCRIBE_STRUCT(HiveManagerSaveData, (),
                      (ProcessedItemBundleDataList, HoneyProcessedItemBundleData,
                       SeedsProcessedItemBundleData, LastTimeHoneyCollected, LastTimeSeedsCollected,
                       LastTimeFlowerPoolDataReset, CurrentFlowerListCommon, CurrentFlowerListUncommon,
                       CurrentFlowerListRare, CurrentFlowerListEpic, CurrentFlowerListLegendary,
                       ProcessedUpgrades, HasBeenVisted, MineClearingItemsGivenToday, CurrentDayID, HiveLevel,
                       MergeMapManagerSaveData))

}  // namespace Quillmere
