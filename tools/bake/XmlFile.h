#pragma once

#include <pugixml.hpp>

#include <map>

#include "bake/Files.h"

namespace Quillmere::Bake {

// A parsed catalogue or SVG source, which can blame one of its elements by file and line.
class XmlFile {
public:
    XmlFile(Path path, std::string_view rootName);

    const Path& Location() const { return _path; }
    pugi::xml_node Root() const { return _document.document_element(); }
    // An empty node when no element has the id.
    pugi::xml_node Find(const std::string& id) const;
    // An attribute that is exactly `count` numbers.
    std::vector<float> Numbers(pugi::xml_node element, const char* attribute, std::size_t count) const;

    [[noreturn]] void Fail(pugi::xml_node element, std::string_view problem) const;

private:
    void IndexIds(pugi::xml_node element);
    [[noreturn]] void FailAt(std::ptrdiff_t offset, std::string_view problem) const;

    Path _path;
    std::string _text;
    pugi::xml_document _document;
    std::map<std::string, pugi::xml_node> _ids;
};

}  // namespace Quillmere::Bake
