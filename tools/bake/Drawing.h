#pragma once

#include <glm/glm.hpp>

#include <set>

#include "bake/XmlFile.h"

namespace Quillmere::Bake {

// Replacements for what follows a '#' in an attribute: a colour's digits, or an id that is referred to.
using Recolouring = std::map<std::string, std::string>;

// One picture as an SVG that stands alone: a whole source or one part of a sheet, recoloured, with just the
// definitions that it uses. A change to anything else therefore leaves its text as it was.
class Drawing {
public:
    // `part` is the source's root, or a symbol or group in it.
    Drawing(const XmlFile& source, pugi::xml_node part, const XmlFile& shared, Recolouring recolouring);

    glm::vec2 Size() const { return _size; }
    // Where the point (0, 0) lies, as a fraction of the size with y up.
    glm::vec2 Origin() const { return {(0 - _corner.x) / _size.x, (_size.y + _corner.y) / _size.y}; }
    bool HasReplaced(const std::string& word) const { return _replaced.contains(word); }
    std::string ToSvg(glm::ivec2 pixels);

private:
    pugi::xml_node Copy(const XmlFile& file, pugi::xml_node original, pugi::xml_node parent);
    void Define(const XmlFile& file, pugi::xml_node user, const std::string& id);
    std::string Recolour(const XmlFile& file, pugi::xml_node element, pugi::xml_attribute attribute);

    const XmlFile& _source;
    const XmlFile& _shared;
    Recolouring _recolouring;
    std::set<std::string> _replaced;
    std::set<std::string> _defined;
    glm::vec2 _corner{};
    glm::vec2 _size{};
    pugi::xml_document _document;
    pugi::xml_node _svg;
    pugi::xml_node _defs;
};

}  // namespace Quillmere::Bake
