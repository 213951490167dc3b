#include "engine/platform/desktop/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Error.h"

namespace Quillmere {

// Locking the folder itself works on a full disk and leaves no file that could be deleted from under us.
InstanceLock::InstanceLock(const std::filesystem::path& folder)
    : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_descriptor < 0) throw Error("Cannot open {}: {}", folder.native(), std::strerror(errno));
    // A file system without locks must not keep the player out.
    _acquired = flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

InstanceLock::~InstanceLock() {
    close(_descriptor);
}

}  // namespace Quillmere
