#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Routine.h"

namespace Quillmere {

class AssetStore;
class DataStore;

// Reads the game's data files into the data store, at every start-up.
class DataLoader {
public:
    DataLoader(DataStore& dataStore, AssetStore& assets, Log& log)
        : _dataStore(dataStore), _assets(assets), _log(log) {}

    // Ends when every file is stored. A file that fails raises its error, and the routine then never ends.
    Routine LoadAllDataFiles();

private:
    // Each run counts for itself, so that a failed one does not hold up the one after a restart.
    using LoadingCount = std::shared_ptr<int>;

    template <class Record, class Raw>
    void LoadDataFile(std::string_view fileName, Record (*refine)(const Raw&), const LoadingCount& count);

    DataStore& _dataStore;
    AssetStore& _assets;
    Log& _log;
};

}  // namespace Quillmere
