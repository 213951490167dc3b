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

// On a middling green, both light and dark edges show.
std::string Cell(const Path& name, glm::ivec2 corner) {
    return fmt::format(
        "<g transform='translate({} {})'><rect x='4' y='4' width='192' height='192' rx='12' fill='#9dbb86'/>"
        "<image x='10' y='10' width='180' height='180' href='{}.svg'/>"
        "<text x='100' y='212'>{}</text><text x='100' y='228' opacity='0.6'>{}</text></g>\n",
        corner.x, corner.y, Escaped(name.string()), Escaped(name.filename().string()),
        Escaped(name.parent_path().string()));
}

std::string Sheet(const std::vector<Path>& names) {
    const int count = static_cast<int>(names.size());
    const int columns = std::min(count, MAX_COLUMNS);
    const glm::ivec2 size = CELL * glm::ivec2(columns, (count + columns - 1) / columns);
    std::string svg = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' font-family='Quicksand' "
        "font-size='11' "
        "font-weight='bold' text-anchor='middle'><rect width='100%' height='100%' fill='#fff8ec'/>\n",
        size.x, size.y);
    for (int i = 0; i < count; ++i) svg += Cell(names[i], CELL * glm::ivec2(i % columns, i / columns));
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
    for (const auto& [family, names] : families) sheets[family] = Sheet(names);
    return sheets;
}

}  // namespace Quillmere::Bake
