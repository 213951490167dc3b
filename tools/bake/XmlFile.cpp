/*
 * Loads an XML file whole, checks its root's name and indexes its ids, so a constructed object has
 * passed all three. Later lookups use the index, and complaints about an element go through its
 * offset in the kept text to a line number. Each failure ends in FailAt, which throws.
 */
#include "bake/XmlFile.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Quillmere::Bake {

// The text's initialiser reads _path, so _path must stay declared before _text.
XmlFile::XmlFile(Path path, std::string_view rootName)
    : _path(std::move(path)), _text(ReadFile(_path).value_or("")) {
    // load_buffer parses a copy, which leaves _text unchanged for FailAt to count lines in.
    const auto result = _document.load_buffer(_text.data(), _text.size());
    if (!result) FailAt(result.offset, result.description());
    if (Root().name() != rootName) Fail(Root(), fmt::format("expected <{}>", rootName));
    IndexIds(Root());
}

pugi::xml_node XmlFile::Find(const std::string& id) const {
    const auto found = _ids.find(id);
    return found == _ids.end() ? pugi::xml_node() : found->second;
}

std::vector<float> XmlFile::Numbers(pugi::xml_node element, const char* attribute, std::size_t count) const {
    const auto words = Words(element.attribute(attribute).value());
    std::vector<float> numbers;
    for (const std::string_view word : words) {
        if (const auto number = ParseNumber<float>(word)) numbers.push_back(*number);
    }
    // Words that do not parse were dropped above, so both counts matter: "1 x 2" with a count of 2
    // gives two numbers but three words, and fails.
    if (words.size() != count || numbers.size() != count) {
        Fail(element, fmt::format("\"{}\" must be {} number(s)", attribute, count));
    }
    return numbers;
}

void XmlFile::Fail(pugi::xml_node element, std::string_view problem) const {
    FailAt(element.offset_debug(), problem);
}

void XmlFile::IndexIds(pugi::xml_node element) {
    if (const auto id = element.attribute("id"); id && !_ids.emplace(id.value(), element).second) {
        Fail(element, fmt::format("duplicate id \"{}\"", id.value()));
    }
    for (const pugi::xml_node child : element) IndexIds(child);
}

void XmlFile::FailAt(std::ptrdiff_t offset, std::string_view problem) const {
    const auto breaks = std::ranges::count(std::string_view(_text).substr(0, offset), '\n');
    throw FileError(_path.string(), static_cast<int>(breaks) + 1, problem);
}

}  // namespace Quillmere::Bake
