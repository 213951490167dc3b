/*
 * Reads, writes and lists whole files as raw bytes, so that a bake which produces the same output
 * again leaves the file on disk alone.
 */
#include "bake/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/Error.h"

namespace Quillmere::Bake {

std::optional<std::string> ReadFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& path, std::string_view bytes) {
    // A file that cannot be opened reads as nullopt, which equals no bytes, so a new file is
    // written even when its content is empty.
    if (ReadFile(path) == bytes) return;
    create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush belongs inside the check: without it a full disk could show only in the
    // destructor, which reports nothing.
    if (!(file << bytes << std::flush)) throw Error("{}: cannot be written", path.string());
}

std::vector<Path> FilesBelow(const Path& folder) {
    std::vector<Path> files;
    if (!exists(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden) files.push_back(entry.path());
    }
    // The iterator's order is unspecified, so without the sort the list could differ between
    // machines.
    std::ranges::sort(files);
    return files;
}

}  // namespace Quillmere::Bake
