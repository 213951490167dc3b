#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quillmere {

// Writes JSON without indentation, value by value, and places the commas.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { _text += '}'; }
    void BeginArray() { Open('['); }
    void EndArray() { _text += ']'; }
    void Key(std::string_view key);

    void Bool(bool value);
    void Integer(std::int64_t value);
    // Both throw for infinity and not-a-number, which JSON cannot hold.
    void Number(float value);
    void Number(double value);
    void String(std::string_view value);

    const std::string& Text() const { return _text; }

private:
    void Open(char bracket);
    void Separate();
    template <class Real>
    void Finite(Real value);

    std::string _text;
};

}  // namespace Quillmere
