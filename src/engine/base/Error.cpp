#include "engine/base/Error.h"

#define BOOST_STACKTRACE_LINK
#include <boost/stacktrace.hpp>

namespace Quillmere {

// Only addresses are kept at the throw; looking up their names is slow and seldom needed.
struct Error::Frames {
    static constexpr std::size_t OWN_FRAMES = 1;
    static constexpr std::size_t MAX_DEPTH = 24;

    boost::stacktrace::stacktrace trace{OWN_FRAMES, MAX_DEPTH};
};

Error::Error(const std::string& message) : std::runtime_error(message), _frames(new Frames) {}

std::string Error::StackTrace() const {
    return boost::stacktrace::to_string(_frames->trace);
}

}  // namespace Quillmere
