/*
 * Builds a new SVG document from one source, or a part of it, and writes it out at any pixel size.
 * Copy walks the chosen elements and passes each attribute through Recolour, which swaps words and
 * calls Define for the ids it meets; Define copies the definition with Copy again, so chains of
 * references are followed to their end. All of this happens in the constructor, and ToSvg then
 * changes only the width and height.
 */
#include "bake/Drawing.h"

#include <fmt/format.h>

#include <sstream>

namespace Quillmere::Bake {
namespace {

pugi::xml_attribute AttributeOf(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute existing = element.attribute(name);
    return existing ? existing : element.append_attribute(name);
}

}  // namespace

Drawing::Drawing(const XmlFile& source, pugi::xml_node part, const XmlFile& shared, Recolouring recolouring)
    : _source(source), _shared(shared), _recolouring(std::move(recolouring)) {
    const pugi::xml_node frame = part.attribute("viewBox") ? part : source.Root();
    const auto box = source.Numbers(frame, "viewBox", 4);
    _corner = {box[0], box[1]};
    _size = {box[2], box[3]};
    if (_size.x <= 0 || _size.y <= 0) source.Fail(frame, "the viewBox is empty");

    _svg = _document.append_child("svg");
    // The source comes second, so its root attributes replace shared ones of the same name.
    for (const XmlFile* file : {&shared, &source}) {
        for (const auto attribute : file->Root().attributes()) {
            AttributeOf(_svg, attribute.name()) = Recolour(*file, file->Root(), attribute).c_str();
        }
    }
    AttributeOf(_svg, "viewBox") = frame.attribute("viewBox").value();
    // Rounding can change a copy's proportions slightly; this stretches the drawing to fill it
    // instead of leaving a margin.
    AttributeOf(_svg, "preserveAspectRatio") = "none";
    _defs = _svg.append_child("defs");

    if (part == source.Root()) {
        for (const pugi::xml_node child : part) Copy(source, child, _svg);
    } else if (pugi::xml_node copy = Copy(source, part, _svg); copy.name() == std::string_view("symbol")) {
        // A symbol is not drawn unless something uses it, while a group is drawn where it stands.
        copy.set_name("g");
    }
}

std::string Drawing::ToSvg(glm::ivec2 pixels) {
    AttributeOf(_svg, "width") = pixels.x;
    AttributeOf(_svg, "height") = pixels.y;
    std::ostringstream text;
    // Bakery compares this text with its cache, so a change in how it is written makes every
    // picture render again.
    _document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

pugi::xml_node Drawing::Copy(const XmlFile& file, pugi::xml_node original, pugi::xml_node parent) {
    if (original.type() != pugi::node_element) return parent.append_copy(original);
    if (original.name() == std::string_view("feDropShadow")) {
        file.Fail(original, "rsvg-convert drops what uses feDropShadow; use the filter #lift");
    }
    pugi::xml_node copy = parent.append_child(original.name());
    // The id is noted before the attributes and children are visited, so definitions that refer to
    // each other in a circle do not recurse without end.
    if (const auto id = original.attribute("id")) _defined.insert(id.value());
    for (const auto attribute : original.attributes()) {
        copy.append_attribute(attribute.name()) = Recolour(file, original, attribute).c_str();
    }
    for (const pugi::xml_node child : original) Copy(file, child, copy);
    return copy;
}

// The source's own definition wins over a shared one.
void Drawing::Define(const XmlFile& file, pugi::xml_node user, const std::string& id) {
    if (_defined.contains(id)) return;
    const XmlFile& home = _source.Find(id) ? _source : _shared;
    if (!home.Find(id)) file.Fail(user, fmt::format("nothing has the id \"{}\"", id));
    Copy(home, home.Find(id), _defs);
}

// Also brings in whatever the recoloured value refers to.
std::string Drawing::Recolour(const XmlFile& file, pugi::xml_node element, pugi::xml_attribute attribute) {
    const bool isLink = std::string_view(attribute.name()).ends_with("href");
    std::string value = attribute.value();
    for (auto at = value.find('#'); at != std::string::npos; at = value.find('#', at + 1)) {
        // In "url(#lift)" the '#' is at 4 and the ')' at 9, so the word is the 4 letters "lift".
        // Whole words are compared: f00 does not match inside f00a00.
        std::string word = value.substr(at + 1, value.find_first_of(" );", at) - at - 1);
        if (const auto swap = _recolouring.find(word); swap != _recolouring.end()) {
            _replaced.insert(word);
            value.replace(at + 1, word.size(), swap->second);
            // The id to define is the new one. The search goes on after this '#', so two pairs can
            // exchange two colours.
            word = swap->second;
        }
        if (isLink || std::string_view(value).substr(0, at).ends_with("url(")) Define(file, element, word);
    }
    return value;
}

}  // namespace Quillmere::Bake
