#pragma once

#include <set>

#include "bake/Files.h"

namespace Quillmere::Bake {

// Brings the folder that the game reads up to date with the sources, doing only the work that is due.
class Bakery {
public:
    struct Paths {
        Path sources;
        Path font;
        Path output;
        // Keeps the SVG that each picture was last rendered from.
        Path cache;
    };

    explicit Bakery(Paths paths) : _paths(std::move(paths)) {}

    // Returns the names of the pictures that it had to render.
    std::vector<std::string> Run();
    // One PNG for each family of pictures, as the last run left them.
    void RenderContactSheets(const Path& folder) const;

private:
    std::vector<std::string> BakePictures();
    void RenderAll(const std::vector<std::string>& names) const;
    void Copy(const Path& from, const Path& to);
    Path PngOf(const std::string& name) const { return _paths.output / "Sprites" / (name + ".png"); }
    Path SvgOf(const std::string& name) const { return _paths.cache / (name + ".svg"); }

    Paths _paths;
    std::set<Path> _wanted;
};

}  // namespace Quillmere::Bake
