#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Routine.h"

namespace Quillmere {

class AssetStore;
class DataStore;
struct BeeActionsDurations;

// Reads the game's data files into the data store, at every start-up.
class DataLoader {
public:
    DataLoader(DataStore& dataStore, const BeeActionsDurations& beeActionsDurations, AssetStore& assets,
               Log& log)
        : _dataStore(dataStore), _beeActionsDurations(beeActionsDurations), _assets(assets), _log(log) {}

    // Ends when every file is stored. A file that fails raises its error, and the routine then never ends.
    Routine LoadAllDataFiles();

private:
    // Each run counts for itself, so that a failed one does not hold up the one after a restart.
    using LoadingCount = std::shared_ptr<int>;

    // `tuning` is whatever `refine` takes after the record.
    template <class Record, class Raw, class... Tuning>
    void LoadDataFile(std::string_view fileName, Record (*refine)(const Raw&, const Tuning&...),
                      const LoadingCount& count, const Tuning&... tuning);

    DataStore& _dataStore;
    const BeeActionsDurations& _beeActionsDurations;
    AssetStore& _assets;
    Log& _log;
};

}  // namespace Quillmere
