#pragma once

#include "bake/Drawing.h"
#include "engine/base/Geometry.h"

namespace Quillmere::Bake {

// What the game reads each copy from: a PNG packed for a quick read. The PNG stays beside it, to be looked
// at.
constexpr std::string_view PACKED_EXTENSION = "pixels";

// A picture ready for rsvg-convert, with what the game is told about it. Lengths are design pixels.
struct Picture {
    // The full copy first, then each smaller copy half as wide as the one before, so that the game reads
    // one near the size that it draws and shrinks none itself.
    std::vector<std::string> copies;
    glm::vec2 size{};
    float density = 0;  // pixels of the full copy per design pixel
    glm::vec2 pivot{};
    Edges border;
    float pixelsPerUnit = 0;
};

// Every picture below the sprites folder: those that a catalogue.xml lists, and each SVG that none names.
class Catalogue {
public:
    explicit Catalogue(const Path& folder);

    // By name, such as "UI/Card".
    const std::map<std::string, Picture>& Pictures() const { return _pictures; }
    std::string IndexJson() const;

private:
    // What a catalogue sets for its folder and those below, and an entry for itself.
    struct Settings {
        std::optional<glm::vec2> size;
        // None stands for the drawing's origin.
        std::optional<glm::vec2> pivot = glm::vec2(0.5f);
        Edges border;
        float pixelsPerUnit = 256;
        float density = 1;
    };

    static Settings Override(Settings settings, const XmlFile& file, pugi::xml_node element);
    Settings DefaultsOf(const Path& folder) const;
    void ReadEntry(const XmlFile& catalogue, pugi::xml_node entry);
    void Add(const Path& path, Drawing& drawing, const Settings& settings, const XmlFile& file,
             pugi::xml_node element);
    const XmlFile& Source(const Path& path);

    Path _folder;
    std::map<Path, XmlFile> _catalogues;
    std::map<Path, XmlFile> _sources;
    const XmlFile& _shared;
    std::map<std::string, Picture> _pictures;
};

}  // namespace Quillmere::Bake
