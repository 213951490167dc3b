/*
 * Captures the call stack when an Error is constructed and turns it into readable lines only when
 * Resolve is called.
 */
#include "engine/base/Error.h"

#define BOOST_STACKTRACE_LINK
#include <boost/stacktrace.hpp>

namespace Quillmere {
namespace {

// Leaves out everything in brackets, so "Foo<int>::Bar(float)" becomes "Foo::Bar". The depth never
// drops below 0, so a lone ">" as in "operator->" is kept.
std::string BareName(std::string_view signature) {
    std::string name;
    int depth = 0;
    for (const char letter : signature) {
        depth += letter == '<' || letter == '(';
        if (depth == 0) name += letter;
        depth -= depth > 0 && (letter == '>' || letter == ')');
    }
    return name;
}

}  // namespace

struct CallTrace::Frames {
    static constexpr std::size_t OWN_FRAMES = 1;
    static constexpr std::size_t MAX_DEPTH = 40;

    boost::stacktrace::stacktrace trace{OWN_FRAMES, MAX_DEPTH};
};

CallTrace CallTrace::Here() {
    CallTrace here;
    // Copies of an error share these frames instead of capturing new ones.
    here._frames = std::make_shared<const Frames>();
    return here;
}

std::string CallTrace::Resolve() const {
    if (!_frames) return {};
    std::string text;
    for (const boost::stacktrace::frame& frame : _frames->trace) {
        // Templates' and parameters' types would bury the names, and the libraries' frames say nothing of
        // ours.
        const std::string file = frame.source_file();
        // Only frames with a relative source path remain, so our files must be compiled under
        // relative paths to appear.
        if (file.empty() || file.starts_with('/') || file.ends_with("base/Error.h") ||
            file.ends_with("base/Error.cpp"))
            continue;
        text += fmt::format("{}:{}  {}\n", file, frame.source_line(), BareName(frame.name()));
    }
    return text;
}

Error::Error(const std::string& message) : std::runtime_error(message), _trace(CallTrace::Here()) {}

}  // namespace Quillmere
