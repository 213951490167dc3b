/*
 * Maps names to paths under one root and works on them mostly with POSIX calls. Names are first
 * checked by their text: reading treats one that leads outside as missing, while writing throws.
 * Other failures become an Error that carries the system's message. To replace a file so that the
 * new content survives a power cut, a caller uses Write on another name, Sync on that name, then
 * Rename.
 */
#include "engine/platform/desktop/DiskFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Quillmere {
namespace {

namespace fs = std::filesystem;

// The default argument reads errno at the call, so nothing that may change errno can come between
// the failure and this.
[[noreturn]] void Fail(std::string_view action, const fs::path& path, int code = errno) {
    throw Error("Cannot {} {}: {}", action, path.native(), std::generic_category().message(code));
}

// ENOTDIR means that a parent in the path is a file, so nothing can exist below it.
bool IsMissing(int code) {
    return code == ENOENT || code == ENOTDIR;
}

// Joining an absolute path to the root would drop the root, and a zero byte would cut the name
// short in system calls. Only a whole part counts as "..": "a/../b" is refused, "a..b" is not.
bool StaysInside(std::string_view name) {
    return !name.starts_with('/') && name.find('\0') == std::string_view::npos &&
           std::ranges::count(Split(name, '/'), "..") == 0;
}

// An open file descriptor, or the failure to get one with errno still set.
class File {
public:
    // O_CLOEXEC keeps the descriptor out of programs that the game starts, such as notify-send.
    // The 0666, less the umask, matters only with O_CREAT.
    File(const fs::path& path, int flags)
        : _descriptor(static_cast<int>(TEMP_FAILURE_RETRY(open(path.c_str(), flags | O_CLOEXEC, 0666)))) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (IsOpen()) Close();
    }

    bool IsOpen() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }
    // An interrupted close has still closed the file.
    bool Close() { return close(std::exchange(_descriptor, -1)) == 0 || errno == EINTR; }

private:
    // Back to -1 once closed, so that the destructor cannot close a number that may by then belong
    // to another file.
    int _descriptor;
};

void MakeFolderFor(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) Fail("make a folder for", path, error.value());
}

// The mode is O_TRUNC or O_APPEND. One write may take only a part: if it takes 6 of 10 bytes, the
// loop goes on with the other 4. Empty bytes skip the loop but still create the file.
void Put(const fs::path& path, int mode, std::string_view bytes) {
    MakeFolderFor(path);
    File file(path, O_WRONLY | O_CREAT | mode);
    if (!file.IsOpen()) Fail("write", path);
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(file.Descriptor(), bytes.data(), bytes.size()));
        if (count <= 0) Fail("write", path, count < 0 ? errno : ENOSPC);
        bytes.remove_prefix(count);
    }
    // Some file systems report a failed write only on closing, and the destructor would ignore
    // that.
    if (!file.Close()) Fail("write", path);
}

// A read-only descriptor is enough for fsync and can be had for a folder too, which Rename relies
// on.
void Flush(const fs::path& path) {
    const File file(path, O_RDONLY);
    if (!file.IsOpen()) Fail("sync", path);
    // EINVAL comes from file systems that have no way to sync, where there is no more to be done.
    if (TEMP_FAILURE_RETRY(fsync(file.Descriptor())) != 0 && errno != EINVAL) Fail("sync", path);
}

}  // namespace

std::optional<std::uint64_t> DiskFolder::SizeOf(std::string_view name) const {
    if (!StaysInside(name)) return std::nullopt;
    const fs::path path = _root / name;
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) {
        if (IsMissing(errno)) return std::nullopt;
        Fail("examine", path);
    }
    if (S_ISDIR(status.st_mode)) return std::nullopt;
    return status.st_size;
}

std::optional<std::string> DiskFolder::Read(std::string_view name) const {
    if (!StaysInside(name)) return std::nullopt;
    const fs::path path = _root / name;
    const File file(path, O_RDONLY);
    if (!file.IsOpen()) {
        if (IsMissing(errno)) return std::nullopt;
        Fail("read", path);
    }
    std::string bytes;
    std::array<char, 1 << 16> block;
    // Zero is the end of the file. A failure is -1, which counts as true and so reaches the check
    // inside.
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.Descriptor(), block.data(), block.size()))) {
        if (count < 0) Fail("read", path);
        bytes.append(block.data(), count);
    }
    return bytes;
}

std::vector<std::string> DiskFolder::List(std::string_view subfolder) const {
    if (!StaysInside(subfolder)) return {};
    const fs::path path = _root / subfolder;
    std::vector<std::string> names;
    try {
        // Without this a missing subfolder would make the iterator throw, instead of giving an
        // empty list.
        if (!fs::is_directory(path)) return {};
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
            if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(_root));
        }
    } catch (const fs::filesystem_error& error) {
        Fail("list", path, error.code().value());
    }
    std::ranges::sort(names);
    return names;
}

void DiskFolder::Write(std::string_view name, std::string_view bytes) {
    Put(WritablePath(name), O_TRUNC, bytes);
}

void DiskFolder::Append(std::string_view name, std::string_view bytes) {
    Put(WritablePath(name), O_APPEND, bytes);
}

void DiskFolder::Sync(std::string_view name) {
    Flush(WritablePath(name));
}

void DiskFolder::Rename(std::string_view from, std::string_view to) {
    const fs::path source = WritablePath(from);
    const fs::path target = WritablePath(to);
    MakeFolderFor(target);
    if (std::rename(source.c_str(), target.c_str()) != 0) {
        // Formatting the message may change errno, so it is saved first.
        const int code = errno;
        Fail(fmt::format("rename {} to", source.native()), target, code);
    }
    // The new name is part of the folder's own data, so the folder is what must be synced for the
    // rename to last. If this throws, the file has already moved.
    Flush(target.parent_path());
}

void DiskFolder::Remove(std::string_view name) {
    const fs::path path = WritablePath(name);
    if (unlink(path.c_str()) != 0 && !IsMissing(errno)) Fail("remove", path);
}

fs::path DiskFolder::WritablePath(std::string_view name) const {
    if (!StaysInside(name)) throw ArgumentError("{} is outside {}", name, _root.native());
    return _root / name;
}

}  // namespace Quillmere
