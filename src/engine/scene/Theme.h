#pragma once

#include <map>
#include <optional>

#include "engine/base/Color.h"
#include "engine/scene/AssetStore.h"
#include "engine/scene/Element.h"

namespace Quillmere {

// The one file that looks come from: named colours, styles and the world's sorting layers.
class Theme {
public:
    static const Theme& Of(AssetStore& assets) { return assets.Get<Theme>("Assets/Config/Theme.xml"); }
    // A missing file is an empty theme.
    static std::unique_ptr<Theme> Load(AssetStore& assets, const std::string& address);

    // A colour's name, or "#rrggbb" or "#rrggbbaa".
    std::optional<Color> FindColor(std::string_view text) const;
    const Element* FindStyle(std::string_view name) const;
    // Layers are numbered from back to front, with "Default" at 0.
    std::optional<int> FindSortingLayer(std::string_view name) const;

private:
    void Define(Element definition);

    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, Element, std::less<>> _styles;
    std::vector<std::string> _sortingLayers{"Default"};
};

}  // namespace Quillmere
