/*
 * Keeps a sparse map from cells to painted tiles, filled from the file's legend and rows or later
 * by SetTile. Reading only paints the cells, and OnCreate then spawns their templates, while
 * SetTile does both at once. Drawing walks a cached list of pointers into the map, sorted by
 * height, which is emptied whenever a cell is painted or removed and rebuilt at the next draw.
 */
#include "engine/render/TileLayer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace Quillmere {
namespace {

constexpr char EMPTY = '.';
constexpr int MAX_ORIGIN = 1'000'000;

}  // namespace

std::vector<glm::ivec2> TileLayer::PaintedCells() const {
    std::vector<glm::ivec2> cells;
    for (const auto& [cell, painted] : _cells) cells.push_back(cell);
    return cells;
}

const Tile& TileLayer::TileNamed(std::string_view name) const {
    const auto found = std::ranges::find(_legend, name, &Tile::name);
    if (found == _legend.end()) throw ArgumentError("{} has no tile \"{}\".", GetNode().Name(), name);
    return *found;
}

const Tile* TileLayer::GetTile(glm::ivec2 cell) const {
    const auto found = _cells.find(cell);
    return found == _cells.end() ? nullptr : found->second.tile;
}

// The cell keeps the tile's address, so the tile must outlive its stay there. Tiles are compared
// by address too: setting the same one again keeps colour, offset and spawned node. The old entry
// must go first, because Paint does not overwrite.
void TileLayer::SetTile(glm::ivec2 cell, const Tile& tile) {
    if (GetTile(cell) == &tile) return;
    RemoveTile(cell);
    Paint(cell, tile);
    Spawn(cell);
}

void TileLayer::RemoveTile(glm::ivec2 cell) {
    const auto removed = _cells.extract(cell);
    // The entry leaves the map before its node is destroyed, so the cell already counts as empty
    // by then. The bounds do not shrink.
    if (!removed) return;
    _backToFront.clear();
    if (const Handle<Node>& spawned = removed.mapped().spawned) spawned->Destroy();
}

Node* TileLayer::SpawnedAt(glm::ivec2 cell) const {
    const auto found = _cells.find(cell);
    return found == _cells.end() ? nullptr : found->second.spawned.Get();
}

Color TileLayer::CellColor(glm::ivec2 cell) const {
    return _cells.contains(cell) ? _cells.at(cell).color : Color();
}

void TileLayer::SetCellColor(glm::ivec2 cell, Color color) {
    if (_cells.contains(cell)) _cells.at(cell).color = color;
}

void TileLayer::SetCellOffset(glm::ivec2 cell, glm::vec2 offset) {
    if (_cells.contains(cell)) _cells.at(cell).offset = offset;
}

void TileLayer::Draw(DrawList& list) {
    // New colours and offsets need no fresh sort: they are read through the pointers, and the
    // order goes by the cell's centre alone.
    if (_backToFront.empty()) SortBackToFront();
    const Affine& toWorld = GetNode().ToWorld();
    const Color tint = Tint();
    for (const Painted* painted : _backToFront) {
        if (const Sprite* sprite = painted->sprite) {
            list.AddSprite(*sprite, toWorld * Affine::From(painted->centre + painted->offset),
                           sprite->WorldRect(), tint * painted->color);
        }
    }
}

void TileLayer::ReadFields(Fields& fields) {
    Drawable::ReadFields(fields);
    _grid = {fields.Get("shape", CellShape::Diamond)};
    fields.ReadPositive("cellSize", _grid.cellSize);
    fields.Read("origin", _origin);
    if (_origin != glm::clamp(_origin, -MAX_ORIGIN, MAX_ORIGIN)) fields.Fail("the origin is too far out");
    // The legend must be complete before the rows are read: they look up its keys, and painted
    // cells point into its vector, which would move its tiles if it grew.
    ReadLegend(fields);
    if (const auto text = fields.Text("text")) ReadRows(*text);
}

void TileLayer::OnCreate() {
    // The loop runs over a copy of the cells, so a spawned object may set or remove tiles
    // meanwhile. Each spawn is caught by itself.
    for (const glm::ivec2 cell : PaintedCells()) GetLog().Catching([&] { Spawn(cell); });
}

void TileLayer::ReadLegend(Fields& fields) {
    for (Fields* record : fields.Records("tile")) {
        Tile tile = Tile::Read(*record);
        for (const Tile& other : _legend) {
            // Two tiles without keys would compare equal, hence the test that there is a key at
            // all.
            if (tile.key && tile.key == other.key)
                record->Fail(fmt::format("the key \"{}\" is used twice", *tile.key));
            if (tile.name == other.name)
                record->Fail(fmt::format("the name \"{}\" is used twice", tile.name));
        }
        _legend.push_back(std::move(tile));
    }
}

// The last row starts at the origin. Blanks are only for the eye.
void TileLayer::ReadRows(const FieldText& text) {
    const std::vector<std::string_view> rows = Split(text.text, '\n');
    // The size is set from the text before anything is painted, so empty cells at the edges count
    // towards the bounds.
    _size.y = static_cast<int>(rows.size());
    for (int row = 0; row < _size.y; ++row) {
        const Origin where{text.source.origin.file, text.source.origin.line + row};
        // Blanks are dropped first, so "a b ." and "ab." are the same three cells.
        const std::string keys = fmt::to_string(fmt::join(Words(rows[row]), ""));
        if (row == 0) _size.x = static_cast<int>(keys.size());
        if (std::ssize(keys) != _size.x)
            where.Fail(fmt::format("expected {} cells in this row, found {}", _size.x, keys.size()));

        for (int column = 0; column < _size.x; ++column) {
            if (keys[column] == EMPTY) continue;
            const auto tile = std::ranges::find(_legend, keys[column], &Tile::key);
            if (tile == _legend.end()) where.Fail(fmt::format("no tile has the key \"{}\"", keys[column]));
            // Rows run downwards while y runs upwards: of three rows with the origin at y 5, the
            // first lies at y 7 and the last at y 5.
            Paint(_origin + glm::ivec2(column, _size.y - 1 - row), *tile);
        }
    }
}

void TileLayer::Paint(glm::ivec2 cell, const Tile& tile) {
    _cells.emplace(cell, Painted{&tile, tile.SpriteAt(cell), _grid.CentreOf(cell)});
    _backToFront.clear();

    // Without a width there are no bounds yet, so they begin at this cell. The end is worked out
    // before the origin moves: origin (0, 0) and size (3, 2) with cell (-1, 4) give end (3, 5),
    // origin (-1, 0) and size (4, 5).
    if (_size.x == 0) _origin = cell;
    const glm::ivec2 end = glm::max(_origin + _size, cell + 1);
    _origin = glm::min(_origin, cell);
    _size = end - _origin;
}

void TileLayer::Spawn(glm::ivec2 cell) {
    const Tile* tile = GetTile(cell);
    if (!tile || !tile->spawns || _cells.at(cell).spawned) return;

    tile->spawns->Instantiate(GetNode(), GetNode().GetScene().GetScope(), [&](Node& root) {
        // The node is recorded and positioned before OnPlaced, so its objects can already find it
        // through SpawnedAt.
        _cells.at(cell).spawned = &root;
        root.SetLocalPosition(_grid.CentreOf(cell));
        for (ITileObject* object : root.FindAll<ITileObject>()) object->OnPlaced(cell, *tile);
    });
}

void TileLayer::SortBackToFront() {
    for (const auto& [cell, painted] : _cells) _backToFront.push_back(&painted);
    // The highest centre comes first and is drawn behind the rest. Being stable, the sort leaves
    // cells of equal height in the map's order, from the lowest x.
    std::ranges::stable_sort(_backToFront, std::greater(),
                             [](const Painted* painted) { return painted->centre.y; });
}

}  // namespace Quillmere
