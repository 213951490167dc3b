#pragma once

#include <filesystem>

namespace Quillmere {

// Where saves and settings live: $XDG_DATA_HOME/quillmere. Makes the folder, or throws.
std::filesystem::path PersistentFolderPath();
// The built assets beside the executable's folder, wherever it was started from.
std::filesystem::path AssetsFolderPath();

}  // namespace Quillmere
