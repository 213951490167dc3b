#pragma once

#include <filesystem>

namespace Quillmere {

// Keeps a second copy of the game away from a save folder. The lock ends with its process, even in a crash.
class InstanceLock {
public:
    // Throws when the folder cannot be opened.
    explicit InstanceLock(const std::filesystem::path& folder);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // False when another copy holds the lock.
    bool IsAcquired() const { return _acquired; }

private:
    int _descriptor;
    bool _acquired = false;
};

}  // namespace Quillmere
