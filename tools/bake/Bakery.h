#pragma once

#include <fmt/format.h>

#include <set>

#include "bake/Catalogue.h"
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
    // A copy to pack, and first to render unless its PNG is up to date.
    struct Job {
        std::string copy;
        bool isRendered = true;
    };

    std::vector<std::string> BakePictures();
    void RenderAll(const std::vector<Job>& jobs) const;
    void Copy(const Path& from, const Path& to);
    Path PngOf(const std::string& copy) const { return _paths.output / "Sprites" / (copy + ".png"); }
    Path PackedOf(const std::string& copy) const {
        return _paths.output / "Sprites" / fmt::format("{}.{}", copy, PACKED_EXTENSION);
    }
    Path SvgOf(const std::string& copy) const { return _paths.cache / (copy + ".svg"); }

    Paths _paths;
    std::set<Path> _wanted;
};

}  // namespace Quillmere::Bake
