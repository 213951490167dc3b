/*
 * Rewrites an element tree in place, from the top down, until its templates and styles are written
 * out. A <Use> takes on its template's root and is then expanded again, since that root may be a
 * <Use> or have styles. Any other element first merges its styles and then has its children
 * expanded, including those that a style brought. Each template use and each merge of styles gets
 * a new ID space, so equal ids in two copies stay apart.
 */
#include "engine/scene/Expander.h"

#include "engine/base/Strings.h"
#include "engine/scene/Template.h"
#include "engine/scene/Theme.h"

namespace Quillmere {
namespace {

constexpr int MAX_DEPTH = 64;

void MoveToIDSpace(Element& element, int idSpace) {
    for (Attribute& attribute : element.attributes) attribute.idSpace = idSpace;
    for (Element& child : element.children) MoveToIDSpace(child, idSpace);
}

void Erase(Element& element, std::string_view name) {
    std::erase_if(element.attributes, [name](const Attribute& attribute) { return attribute.name == name; });
}

void AddDefaults(Element& element, const std::vector<Attribute>& defaults) {
    for (const Attribute& attribute : defaults) {
        // A template's root answers to both IDs: its own inside the template, and its user's outside.
        if (attribute.name == "id" || !element.Find(attribute.name)) element.attributes.push_back(attribute);
    }
}

}  // namespace

void Expander::Expand(Element& element, int depth) {
    // Depth grows with nesting and with each template applied, so a definition that contains
    // itself reaches the limit.
    if (depth > MAX_DEPTH) element.origin.Fail("a template or style contains itself");
    if (element.tag == "Use") {
        ApplyTemplate(element, FindTemplate(element.Require("template")));
        return Expand(element, depth + 1);
    }
    ApplyStyles(element);
    for (Element& child : element.children) Expand(child, depth + 1);
}

Element Expander::FindTemplate(const Attribute& name) {
    const std::string address = Template::AddressOf(name.value);
    const auto* file = _assets.Find<TextAsset>(address);
    if (!file) name.origin.Fail(fmt::format("unknown template \"{}\"", name.value));
    return Element::Parse(file->text, address, "Template");
}

void Expander::ApplyTemplate(Element& user, Element definition) {
    MoveToIDSpace(definition, ++_lastIDSpace);
    // Erased before the root's attributes arrive, so that a root that is itself a <Use> can bring
    // its own "template".
    Erase(user, "template");
    AddDefaults(user, definition.attributes);
    Substitute(definition.children, user);
    // Counted after substitution, so a template may list several elements whose conditions leave
    // just one.
    if (definition.children.size() != 1) definition.origin.Fail("a template holds exactly one element");

    Element& root = definition.children.front();
    user.tag = root.tag;
    user.origin = root.origin;
    AddDefaults(user, root.attributes);
    user.children.insert(user.children.begin(), root.children.begin(), root.children.end());
}

void Expander::ApplyStyles(Element& element) {
    Element merged;
    // The strongest style comes first and AddDefaults keeps what is there, so the first to give an
    // attribute wins. Children come whole from the first style that has some.
    for (const Element* style : StylesOf(element)) {
        AddDefaults(merged, style->attributes);
        if (merged.children.empty()) merged.children = style->children;
    }
    Erase(merged, "for");
    Erase(merged, "base");
    MoveToIDSpace(merged, ++_lastIDSpace);

    Erase(element, "style");
    AddDefaults(element, merged.attributes);
    Substitute(merged.children, element);
    element.children.insert(element.children.begin(), merged.children.begin(), merged.children.end());
}

// The strongest first: each named style followed by its bases, and last the one for the element's kind.
std::vector<const Element*> Expander::StylesOf(const Element& element) {
    const Theme& theme = Theme::Of(_assets);
    std::vector<const Element*> styles;
    // Prefers a style made for this tag: "big" on a <Text> looks for "Text.big", then for ".big".
    const auto add = [&](const Attribute& source, std::string_view name) {
        const Element* style = theme.FindStyle(fmt::format("{}.{}", element.tag, name));
        if (!style) style = theme.FindStyle(fmt::format(".{}", name));
        if (!style) source.origin.Fail(fmt::format("<{}> has no style \"{}\"", element.tag, name));
        // A chain of bases that loops would never end by itself, so the length of the list stops
        // it.
        if (styles.size() > MAX_DEPTH) source.origin.Fail("a style is its own base");
        styles.push_back(style);
    };

    if (const Attribute* names = element.Find("style")) {
        // With style="big red", where big has base="round", the order is big, round, red.
        for (const std::string_view name : Words(names->value)) {
            add(*names, name);
            while (const Attribute* base = styles.back()->Find("base")) add(*base, base->value);
        }
    }
    if (const Element* plain = theme.FindStyle(element.tag)) styles.push_back(plain);
    return styles;
}

void Expander::Substitute(std::vector<Element>& parts, Element& user) {
    Substitution substitution{user};
    Substitute(parts, substitution);
    // Erased only now, since several parts may use the same attribute.
    for (const std::string& name : substitution.taken) Erase(user, name);
    if (substitution.filledSlot) user.children.clear();
}

void Expander::Substitute(std::vector<Element>& parts, Substitution& substitution) {
    std::vector<Element> result;
    for (Element& part : parts) {
        if (part.tag == "Slot") {
            result.insert(result.end(), substitution.user.children.begin(), substitution.user.children.end());
            substitution.filledSlot = true;
            continue;
        }

        const bool isConditional = part.Find("if") != nullptr;
        for (Attribute& attribute : std::exchange(part.attributes, {})) {
            if (!attribute.value.starts_with('$')) {
                part.attributes.push_back(std::move(attribute));
            } else if (const Attribute* given = substitution.user.Find(attribute.value.substr(1))) {
                substitution.taken.insert(given->name);
                // Origin and ID space come from the user's attribute, so errors point at its line
                // and a "#name" is looked up on the user's side. When the user has no such
                // attribute, this one is dropped.
                part.attributes.push_back({attribute.name, given->value, given->origin, given->idSpace});
            }
        }
        Substitute(part.children, substitution);

        // The value itself is not looked at: if="$title" keeps the element even when title is
        // "false", and drops it only when the user has no title.
        if (isConditional && !part.Find("if")) continue;
        Erase(part, "if");
        result.push_back(std::move(part));
    }
    parts = std::move(result);
}

}  // namespace Quillmere
