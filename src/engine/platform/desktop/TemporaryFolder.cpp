/*
 * Makes a uniquely named temporary folder and deletes it again.
 */
#include "engine/platform/desktop/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/base/Error.h"

namespace Quillmere {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the final name over the X's.
    std::string path = std::filesystem::temp_directory_path() / "quillmere-XXXXXX";
    if (!mkdtemp(path.data())) throw Error("Cannot make {}: {}", path, std::strerror(errno));
    _path = path;
}

TemporaryFolder::~TemporaryFolder() {
    // A failed removal must not throw from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Quillmere
