/*
 * Turns the sprites folder into a map from picture names to finished SVG texts and the numbers
 * that go into the index. The constructor does all the work: it loads every catalogue.xml, reads
 * their entries, then adds the SVG files that no entry has used. Both routes work out settings by
 * folder, build a Drawing and end in Add, which checks the picture and makes its copies. Parsed
 * files stay in the object's maps, since catalogues and drawings refer to them while pictures are
 * made.
 */
#include "bake/Catalogue.h"

#include "engine/base/Json.h"
#include "engine/base/Strings.h"

namespace Quillmere::Bake {
namespace {

struct IndexBorder {
    float left, top, right, bottom;
};
// Reflection sees just the members listed here, so a new field must be added to the list as well.
BOOST_DESCRIBE_STRUCT(IndexBorder, (), (left, top, right, bottom))

struct IndexItem {
    // IndexJson fills these fields by position, so their order must match its initializer.
    std::string Name;
    glm::vec2 Size;
    glm::vec2 Pivot;
    IndexBorder Border;
    float PixelsPerUnit;
    float Density;
    int Copies;
    std::string Extension;
};
BOOST_DESCRIBE_STRUCT(IndexItem, (), (Name, Size, Pivot, Border, PixelsPerUnit, Density, Copies, Extension))

// As many copies as the game keeps, while the smallest keeps some detail.
constexpr std::size_t MAX_COPIES = 4;
// Applies to both sides of the smaller copies; the full copy is kept whatever its size.
constexpr int MIN_COPY_SIDE = 8;

struct Index {
    std::vector<IndexItem> Items;
};
BOOST_DESCRIBE_STRUCT(Index, (), (Items))

Recolouring ReadRecolouring(const XmlFile& catalogue, pugi::xml_node entry) {
    Recolouring recolouring;
    for (const std::string_view pair : Words(entry.attribute("recolour").value())) {
        const auto sides = Split(pair, '=');
        if (sides.size() != 2 || !sides[0].starts_with('#') || !sides[1].starts_with('#')) {
            catalogue.Fail(entry, "\"recolour\" must be pairs such as #old=#new");
        }
        // "#f00=#0a0" is stored as f00 to 0a0, without the signs. If an old word is given twice,
        // the first pair stays.
        recolouring.emplace(sides[0].substr(1), sides[1].substr(1));
    }
    return recolouring;
}

}  // namespace

// _shared is set through Source, which writes to _sources, so the header must declare _sources
// before _shared. This also registers shared.svg as used, which keeps it from becoming a picture
// below. References into a std::map stay valid as it grows.
Catalogue::Catalogue(const Path& folder)
    : _folder(folder.lexically_normal()), _shared(Source(_folder / "shared.svg")) {
    const std::vector<Path> files = FilesBelow(_folder);
    for (const Path& file : files) {
        if (file.filename() == "catalogue.xml")
            _catalogues.try_emplace(file.parent_path(), file, "Catalogue");
    }
    // All catalogues must be loaded before any entry is read, because DefaultsOf looks up those of
    // the parent folders.
    for (const auto& [home, catalogue] : _catalogues) {
        for (const pugi::xml_node entry : catalogue.Root()) ReadEntry(catalogue, entry);
    }
    for (const Path& file : files) {
        // A sheet counts as used once an entry names any part of it, so its other parts do not
        // appear by themselves.
        if (file.extension() != ".svg" || _sources.contains(file)) continue;
        const XmlFile& source = Source(file);
        Drawing drawing(source, source.Root(), _shared, {});
        Add(Path(file).replace_extension(), drawing, DefaultsOf(file.parent_path()), source, source.Root());
    }
}

std::string Catalogue::IndexJson() const {
    Index index;
    for (const auto& [name, picture] : _pictures) {
        const auto [left, top, right, bottom] = picture.border;
        index.Items.push_back({name,
                               picture.size,
                               picture.pivot,
                               {left, top, right, bottom},
                               picture.pixelsPerUnit,
                               picture.density,
                               static_cast<int>(picture.copies.size()),
                               std::string(PACKED_EXTENSION)});
    }
    return Json::ToText(index);
}

// Attributes that are absent leave the inherited value alone. An unknown one is an error, so a
// misspelling cannot pass unnoticed; name, source and recolour are accepted on entries but not on
// the root.
Catalogue::Settings Catalogue::Override(Settings settings, const XmlFile& file, pugi::xml_node element) {
    for (const auto attribute : element.attributes()) {
        const std::string_view key = attribute.name();
        const auto numbers = [&](std::size_t count) {
            return file.Numbers(element, attribute.name(), count);
        };
        const auto point = [&] { return glm::vec2(numbers(2)[0], numbers(2)[1]); };
        if (key == "size") {
            settings.size = point();
        } else if (key == "pivot") {
            const bool atOrigin = attribute.value() == std::string_view("origin");
            settings.pivot = atOrigin ? std::nullopt : std::optional(point());
        } else if (key == "border") {
            const auto sides = numbers(4);
            settings.border = {sides[0], sides[1], sides[2], sides[3]};
        } else if (key == "pixelsPerUnit") {
            settings.pixelsPerUnit = numbers(1)[0];
        } else if (key == "density") {
            settings.density = numbers(1)[0];
        } else if (element == file.Root() || (key != "name" && key != "source" && key != "recolour")) {
            file.Fail(element, fmt::format("unknown attribute \"{}\"", key));
        }
    }
    if (settings.pixelsPerUnit <= 0) file.Fail(element, "\"pixelsPerUnit\" must be positive");
    return settings;
}

// Works from the top down: for UI/Icons, the built-in values are overridden by the catalogue of
// the sprites folder, then UI's, then that of UI/Icons. The folder must be _folder or lie below
// it, or the recursion would not meet its end.
Catalogue::Settings Catalogue::DefaultsOf(const Path& folder) const {
    const Settings inherited = folder == _folder ? Settings() : DefaultsOf(folder.parent_path());
    const auto own = _catalogues.find(folder);
    return own == _catalogues.end() ? inherited : Override(inherited, own->second, own->second.Root());
}

void Catalogue::ReadEntry(const XmlFile& catalogue, pugi::xml_node entry) {
    const std::string name = entry.attribute("name").value();
    if (entry.name() != std::string_view("Picture") || name.empty()) {
        catalogue.Fail(entry, "expected a <Picture> with a name");
    }
    const Path home = catalogue.Location().parent_path();
    const Settings settings = Override(DefaultsOf(home), catalogue, entry);

    const auto given = entry.attribute("source");
    const std::string address = given ? given.value() : name + ".svg";
    // "sheet.svg#leaf" gives the file sheet.svg and the id leaf. Without a '#', substr takes the
    // whole address and the part is the root.
    const auto hash = address.find('#');
    const Path path = home / address.substr(0, hash);
    const std::string missing = fmt::format("missing source \"{}\"", address);
    if (!is_regular_file(path)) catalogue.Fail(entry, missing);
    const XmlFile& source = Source(path);
    const auto part = hash == std::string::npos ? source.Root() : source.Find(address.substr(hash + 1));
    if (!part) catalogue.Fail(entry, missing);

    const Recolouring recolouring = ReadRecolouring(catalogue, entry);
    Drawing drawing(source, part, _shared, recolouring);
    // The Drawing's constructor has made all the replacements by now, so a pair that matched
    // nothing is reported, such as one left behind after its colour changed in the source.
    for (const auto& [from, to] : recolouring) {
        if (!drawing.HasReplaced(from)) catalogue.Fail(entry, fmt::format("no #{} to recolour", from));
    }
    Add(home / name, drawing, settings, catalogue, entry);
}

void Catalogue::Add(const Path& path, Drawing& drawing, const Settings& settings, const XmlFile& file,
                    pugi::xml_node element) {
    // An entry "../Card" in UI becomes "Card", which is allowed; "../../Card" becomes "../Card"
    // and fails.
    const std::string name = path.lexically_normal().lexically_relative(_folder).generic_string();
    if (name.starts_with("..")) file.Fail(element, "the name leads out of the sprites folder");
    if (_pictures.contains(name)) file.Fail(element, fmt::format("duplicate name \"{}\"", name));
    if (name.find('@') != std::string::npos) file.Fail(element, "\"@\" marks a picture's smaller copies");

    const glm::vec2 size = settings.size.value_or(drawing.Size());
    // Pixels are whole, so the density is worked out again from the width below: 33 units at 0.7
    // give 23 pixels and a density of about 0.697. A size of zero is stopped here, before that
    // division.
    const glm::vec2 pixels = glm::round(size * settings.density);
    if (pixels.x < 1 || pixels.y < 1) file.Fail(element, "size and density leave no pixels");
    if (any(greaterThan(settings.border.Total(), size))) file.Fail(element, "the borders overlap");
    Picture& picture = _pictures[name];
    picture = {{},
               size,
               pixels.x / size.x,
               settings.pivot.value_or(drawing.Origin()),
               settings.border,
               settings.pixelsPerUnit};
    // Each copy is as a halving would leave it: an odd side rounds up.
    glm::ivec2 copy(pixels);
    picture.copies.push_back(drawing.ToSvg(copy));
    // 100x50 is followed by 50x25 and 25x13; the next would be 13x7, whose height is below
    // MIN_COPY_SIDE, so three copies remain.
    while (picture.copies.size() < MAX_COPIES) {
        copy = (copy + 1) / 2;
        if (glm::any(glm::lessThan(copy, glm::ivec2(MIN_COPY_SIDE)))) break;
        picture.copies.push_back(drawing.ToSvg(copy));
    }
}

// The normalised path is the key, so a file reached by different spellings is parsed once.
const XmlFile& Catalogue::Source(const Path& path) {
    return _sources.try_emplace(path.lexically_normal(), path, "svg").first->second;
}

}  // namespace Quillmere::Bake
