/*
 * Looks names up in a map first and asks the fallback only on a miss, while changes touch the map
 * alone, so a file written here hides the fallback's of the same name.
 */
#include "engine/platform/simulated/MemoryFolder.h"

#include <set>

#include "engine/base/Error.h"

namespace Quillmere {

std::optional<std::uint64_t> MemoryFolder::SizeOf(std::string_view name) const {
    if (const auto found = _files.find(name); found != _files.end()) return found->second.size();
    return _fallback ? _fallback->SizeOf(name) : std::nullopt;
}

std::optional<std::string> MemoryFolder::Read(std::string_view name) const {
    if (const auto found = _files.find(name); found != _files.end()) return found->second;
    return _fallback ? _fallback->Read(name) : std::nullopt;
}

std::vector<std::string> MemoryFolder::List(std::string_view subfolder) const {
    // The set sorts the names and lists once a file that both hold.
    std::set<std::string> names;
    if (_fallback) {
        for (std::string& name : _fallback->List(subfolder)) names.insert(std::move(name));
    }
    // With the slash, `art` matches `art/a.png` but not `artwork/a.png`.
    const std::string prefix = subfolder.empty() ? "" : std::string(subfolder) + '/';
    for (const auto& [name, bytes] : _files) {
        if (name.starts_with(prefix)) names.insert(name);
    }
    return {names.begin(), names.end()};
}

void MemoryFolder::Rename(std::string_view from, std::string_view to) {
    auto file = _files.extract(std::string(from));
    // A file that only the fallback holds cannot be renamed.
    if (!file) throw Error("Cannot rename {}: no such file", from);
    _files[std::string(to)] = std::move(file.mapped());
}

}  // namespace Quillmere
