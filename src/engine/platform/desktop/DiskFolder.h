#pragma once

#include <filesystem>

#include "engine/platform/Folder.h"

namespace Quillmere {

// A folder on disk. Writing makes the subfolders it needs. A name that leads outside is never found,
// and cannot be written.
class DiskFolder : public Folder {
public:
    explicit DiskFolder(std::filesystem::path root) : _root(std::move(root)) {}

    std::string PathOf(std::string_view name) const override { return _root / name; }
    std::optional<std::uint64_t> SizeOf(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name) const override;
    std::vector<std::string> List(std::string_view subfolder) const override;

    void Write(std::string_view name, std::string_view bytes) override;
    void Append(std::string_view name, std::string_view bytes) override;
    void Sync(std::string_view name) override;
    void Rename(std::string_view from, std::string_view to) override;
    void Remove(std::string_view name) override;

private:
    std::filesystem::path WritablePath(std::string_view name) const;

    std::filesystem::path _root;
};

}  // namespace Quillmere
