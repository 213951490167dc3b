/*
 * Turns JSON text into a tree of values that know their file, line and key, and hands them out by
 * kind. Parse gives the text to a Builder, whose iterators record how far the parser has read
 * while its events place each value in the innermost open list or object. Values own their strings
 * and share one file name, so neither argument need outlive the call. The As methods check the
 * stored kind and report a mismatch through Fail.
 */
#include "engine/base/JsonValue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/base/Error.h"

namespace Quillmere {

namespace {

// Walks the text for the parser, and tells the one who gave it how far the parser has read: the parser takes
// a copy, and reading from a stream instead, to ask it, takes several times as long.
class ReadingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    ReadingIterator(const char* at, const char** reached) : _at(at), _reached(reached) {}

    reference operator*() const { return *_at; }
    // Reports the position after the character just taken, so the distance from the start of the
    // text is the count of characters read. Copies of the iterator share that one pointer.
    ReadingIterator& operator++() {
        *_reached = ++_at;
        return *this;
    }
    ReadingIterator operator++(int) {
        ReadingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const ReadingIterator& other) const { return _at == other._at; }

private:
    const char* _at;
    const char** _reached;
};

}  // namespace

// Grows the tree from the parser's events, noting the line that each value stands on.
class JsonValue::Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Builder(std::string_view text, std::string_view file)
        : _text(text), _reached(text.data()), _file(std::make_shared<std::string>(file)) {}

    JsonValue Build() {
        const char* const end = _text.data() + _text.size();
        nlohmann::json::sax_parse(ReadingIterator(_text.data(), &_reached), ReadingIterator(end, &_reached),
                                  this);
        return std::move(_root);
    }

    bool null() override { return Add(std::monostate()); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    // A whole number above the int64 range, such as 9223372036854775808, is kept as a double, so
    // AsNumber takes it and AsInteger refuses it.
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                                  : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool key(std::string& key) override {
        _key = std::move(key);
        return true;
    }
    bool start_object(std::size_t) override {
        return Open(std::get<Object>(Place(Object())._content).members);
    }
    bool start_array(std::size_t) override { return Open(std::get<Array>(Place(Array())._content)); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        throw FileError(*_file, Line(), error.what());
    }

private:
    static constexpr std::size_t MAX_DEPTH = 64;

    // The returned reference may go into _open because only the innermost open list grows, and the
    // elements it moves then are already closed.
    template <class Content>
    JsonValue& Place(Content content) {
        JsonValue& value = _open.empty() ? _root : _open.back()->emplace_back();
        value._content = std::move(content);
        // Taking the key empties it, so the elements of a list do not inherit the list's key.
        value._key = std::exchange(_key, {});
        value._file = _file;
        value._line = Line();
        return value;
    }
    template <class Content>
    bool Add(Content content) {
        Place(std::move(content));
        return true;
    }
    bool Open(std::vector<JsonValue>& values) {
        // 64 levels may be open at once, and the 65th bracket throws. This bounds recursion too,
        // as destroying a value destroys those nested in it.
        if (_open.size() == MAX_DEPTH) throw FileError(*_file, Line(), "nested too deeply");
        _open.push_back(&values);
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    // Leaves out the last character read: the parser finds a number's end by looking past it.
    int Line() {
        const std::ptrdiff_t read = _reached - _text.data();
        for (; _counted + 1 < read; ++_counted) _line += _text[_counted] == '\n';
        return _line;
    }

    std::string_view _text;
    const char* _reached;
    std::shared_ptr<const std::string> _file;
    std::ptrdiff_t _counted = 0;
    int _line = 1;

    JsonValue _root;
    std::vector<std::vector<JsonValue>*> _open;
    std::string _key;
};

JsonValue JsonValue::Parse(std::string_view text, std::string_view file) {
    return Builder(text, file).Build();
}

template <class Kind>
const Kind& JsonValue::As(std::string_view expected) const {
    if (const Kind* content = std::get_if<Kind>(&_content)) return *content;
    Fail(fmt::format("expected {}", expected));
}

bool JsonValue::AsBool() const {
    return As<bool>("true or false");
}

// Both bounds are allowed. A number written as 5.0 is stored as a double and is refused here.
std::int64_t JsonValue::AsInteger(std::int64_t min, std::int64_t max) const {
    const auto value = As<std::int64_t>("a whole number");
    if (value < min || value > max) Fail(fmt::format("{} is out of range", value));
    return value;
}

double JsonValue::AsNumber() const {
    if (const auto* whole = std::get_if<std::int64_t>(&_content)) return static_cast<double>(*whole);
    return As<double>("a number");
}

const std::string& JsonValue::AsString() const {
    return As<std::string>("a text");
}

const std::vector<JsonValue>& JsonValue::AsArray() const {
    return As<Array>("a list");
}

// Searches in the order of the text, so the first of two equal keys wins. The pointer leads into
// this value and lasts no longer than it does.
const JsonValue* JsonValue::Find(std::string_view key) const {
    const auto& members = As<Object>("an object").members;
    const auto found = std::ranges::find(members, key, &JsonValue::_key);
    return found == members.end() ? nullptr : &*found;
}

// Gives a text such as "width: 300 is out of range" for a member; list elements and the root have
// no key and get no prefix.
void JsonValue::Fail(std::string_view problem) const {
    throw FileError(*_file, _line,
                    _key.empty() ? std::string(problem) : fmt::format("{}: {}", _key, problem));
}

}  // namespace Quillmere
