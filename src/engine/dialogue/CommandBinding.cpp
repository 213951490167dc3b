/*
 * Turns the text of a script's argument into a typed value, or throws an ArgumentError that quotes
 * the text.
 */
#include "engine/dialogue/CommandBinding.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Quillmere {

void ParseArgument(const std::string& text, std::string& value) {
    value = text;
}

void ParseArgument(const std::string& text, std::optional<std::string>& value) {
    // Even an empty argument counts as given. A parameter left out does not come here and keeps
    // its preset.
    value = text;
}

void ParseArgument(const std::string& text, float& value) {
    const auto number = ParseNumber<float>(text);
    if (!number) throw ArgumentError("expected a number, not \"{}\"", text);
    value = *number;
}

void ParseArgument(const std::string& text, bool& value) {
    // The match is exact, so "True" is refused.
    if (text != "true" && text != "false") throw ArgumentError("expected true or false, not \"{}\"", text);
    value = text == "true";
}

void CheckArgumentCount(std::size_t given, std::size_t least, std::size_t most) {
    if (given < least) throw ArgumentError("too few arguments: it needs {}, not {}", least, given);
    if (given > most) throw ArgumentError("too many arguments: it takes {}, not {}", most, given);
}

}  // namespace Quillmere
