#pragma once

#include "bake/Catalogue.h"

namespace Quillmere::Bake {

// For each top folder of the catalogue, an SVG that shows its pictures in a grid with their names. It links
// to each as "<name>.svg". The pictures outside any folder are the family "Sprites".
std::map<std::string, std::string> ContactSheets(const Catalogue& catalogue);

}  // namespace Quillmere::Bake
