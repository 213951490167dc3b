#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Quillmere {

// Where something was written.
struct Origin {
    std::shared_ptr<const std::string> file;
    int line = 0;

    [[noreturn]] void Fail(std::string_view problem) const;
};

struct Attribute {
    std::string name;
    std::string value;
    Origin origin;
    // Each use of a template or style has IDs of its own; this says whose a "#name" in the value means.
    int idSpace = 0;
};

// An XML element in memory. Its text, with each line trimmed, is the attribute "text".
struct Element {
    std::string tag;
    Origin origin;
    std::vector<Attribute> attributes;
    std::vector<Element> children;

    // Throws a FileError unless the text is well formed and its root is <rootTag>.
    static Element Parse(std::string_view xml, std::string_view file, std::string_view rootTag);

    const Attribute* Find(std::string_view name) const;
    const Attribute& Require(std::string_view name) const;
    // Lower-case elements are data for the component that they stand in.
    bool IsRecord() const { return tag.front() >= 'a' && tag.front() <= 'z'; }
};

}  // namespace Quillmere
