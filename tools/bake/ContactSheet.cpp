#include "bake/ContactSheet.h"

#include <fmt/format.h>

namespace Quillmere::Bake {
namespace {

constexpr int MAX_COLUMNS = 12;
constexpr glm::ivec2 CELL{200, 240};

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        const bool isMarkup = std::string_view("&<'").find(letter) != std::string_view::npos;
        escaped += isMarkup ? fmt::format("&#{};", int{letter}) : std::string(1, letter);
    }
    return escaped;
}

constexpr float FRAME = 180;  // the side of the square that a picture is fitted into
constexpr float LABEL_WIDTH = 188;
constexpr float LABEL_SIZE = 11;
constexpr float SMALLEST_FILL = 0.4f;  // of the frame
constexpr float LETTER_WIDTH = 0.62f;  // of the font size, for the widest names in the game's font

// A long name is set smaller rather than run into its neighbours.
float LabelSize(std::string_view label) {
    return std::min(LABEL_SIZE, LABEL_WIDTH / (LETTER_WIDTH * static_cast<float>(label.size())));
}

// On a middling green, both light and dark edges show. `fill` is the part of the frame that the picture's
// longer side takes; the picture stands on the frame's bottom edge.
std::string Cell(const Path& name, glm::ivec2 corner, glm::vec2 fill) {
    const std::string label = name.filename().string();
    const std::string folder = name.parent_path().string();
    const glm::vec2 size = FRAME * fill;
    return fmt::format(
        "<g transform='translate({} {})'><rect x='4' y='4' width='192' height='192' rx='12' fill='#9dbb86'/>"
        "<image x='{}' y='{}' width='{}' height='{}' href='{}.svg'/>"
        "<text x='100' y='212' font-size='{:.1f}'>{}</text>"
        "<text x='100' y='228' font-size='{:.1f}' opacity='0.6'>{}</text></g>\n",
        corner.x, corner.y, 10 + (FRAME - size.x) / 2, 10 + FRAME - size.y, size.x, size.y,
        Escaped(name.string()), LabelSize(label), Escaped(label), LabelSize(folder), Escaped(folder));
}

// Pictures in a folder below the family's own are drawn to one scale, so that a plant's stages or a
// figure's pieces can be compared, though none so small that it cannot be judged; the rest each fill their
// frame.
std::vector<glm::vec2> Fills(const std::vector<Path>& names, const std::map<std::string, Picture>& pictures) {
    std::map<Path, float> longest;
    for (const Path& name : names) {
        const glm::vec2 size = pictures.at(name.string()).size;
        float& folderLongest = longest[name.parent_path()];
        folderLongest = std::max({folderLongest, size.x, size.y});
    }
    std::vector<glm::vec2> fills;
    for (const Path& name : names) {
        const glm::vec2 size = pictures.at(name.string()).size;
        const bool isNested = std::distance(name.begin(), name.end()) > 2;
        const float longer = std::max(size.x, size.y);
        const float scale = isNested ? longest[name.parent_path()] : longer;
        const float fill = longer > 0 && scale > 0 ? std::max(longer / scale, SMALLEST_FILL) : 1;
        fills.push_back(longer > 0 ? size / longer * fill : glm::vec2(1));
    }
    return fills;
}

std::string Sheet(const std::vector<Path>& names, const std::map<std::string, Picture>& pictures) {
    const std::vector<glm::vec2> fills = Fills(names, pictures);
    const int count = static_cast<int>(names.size());
    const int columns = std::min(count, MAX_COLUMNS);
    const glm::ivec2 size = CELL * glm::ivec2(columns, (count + columns - 1) / columns);
    std::string svg = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' font-family='Quicksand' "
        "font-weight='bold' text-anchor='middle'><rect width='100%' height='100%' fill='#fff8ec'/>\n",
        size.x, size.y);
    for (int i = 0; i < count; ++i)
        svg += Cell(names[i], CELL * glm::ivec2(i % columns, i / columns), fills[i]);
    return svg + "</svg>\n";
}

}  // namespace

std::map<std::string, std::string> ContactSheets(const Catalogue& catalogue) {
    std::map<std::string, std::vector<Path>> families;
    for (const auto& [name, picture] : catalogue.Pictures()) {
        const std::size_t slash = name.find('/');
        families[slash == std::string::npos ? "Sprites" : name.substr(0, slash)].emplace_back(name);
    }
    std::map<std::string, std::string> sheets;
    for (const auto& [family, names] : families) sheets[family] = Sheet(names, catalogue.Pictures());
    return sheets;
}

}  // namespace Quillmere::Bake
