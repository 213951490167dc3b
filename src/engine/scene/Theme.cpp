/*
 * Reads a theme file element by element into lookup tables for colours, styles and sorting layers.
 * Elements take effect in file order, so a colour may refer to one defined before it. Bad
 * definitions are reported at their place in the file.
 */
#include "engine/scene/Theme.h"

#include "engine/base/Strings.h"

namespace Quillmere {

std::unique_ptr<Theme> Theme::Load(AssetStore& assets, const std::string& address) {
    auto theme = std::make_unique<Theme>();
    if (const auto xml = assets.ReadFile(address)) {
        for (Element& definition : Element::Parse(*xml, address, "Theme").children)
            theme->Define(std::move(definition));
    }
    return theme;
}

void Theme::Define(Element definition) {
    // Copied because the definition is moved into the map below, before a duplicate can be
    // reported.
    const Origin origin = definition.origin;
    if (definition.tag == "Colors") {
        for (const Attribute& named : definition.attributes) {
            // The value may itself be the name of an earlier colour: after Base="#ff0000",
            // Warn="Base" gives Warn the same red. Defining a name again replaces its colour.
            const auto color = FindColor(named.value);
            if (!color) named.origin.Fail(fmt::format("\"{}\" is not a colour", named.value));
            _colors[named.name] = *color;
        }
    } else if (definition.tag == "Style") {
        const std::string name = definition.Require("for").value;
        if (!_styles.emplace(name, std::move(definition)).second)
            origin.Fail(fmt::format("the style \"{}\" is defined twice", name));
    } else if (definition.tag == "SortingLayers") {
        const auto names = Words(definition.Require("text").value);
        // Replaces the whole list, the initial Default included, which is why Default must be
        // named again: the numbering counts from it.
        _sortingLayers.assign(names.begin(), names.end());
        if (!FindSortingLayer("Default")) origin.Fail("the sorting layers must include Default");
    } else {
        origin.Fail(fmt::format("unknown element <{}>", definition.tag));
    }
}

std::optional<Color> Theme::FindColor(std::string_view text) const {
    const auto found = _colors.find(text);
    return found == _colors.end() ? Color::FromHex(text) : found->second;
}

// The pointer leads into the theme's own map and is valid only as long as the theme.
const Element* Theme::FindStyle(std::string_view name) const {
    const auto found = _styles.find(name);
    return found == _styles.end() ? nullptr : &found->second;
}

std::optional<int> Theme::FindSortingLayer(std::string_view name) const {
    const auto found = std::ranges::find(_sortingLayers, name);
    if (found == _sortingLayers.end()) return std::nullopt;
    // With the layers "Back Default Front", Back is 0 - 1 = -1, Default 0 and Front 2 - 1 = 1.
    return static_cast<int>(found - std::ranges::find(_sortingLayers, "Default"));
}

}  // namespace Quillmere
