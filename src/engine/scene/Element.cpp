/*
 * Reads XML text into a tree of Elements in which each element and attribute knows its file and
 * line. pugixml parses a private copy of the text, and the result is converted into values that
 * own their strings, so nothing refers to the parser's document afterwards. Parse also checks the
 * root's tag. Problems in the file end in Origin::Fail, which throws.
 */
#include "engine/scene/Element.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Quillmere {
namespace {

class XmlReader {
public:
    XmlReader(std::string_view xml, std::string_view file)
        : _buffer(xml), _file(std::make_shared<std::string>(file)) {
        // Line ends are taken from the caller's text, because parsing in place writes into
        // `_buffer`.
        for (std::size_t i = 0; i < xml.size(); ++i) {
            if (xml[i] == '\n') _lineEnds.push_back(static_cast<std::ptrdiff_t>(i));
        }
    }

    Element Read() {
        // Parsed in place, so that a name's address tells its line.
        pugi::xml_document document;
        const auto result = document.load_buffer_inplace(_buffer.data(), _buffer.size(), pugi::parse_default,
                                                         pugi::encoding_utf8);
        if (!result) At(result.offset).Fail(result.description());
        const pugi::xml_node root = document.document_element();
        if (const auto second = root.next_sibling())
            At(second.offset_debug()).Fail("a file has one root element");
        return Convert(root, 0);
    }

private:
    static constexpr int MAX_DEPTH = 64;

    Origin At(std::ptrdiff_t offset) const {
        return {_file, static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin()) + 1};
    }

    Element Convert(pugi::xml_node node, int depth) const {
        Element element{node.name(), At(node.offset_debug())};
        // The root is at depth 0, so 65 levels pass and the next one fails. This bounds the
        // recursion.
        if (depth > MAX_DEPTH) element.origin.Fail("nested too deeply");

        for (const pugi::xml_attribute attribute : node.attributes()) {
            Add(element, {attribute.name(), attribute.value(), At(attribute.name() - _buffer.data())});
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Convert(child, depth + 1));
            } else {
                // Text becomes an attribute too, so a second run of text, or text beside a "text"
                // attribute, fails as given twice. Skipping the leading blanks makes the origin
                // the line where the words begin.
                Add(element, {"text", TrimLines(child.value()),
                              At(child.offset_debug() + std::strspn(child.value(), " \t\n"))});
            }
        }
        return element;
    }

    static void Add(Element& element, Attribute attribute) {
        if (element.Find(attribute.name))
            attribute.origin.Fail(fmt::format("\"{}\" is given twice", attribute.name));
        element.attributes.push_back(std::move(attribute));
    }

    static std::string TrimLines(std::string_view text) {
        std::vector<std::string_view> lines = Split(Trim(text), '\n');
        std::ranges::transform(lines, lines.begin(), Trim);
        return fmt::to_string(fmt::join(lines, "\n"));
    }

    std::string _buffer;
    std::shared_ptr<const std::string> _file;
    std::vector<std::ptrdiff_t> _lineEnds;
};

}  // namespace

void Origin::Fail(std::string_view problem) const {
    throw FileError(*file, line, problem);
}

Element Element::Parse(std::string_view xml, std::string_view file, std::string_view rootTag) {
    Element root = XmlReader(xml, file).Read();
    if (root.tag != rootTag) root.origin.Fail(fmt::format("expected <{}>, found <{}>", rootTag, root.tag));
    return root;
}

const Attribute* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

const Attribute& Element::Require(std::string_view name) const {
    if (const Attribute* attribute = Find(name)) return *attribute;
    origin.Fail(fmt::format("<{}> needs \"{}\"", tag, name));
}

}  // namespace Quillmere
