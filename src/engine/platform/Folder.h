#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmere {

// A folder of files, named by paths relative to it. Every failure throws an Error that names the file.
class Folder {
public:
    virtual ~Folder() = default;

    // The full path, for messages and for libraries that open the file themselves.
    virtual std::string PathOf(std::string_view name) const = 0;
    // The size in bytes; none when there is no such file.
    virtual std::optional<std::uint64_t> SizeOf(std::string_view name) const = 0;
    // None when there is no such file; one that exists but cannot be read throws.
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    // Every file below a subfolder, at any depth, sorted. The names include the subfolder.
    virtual std::vector<std::string> List(std::string_view subfolder) const = 0;

    virtual void Write(std::string_view name, std::string_view bytes) = 0;
    virtual void Append(std::string_view name, std::string_view bytes) = 0;
    // Returns once the file's content would survive a power cut.
    virtual void Sync(std::string_view name) = 0;
    // Replaces `to` in one step: after a crash it is the old file or the new one.
    virtual void Rename(std::string_view from, std::string_view to) = 0;
    // Does nothing when there is no such file.
    virtual void Remove(std::string_view name) = 0;

    bool Exists(std::string_view name) const { return SizeOf(name).has_value(); }
};

}  // namespace Quillmere
