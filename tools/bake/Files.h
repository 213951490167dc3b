#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Quillmere::Bake {

using Path = std::filesystem::path;

// None when the file cannot be opened.
std::optional<std::string> ReadFile(const Path& path);
// Makes the file's folder, and leaves a file that already holds these bytes untouched.
void WriteFile(const Path& path, std::string_view bytes);
// Every file at any depth, sorted, but for hidden ones. A folder that does not exist has none.
std::vector<Path> FilesBelow(const Path& folder);

}  // namespace Quillmere::Bake
