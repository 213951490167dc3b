/*
 * Appends each value to one growing text and decides on commas from its last character alone.
 * Every value and key passes through Separate first, and the colon after a key keeps its value
 * from getting a comma.
 */
#include "engine/base/JsonWriter.h"

#include <cmath>
#include <iterator>

#include "engine/base/Error.h"

namespace Quillmere {

void JsonWriter::Key(std::string_view key) {
    String(key);
    _text += ':';
}

void JsonWriter::Bool(bool value) {
    Separate();
    _text += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value) {
    Separate();
    _text += fmt::format_int(value).c_str();
}

template <class Real>
void JsonWriter::Finite(Real value) {
    // Checked before Separate, so a refused number leaves the text as it was.
    if (!std::isfinite(value)) throw ArgumentError("{} cannot be written as JSON", value);
    Separate();
    fmt::format_to(std::back_inserter(_text), "{}", value);
}

void JsonWriter::Number(float value) {
    Finite(value);
}

void JsonWriter::Number(double value) {
    Finite(value);
}

void JsonWriter::String(std::string_view value) {
    Open('"');
    for (const char letter : value) {
        if (letter == '"' || letter == '\\') {
            _text += {'\\', letter};
        } else if (letter == '\n') {
            _text += "\\n";
        } else if (static_cast<unsigned char>(letter) < ' ') {
            _text += fmt::format("\\u{:04x}", static_cast<int>(letter));
        } else {
            _text += letter;
        }
    }
    _text += '"';
}

void JsonWriter::Open(char bracket) {
    Separate();
    _text += bracket;
}

void JsonWriter::Separate() {
    if (!_text.empty() && _text.back() != '{' && _text.back() != '[' && _text.back() != ':') _text += ',';
}

}  // namespace Quillmere
