/*
 * Reads a drawable's colour, order and layer, and looks the layer's name up in the theme to get
 * the value that OwnSortKey uses.
 */
#include "engine/render/Drawable.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Theme.h"

namespace Quillmere {

void Drawable::SetSortingLayer(std::string_view name) {
    const auto layer = Theme::Of(GetEngine().Assets()).FindSortingLayer(name);
    if (!layer) throw ArgumentError("The theme has no sorting layer \"{}\".", name);
    _sortingLayer = *layer;
}

void Drawable::ReadFields(Fields& fields) {
    fields.Read("color", _color);
    fields.Read("order", _sortingOrder);
    // An unknown layer is reported as a failure of the field being read.
    try {
        if (std::string layer; fields.Read("layer", layer)) SetSortingLayer(layer);
    } catch (const ArgumentError& error) {
        fields.Fail(error.what());
    }
}

}  // namespace Quillmere
