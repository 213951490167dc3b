#pragma once

#include <map>

#include "engine/platform/Folder.h"

namespace Quillmere {

// A folder that lives in memory. Files it does not hold are read from the fallback, where it has one.
class MemoryFolder : public Folder {
public:
    explicit MemoryFolder(const Folder* fallback = nullptr) : _fallback(fallback) {}

    std::string PathOf(std::string_view name) const override { return std::string(name); }
    std::optional<std::uint64_t> SizeOf(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name) const override;
    std::vector<std::string> List(std::string_view subfolder) const override;

    void Write(std::string_view name, std::string_view bytes) override { _files[std::string(name)] = bytes; }
    void Append(std::string_view name, std::string_view bytes) override {
        _files[std::string(name)] += bytes;
    }
    void Sync(std::string_view) override {}
    void Rename(std::string_view from, std::string_view to) override;
    void Remove(std::string_view name) override { _files.erase(std::string(name)); }

private:
    const Folder* _fallback;
    std::map<std::string, std::string, std::less<>> _files;
};

}  // namespace Quillmere
