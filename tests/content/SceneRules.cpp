#include <map>
#include <sstream>

#include "content/Rules.h"
#include "core/progress/MilestoneManager.h"
#include "engine/base/Strings.h"
#include "engine/render/CellGrid.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Element.h"
#include "garden/grid/Footprint.h"
#include "hive/merge/MergeTableGrid.h"
#include "hud/beesmenu/view/BeesMenuHUDSceneAssistant.h"
#include "shell/scenes/SceneCollection.h"

namespace Quillmere::ContentCheck {
namespace {

// Where the garden's code puts the hive's door and the rewards that fly from it.
constexpr glm::vec2 GARDEN_HIVE = {-2.24f, 0.361f};
constexpr float NEAR = 0.01f;
constexpr int HIGHEST_CANVAS = 99;
constexpr int CANVAS_GAP = 2;
// A default view must fit the screen that the game is laid out for, and the tutorial's locked view must show
// what it needs on the narrowest.
constexpr float LAYOUT_ASPECT = 16.0f / 9;
constexpr float NARROWEST_ASPECT = 4.0f / 3;
// A new player may plant every seed of the first levels at once (four), and the second planting then asks
// for three more before the camera has ever been moved.
constexpr int LOCKED_FREE_CELLS = 7;

struct ByCell {
    bool operator()(glm::ivec2 left, glm::ivec2 right) const {
        return std::pair(left.y, left.x) < std::pair(right.y, right.x);
    }
};

// One scene or template file as the engine reads it, and its violations, each "File.xml: NODE: field:
// problem".
class SceneFile {
public:
    SceneFile(const Content& content, std::string name, std::string_view folder = "Scenes")
        : _content(content), _name(std::move(name)) {
        const std::string address = fmt::format("Assets/{}/{}.xml", folder, _name);
        if (const auto* text = content.Assets().Find<TextAsset>(address)) {
            _root = Element::Parse(text->text, _name + ".xml", folder == "Scenes" ? "Scene" : "Template");
        }
    }

    bool Exists() const { return _root.has_value(); }
    const Element& Root() const { return *_root; }
    const std::string& Name() const { return _name; }

    template <class... Args>
    void Report(std::string_view where, fmt::format_string<Args...> problem, Args&&... args) const {
        _content.Report(
            fmt::format("{}.xml: {}: {}", _name, where, fmt::format(problem, std::forward<Args>(args)...)));
    }

    // The element with that id, or the first with that tag, anywhere in the file.
    const Element* WithID(std::string_view id) const { return Exists() ? Find(*_root, "id", id) : nullptr; }
    const Element* WithTag(std::string_view tag) const { return Exists() ? Find(*_root, {}, tag) : nullptr; }
    // The element that a "#id" attribute of `element` points at.
    const Element* Referred(const Element& element, std::string_view attribute) const {
        const Attribute* reference = element.Find(attribute);
        if (!reference || !reference->value.starts_with('#')) return nullptr;
        return WithID(std::string_view(reference->value).substr(1));
    }

private:
    static const Element* Find(const Element& element, std::string_view attribute, std::string_view value) {
        const bool found = attribute.empty()
                               ? element.tag == value
                               : element.Find(attribute) && element.Find(attribute)->value == value;
        if (found) return &element;
        for (const Element& child : element.children) {
            if (const Element* inside = Find(child, attribute, value)) return inside;
        }
        return nullptr;
    }

    const Content& _content;
    std::string _name;
    std::optional<Element> _root;
};

// Into the element itself, which outlives every rule.
std::string_view Text(const Element& element, std::string_view attribute, std::string_view fallback = {}) {
    const Attribute* found = element.Find(attribute);
    return found ? std::string_view(found->value) : fallback;
}

glm::vec2 Pair(const Element& element, std::string_view attribute, glm::vec2 fallback = {}) {
    std::istringstream in{std::string(Text(element, attribute))};
    glm::vec2 pair = fallback;
    in >> pair.x >> pair.y;
    return pair;
}

double Number(const Element& element, std::string_view attribute, double fallback = 0) {
    return ParseNumber<double>(Text(element, attribute)).value_or(fallback);
}

struct LayerTile {
    std::string name;
    std::map<std::string, std::string, std::less<>> properties;
};

// A tile layer's cells as the engine paints them: its last row starts at the origin.
struct Layer {
    std::string id;
    CellGrid grid;
    glm::vec2 offset{};
    glm::ivec2 origin{}, size{};
    std::map<glm::ivec2, LayerTile, ByCell> cells;

    explicit Layer(const Element& element) : id(Text(element, "id", Text(element, "name"))) {
        grid.shape = Text(element, "shape") == "hexagon" ? CellShape::Hexagon : CellShape::Diamond;
        grid.cellSize = Pair(element, "cellSize", CellGrid{.shape = grid.shape}.cellSize);
        offset = {static_cast<float>(Number(element, "x")), static_cast<float>(Number(element, "y"))};
        origin = glm::ivec2(Pair(element, "origin"));

        std::map<char, LayerTile> legend;
        for (const Element& record : element.children) {
            if (record.tag != "tile" || !record.Find("key")) continue;
            LayerTile& tile = legend[Text(record, "key").front()];
            tile.name = Text(record, "name", Text(record, "key"));
            for (const std::string_view property : Words(Text(record, "properties"))) {
                const auto sides = Split(property, '=');
                if (sides.size() == 2) tile.properties[std::string(sides[0])] = sides[1];
            }
        }
        std::vector<std::string> rows;
        for (const std::string_view row : Split(Text(element, "text"), '\n')) {
            const std::string keys = fmt::to_string(fmt::join(Words(row), ""));
            if (!keys.empty()) rows.push_back(keys);
        }
        size = {rows.empty() ? 0 : static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
        for (int row = 0; row < size.y; ++row) {
            for (int column = 0; column < std::ssize(rows[row]); ++column) {
                const auto tile = legend.find(rows[row][column]);
                if (tile != legend.end()) cells[origin + glm::ivec2(column, size.y - 1 - row)] = tile->second;
            }
        }
    }

    const LayerTile* At(glm::ivec2 cell) const {
        const auto found = cells.find(cell);
        return found == cells.end() ? nullptr : &found->second;
    }
    glm::vec2 Centre(glm::ivec2 cell) const { return offset + grid.CentreOf(cell); }
};

std::string Cell(glm::ivec2 cell) {
    return fmt::format("({}, {})", cell.x, cell.y);
}

// What the garden's scene plants on a new game, and whether the gardener can get at all of it.
class GardenLayout {
public:
    GardenLayout(const Content& content, const SceneFile& scene, const Layer& ground, std::string closedTile,
                 const Layer& entities)
        : _content(content),
          _scene(scene),
          _ground(ground),
          _closed(std::move(closedTile)),
          _entities(entities) {}

    void Check() {
        CheckGround();
        PlaceEntities();
        CheckPreset();
        CheckEveryObstacleCanBeCleared();
    }

    // Until level 4 the camera does not move, so the first seeds must go where it looks.
    void CheckLockedView(const Rect& view) const {
        int free = 0;
        for (const auto& [cell, tile] : _ground.cells) {
            if (IsActive(cell) && !_taken.contains(cell) && view.Contains(_ground.Centre(cell))) ++free;
        }
        if (free < LOCKED_FREE_CELLS)
            _scene.Report(_entities.id, "the locked view shows {} free cells, not {}", free,
                          LOCKED_FREE_CELLS);
        for (const auto& [anchor, tile] : _entities.cells) {
            if (tile.properties.contains("flowerID") && !view.Contains(_entities.Centre(anchor)))
                _scene.Report(_entities.id, "{} at {} lies outside the locked view", tile.name, Cell(anchor));
        }
    }

private:
    struct Obstacle {
        glm::ivec2 anchor;
        std::string mineID;
        Footprint footprint;
    };

    bool IsActive(glm::ivec2 cell) const {
        const LayerTile* tile = _ground.At(cell);
        return tile && tile->name != _closed;
    }

    // A grab that misses the plot is held to its edge, so the cells round the plot must be closed ones.
    void CheckGround() const {
        if (!IsActive({0, 0})) _scene.Report(_ground.id, "the cell (0, 0) must be open");
        const glm::ivec2 last = _ground.origin + _ground.size - 1;
        for (const auto& [cell, tile] : _ground.cells) {
            const bool isRim = cell.x == _ground.origin.x || cell.y == _ground.origin.y || cell.x == last.x ||
                               cell.y == last.y;
            if (isRim && IsActive(cell))
                return _scene.Report(_ground.id, "{} on the rim must be closed", Cell(cell));
        }
    }

    void Claim(glm::ivec2 cell, const std::string& by) {
        const std::string where = fmt::format("{}: {}", _entities.id, by);
        if (!IsActive(cell)) _scene.Report(where, "{} lies outside the plot", Cell(cell));
        const auto [claimed, isNew] = _taken.emplace(cell, by);
        if (!isNew) _scene.Report(where, "{} is also under {}", Cell(cell), claimed->second);
    }

    void PlaceEntities() {
        for (const auto& [anchor, tile] : _entities.cells) {
            const std::string by = fmt::format("{} at {}", tile.name, Cell(anchor));
            if (const auto flower = tile.properties.find("flowerID"); flower != tile.properties.end()) {
                if (!_content.flowers.Has(flower->second))
                    _scene.Report(_entities.id, "{}: \"{}\" is no flower", by, flower->second);
                _flowers.push_back(flower->second);
                Claim(anchor, by);
            }
            const auto mine = tile.properties.find("mineID");
            if (mine == tile.properties.end()) continue;
            if (!_content.mines.Has(mine->second)) {
                _scene.Report(_entities.id, "{}: \"{}\" is no obstacle", by, mine->second);
                continue;
            }
            const auto shape = static_cast<FootprintType>(_content.mines[mine->second]["Footprint"].Number());
            try {
                _obstacles.push_back({anchor, mine->second, Footprint(shape)});
            } catch (const ArgumentError&) {
                continue;  // the record's own rules say so
            }
            for (const glm::ivec2 cell : _obstacles.back().footprint.RelativeBaseTiles())
                Claim(anchor + cell, by);
        }
    }

    // The tutorial opens with one seedling that it walks through two nurtures and its harvests.
    void CheckPreset() const {
        if (_flowers.size() != 1 || _flowers.front() != PRESET_FLOWER)
            _scene.Report(_entities.id, "must plant {} alone, not {}", PRESET_FLOWER,
                          fmt::join(_flowers, ", "));
    }

    // An obstacle opens when a cell beside it is in the plot and free of obstacles; clearing it frees its
    // own.
    void CheckEveryObstacleCanBeCleared() {
        std::set<glm::ivec2, ByCell> blocked;
        for (const Obstacle& obstacle : _obstacles) {
            for (const glm::ivec2 cell : obstacle.footprint.RelativeBaseTiles())
                blocked.insert(obstacle.anchor + cell);
        }
        std::vector<const Obstacle*> left;
        for (const Obstacle& obstacle : _obstacles) left.push_back(&obstacle);
        for (bool cleared = true; cleared;) {
            cleared = false;
            std::erase_if(left, [&](const Obstacle* obstacle) {
                const auto& beside = obstacle->footprint.RelativeAdjacentTiles();
                const bool isOpen = std::ranges::any_of(beside, [&](glm::ivec2 cell) {
                    return IsActive(obstacle->anchor + cell) && !blocked.contains(obstacle->anchor + cell);
                });
                if (!isOpen) return false;
                for (const glm::ivec2 cell : obstacle->footprint.RelativeBaseTiles())
                    blocked.erase(obstacle->anchor + cell);
                return cleared = true;
            });
        }
        for (const Obstacle* obstacle : left)
            _scene.Report(_entities.id, "{} at {} can never be reached", obstacle->mineID,
                          Cell(obstacle->anchor));
    }

    const Content& _content;
    const SceneFile& _scene;
    const Layer& _ground;
    std::string _closed;
    const Layer& _entities;
    std::map<glm::ivec2, std::string, ByCell> _taken;
    IDs _flowers;
    std::vector<Obstacle> _obstacles;
};

// The layer that a grid view, wired up by the scene's assistant, stands on.
const Element* GridLayer(const SceneFile& scene, const Element& assistant, std::string_view attribute,
                         const Element** gridView) {
    const Element* node = scene.Referred(assistant, attribute);
    *gridView = node ? (node->tag == "GridView" ? node : nullptr) : nullptr;
    if (node && !*gridView) {
        for (const Element& child : node->children) {
            if (child.tag == "GridView") *gridView = &child;
        }
    }
    const Element* layer = *gridView ? scene.Referred(**gridView, "tileLayer") : nullptr;
    if (!layer) scene.Report(Text(assistant, "id", assistant.tag), "{}: leads to no tile layer", attribute);
    return layer;
}

// A camera's view: where it looks, and how far it is zoomed out.
struct View {
    std::string name;
    glm::vec2 centre;
    float zoom;
};

// The views that the core scene's camera opens each scene with.
class CameraViews {
public:
    explicit CameraViews(const Content& content) : _core(content, CORE_SCENE_NAME) {
        const Element* camera = _core.WithTag("Camera");
        _controller = _core.WithTag("CameraController");
        if (!camera || !_controller) {
            _core.Report("CameraController", "is missing");
            return;
        }
        _halfHeight = static_cast<float>(Number(*camera, "orthographicSize", 1));
    }

    // The code's own defaults are not for the check to guess, so the core scene writes each view out.
    std::optional<View> Of(std::string_view name) const {
        if (!_controller) return std::nullopt;
        const std::string position = fmt::format("{}Position", name), zoom = fmt::format("{}Zoom", name);
        for (const std::string& field : {position, zoom}) {
            if (!_controller->Find(field)) {
                _core.Report("CameraController", "{}: must be written", field);
                return std::nullopt;
            }
        }
        return View{std::string(name), Pair(*_controller, position),
                    static_cast<float>(Number(*_controller, zoom))};
    }

    Rect Seen(const View& view, float aspect) const {
        return Rect::Around(view.centre, 2.0f * glm::vec2(aspect, 1) * _halfHeight * view.zoom);
    }

    // The view at its zoom, on the screen that the game is laid out for, lies inside the scene's bounds.
    void FitsInto(const View& view, const SceneFile& scene, const Element& assistant) const {
        const Element* node = scene.Referred(assistant, "cameraBounds");
        const Element* bounds = nullptr;
        for (const Element* child = node ? node->children.data() : nullptr;
             node && child != node->children.data() + node->children.size(); ++child) {
            if (child->tag == "WorldBounds") bounds = child;
        }
        if (!bounds) return scene.Report(assistant.tag, "cameraBounds: leads to no WorldBounds");
        const glm::vec2 centre(Number(*node, "x"), Number(*node, "y"));
        const Rect inside = Rect::Around(centre, Pair(*bounds, "size", {1, 1}));
        std::vector<Rect> seen{Seen(view, LAYOUT_ASPECT)};
        // Bounds that keep the view's width must also hold the taller view of the narrowest screen, or the
        // camera would zoom in there and lose the width after all.
        if (Text(*bounds, "keepWidth") == "true") {
            seen.push_back(Rect::Around(
                seen.front().Centre(), seen.front().Size() * glm::vec2(1, LAYOUT_ASPECT / NARROWEST_ASPECT)));
        }
        for (const Rect& each : seen) {
            if (inside.Contains(each.min) && inside.Contains(each.max)) continue;
            _core.Report("CameraController",
                         "{}Position: sees ({:.2f}, {:.2f}) to ({:.2f}, {:.2f}), outside {}'s bounds",
                         view.name, each.min.x, each.min.y, each.max.x, each.max.y, scene.Name());
        }
    }

private:
    SceneFile _core;
    const Element* _controller = nullptr;
    float _halfHeight = 1;
};

void CheckGardenScene(const Content& content) {
    const SceneFile scene(content, GARDEN_SCENE_NAME);
    const Element* assistant = scene.WithTag("GardenSceneAssistant");
    if (!assistant) return scene.Report("GardenSceneAssistant", "is missing");

    const Element *groundView = nullptr, *entityView = nullptr;
    const Element* ground = GridLayer(scene, *assistant, "gridView", &groundView);
    const Element* entities = GridLayer(scene, *assistant, "gridEntityViewLayer", &entityView);
    const CameraViews camera(content);
    const auto view = camera.Of("gardenCamera");
    const auto locked = camera.Of("gardenCameraLock");
    for (const auto& each : {view, locked}) {
        if (each) camera.FitsInto(*each, scene, *assistant);
    }
    if (ground && entities) {
        const Layer groundLayer(*ground), entityLayer(*entities);
        GardenLayout layout(content, scene, groundLayer, std::string(Text(*groundView, "inaccessibleTile")),
                            entityLayer);
        layout.Check();
        if (locked) layout.CheckLockedView(camera.Seen(*locked, NARROWEST_ASPECT));
    }

    const Element* hive = scene.WithID("Hive");
    const glm::vec2 at = hive ? glm::vec2(Number(*hive, "x"), Number(*hive, "y")) : glm::vec2();
    if (!hive || glm::distance(at, GARDEN_HIVE) > NEAR)
        scene.Report("Hive", "must stand at ({}, {}), where the code sends its bees", GARDEN_HIVE.x,
                     GARDEN_HIVE.y);
}

// The hive floor's view, and each section that an upgrade opens grows out of the table's base.
void CheckHiveFloor(const Content& content) {
    const SceneFile scene(content, HIVE_SCENE_NAME);
    const CameraViews camera(content);
    const Element* assistant = scene.WithTag("HiveSceneAssistant");
    if (!assistant) return scene.Report("HiveSceneAssistant", "is missing");
    if (const auto view = camera.Of("hiveCamera")) camera.FitsInto(*view, scene, *assistant);

    const Element* table = scene.WithTag("MergeTableView");
    const Element* sections = table ? scene.Referred(*table, "mergeTableExpansions") : nullptr;
    if (!sections) return scene.Report("MergeTableView", "mergeTableExpansions: leads to no tile layer");
    const Layer layer(*sections);

    std::map<std::string, bool> touches;
    for (const auto& [cell, tile] : layer.cells) {
        if (tile.name == MilestoneManager::STARTING_HIVE_UPGRADE_ID) continue;
        bool& touching = touches[tile.name];
        for (const HexCoordinates step : MergeTableGrid::TileNeighbours(cell.y)) {
            const LayerTile* beside = layer.At(cell + step.GridPosition());
            touching = touching || (beside && beside->name == MilestoneManager::STARTING_HIVE_UPGRADE_ID);
        }
    }
    for (const auto& [section, touching] : touches) {
        if (!touching) scene.Report(layer.id, "{} does not touch the base", section);
    }
}

// The element that names its scene's main canvas, if any.
const Element* NamingMainCanvas(const Element& element) {
    if (element.Find("mainCanvas")) return &element;
    for (const Element& child : element.children) {
        if (const Element* found = NamingMainCanvas(child)) return found;
    }
    return nullptr;
}

// A scene sorts by the canvas that its assistant calls its main one, or else by its first; a second canvas
// may lie elsewhere on purpose (the palette's catcher of touches on the garden lies under the HUD).
int CanvasOrder(const SceneFile& scene) {
    const Element* naming = scene.Exists() ? NamingMainCanvas(scene.Root()) : nullptr;
    const Element* canvas = naming ? scene.Referred(*naming, "mainCanvas") : nullptr;
    if (!canvas) canvas = scene.WithTag("Canvas");
    return canvas ? static_cast<int>(Number(*canvas, "order")) : 0;
}

// HUD, panels, dialogs and tooltips each sort clear of the next, and all below the loading screen.
void CheckCanvasOrder(const Content& content) {
    struct Band {
        const char* name;
        int lowest = HIGHEST_CANVAS, highest = 0;
        std::string lowestScene, highestScene;
    };
    // Tooltips sort over the dialogs too, since a dialog's rewards explain themselves in one.
    std::array<Band, 4> bands{{{"the HUD"}, {"the panels"}, {"the dialogs"}, {"the tooltips"}}};
    const auto add = [&](Band& band, const Field& entry) {
        const SceneFile scene(content, entry["SceneReference"].Text());
        if (!scene.Exists()) return entry["SceneReference"].Report("names no scene");
        // Over the blockers, so that a step's words stay readable beside the panel that they speak of.
        if (scene.Name() == "TutorialHUD") return;
        // The developers' own menu sorts over everything, and play never opens it.
        if (SceneCollection::IsDeveloperScene(scene.Name())) return;
        const int order = CanvasOrder(scene);
        if (order >= HIGHEST_CANVAS) scene.Report("Canvas", "order: must be below {}", HIGHEST_CANVAS);
        if (order < band.lowest) std::tie(band.lowest, band.lowestScene) = std::pair(order, scene.Name());
        if (order > band.highest) std::tie(band.highest, band.highestScene) = std::pair(order, scene.Name());
    };
    const std::pair<const char*, Band*> lists[] = {
        {"HUDComponentScenes", &bands[0]}, {"UIPanelScenes", &bands[1]}, {"ModalDialogScenes", &bands[2]}};
    for (const auto& [list, band] : lists) {
        if (!content.scenes.Has(list)) continue;
        for (const Field& entry : Table(content.scenes, list, "SceneName"))
            add(entry.ID() == "TooltipScene" ? bands[3] : *band, entry);
    }
    for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
        const Band &below = bands[i], &above = bands[i + 1];
        if (below.highest == 0 || above.lowest == HIGHEST_CANVAS) continue;
        if (below.highest + CANVAS_GAP > above.lowest) {
            content.Report(
                fmt::format("{}.xml: Canvas: order: {} of {} must sort at least {} above {}, "
                            "of which {}.xml sorts at {}",
                            above.lowestScene, above.lowest, above.name, CANVAS_GAP, below.name,
                            below.highestScene, below.highest));
        }
    }

    // A blocker that no canvas moves keeps the sorting order of its template.
    const SceneFile blocker(content, "InputBlocker", "Templates");
    if (blocker.Exists() && CanvasOrder(blocker) <= bands[0].highest)
        blocker.Report("Canvas", "order: must cover the HUD, which reaches {}", bands[0].highest);

    // A menu's blocker sorts just below the menu, and the button that opened it must stay in reach: the
    // bees' button sorts among the HUD, and over the book while the book is open.
    const SceneFile beesMenu(content, "BeesMenuHUD");
    const SceneFile menu(content, BeesMenuHUDSceneAssistant::COLLECTION_SCENE_NAME);
    const Element* beesAssistant =
        beesMenu.Exists() ? beesMenu.WithTag("BeesMenuHUDSceneAssistant") : nullptr;
    if (beesAssistant && menu.Exists()) {
        const int overBook = static_cast<int>(Number(*beesAssistant, "orderOverBook"));
        if (overBook <= CanvasOrder(menu))
            beesMenu.Report("BeesMenuHUDSceneAssistant",
                            "orderOverBook: {} must be above {}.xml's {}, or the book covers the button",
                            overBook, menu.Name(), CanvasOrder(menu));
    }
}

// The rewards that fly to the HUD must outlive every other scene.
void CheckCoreScene(const Content& content) {
    const SceneFile core(content, CORE_SCENE_NAME);
    for (const char* part : {"ItemFeedbackHUDInstaller", "ItemFeedbackViewManager"}) {
        if (!core.WithTag(part)) core.Report(part, "is missing, so rewards would not fly");
    }
}

// A dialog shows what its file names without a stand-in.
void CheckDialogPictures(const Content& content) {
    if (!content.scenes.Has("ModalDialogScenes")) return;
    for (const Field& entry : Table(content.scenes, "ModalDialogScenes", "SceneName")) {
        const SceneFile dialog(content, entry["SceneReference"].Text());
        if (!dialog.Exists()) continue;
        std::vector<const Element*> elements{&dialog.Root()};
        while (!elements.empty()) {
            const Element& element = *elements.back();
            elements.pop_back();
            for (const Element& child : element.children) elements.push_back(&child);
            for (const char* attribute : {"sprite", "icon"}) {
                const std::string name(Text(element, attribute));
                if (!name.empty() && !content.Assets().Find<Sprite>(Sprite::AddressOf(name)))
                    dialog.Report(Text(element, "id", element.tag), "{}: there is no picture {}", attribute,
                                  name);
            }
        }
    }
}

// Text is read at 26 pixels of the 1080 high layout or more, and a label shrinks no further than that.
constexpr double SMALLEST_TEXT = 26;
constexpr double ROUNDING = 0.25;  // what a size's rounding on the way to the screen may take off
constexpr double LAYOUT_HEIGHT = 1080;
// A cutscene's stage is 1024 units wide, spread over the layout's 1920 or more.
constexpr double STAGE_UNIT = 1920.0 / 1024;
// The templates that stand in a world or on the stage, and the view that they are read under: "" is the
// view that a scene without one of its own opens with.
const std::map<std::string, std::string, std::less<>> WORLD_TEMPLATES = {
    {"ExpeditionMarker", ""},
    {"UndiscoveredLocation", ""},
    {"GeneratorTimerText", "hiveCamera"},
    {"MergeFailed", "hiveCamera"},
    {"MergeFailedHelpText", "hiveCamera"},
    {"PlantTimerText", "gardenCamera"},
    {"InWorldProgressLabel", "gardenCamera"},
    {"CutsceneCharacter", "stage"},
    {"CutsceneFullCharacter", "stage"}};

// The size that a text's letters may come to, in its own units: its font size, or what it may shrink to.
struct FontSizes {
    double size = 0;
    std::optional<double> smallest;

    void Apply(const Element& element) {
        size = ParseNumber<double>(Text(element, "fontSize")).value_or(size);
        if (const auto least = ParseNumber<double>(Text(element, "minFontSize"))) smallest = least;
    }
    double Least() const { return std::min(size, smallest.value_or(size)); }
};

// Every text's and button label's smallest size, scaled as its file scales it, in pixels of the layout.
class TextSizes {
public:
    explicit TextSizes(const Content& content) : _content(content), _core(content, CORE_SCENE_NAME) {
        if (const auto* file = content.Assets().Find<TextAsset>("Assets/Config/Theme.xml")) {
            _theme = Element::Parse(file->text, "Theme.xml", "Theme");
            for (const Element& style : _theme->children) {
                if (style.tag == "Style") _styles[std::string(Text(style, "for"))] = &style;
            }
        }
        const Element* camera = _core.WithTag("Camera");
        _halfHeight = camera ? Number(*camera, "orthographicSize", 1) : 1;
    }

    void Check() {
        for (const auto& [name, style] : _styles) {
            if (!name.starts_with("Text")) continue;
            FontSizes sizes{.size = SMALLEST_TEXT};
            sizes.Apply(*style);
            if (sizes.Least() < SMALLEST_TEXT)
                _content.Report(fmt::format("Theme.xml: {}: its text may come to {}, below {}", name,
                                            sizes.Least(), SMALLEST_TEXT));
        }
        for (const char* folder : {"Scenes", "Templates"}) {
            for (const std::string& address : _content.Assets().List(fmt::format("Assets/{}", folder))) {
                const std::string_view name = std::string_view(address).substr(address.rfind('/') + 1);
                if (!name.ends_with(".xml")) continue;
                const std::string stem(name.substr(0, name.size() - 4));
                const std::string_view inside = std::string_view(address).substr(7);  // after "Assets/"
                const SceneFile file(_content,
                                     std::string(inside.substr(inside.find('/') + 1,
                                                               inside.rfind('.') - inside.find('/') - 1)),
                                     folder);
                if (!file.Exists()) continue;
                // A world's template is read in the world's units from its sorting group on; the stage's
                // throughout.
                const auto world = WORLD_TEMPLATES.find(stem);
                const bool isListed = world != WORLD_TEMPLATES.end();
                const std::optional<double> worldUnit = isListed ? Unit(world->second) : std::nullopt;
                const bool onStage = isListed && world->second == "stage";
                Walk(file, file.Root(), 1,
                     isListed && !onStage ? std::nullopt
                     : onStage            ? worldUnit
                                          : 1.0,
                     worldUnit, false);
            }
        }
    }

private:
    // Pixels of the layout to one unit of a world under that view, or of the stage.
    std::optional<double> Unit(const std::string& view) const {
        if (view == "stage") return STAGE_UNIT;
        const Element* controller = _core.WithTag("CameraController");
        const std::string field = view.empty() ? "defaultZoom" : fmt::format("{}Zoom", view);
        if (!controller || !controller->Find(field)) {
            _core.Report("CameraController", "{}: must be written, for the size of the world's texts", field);
            return std::nullopt;
        }
        return LAYOUT_HEIGHT / (2 * _halfHeight * Number(*controller, field));
    }

    FontSizes StyledSizes(std::string_view kind, std::string_view styles) const {
        FontSizes sizes{.size = 32};
        const auto apply = [&](const std::string& name, const auto& self) -> void {
            const auto found = _styles.find(name);
            if (found == _styles.end()) return;
            if (const Attribute* base = found->second->Find("base"))
                self(fmt::format("{}.{}", kind, base->value), self);
            sizes.Apply(*found->second);
        };
        apply(std::string(kind), apply);
        for (const std::string_view style : Words(styles)) apply(fmt::format("{}.{}", kind, style), apply);
        return sizes;
    }

    // `unit` is the layout's pixels to one of this element's units, while that is known: under a canvas, or
    // once a world's sorting group is reached under a known view.
    void Walk(const SceneFile& file, const Element& element, double scale, std::optional<double> unit,
              std::optional<double> worldUnit, bool inWorld) const {
        if (element.Find("scale")) {
            // One number scales both ways; of two, the second is the letters' height.
            const auto numbers = Words(Text(element, "scale"));
            scale *= ParseNumber<double>(numbers.back()).value_or(1);
        }
        if (element.tag == "Canvas") std::tie(scale, unit, inWorld) = std::tuple(1.0, 1.0, false);
        if (element.tag == "SortingGroup") std::tie(unit, inWorld) = std::pair(worldUnit, true);

        FontSizes sizes;
        if (element.tag == "Text") {
            sizes = StyledSizes("Text", Text(element, "style"));
            sizes.Apply(element);
        } else if (element.tag == "Button") {
            // Its label shrinks, but only where the button's size is given rather than fitted to it.
            sizes = StyledSizes("Button", Text(element, "style"));
            sizes.Apply(element);
            if (element.Find("size") || element.Find("width"))
                sizes.smallest = std::min(sizes.Least(), SMALLEST_TEXT);
            if (!element.Find("text") && !element.Find("textId")) sizes.size = 0;
        }
        if (!unit && inWorld && sizes.size > 0 && !WORLD_TEMPLATES.contains(file.Name()))
            file.Report(Text(element, "id", element.tag),
                        "stands in a world, but under no view that the check of text sizes knows");
        if (unit && sizes.size > 0) {
            const double shown = sizes.Least() * scale * *unit;
            if (shown + ROUNDING < SMALLEST_TEXT)
                file.Report(Text(element, "id", Text(element, "name", element.tag)),
                            "its text may come to {:.1f} pixels of a 1080 high screen, below {}", shown,
                            SMALLEST_TEXT);
        }
        for (const Element& child : element.children) Walk(file, child, scale, unit, worldUnit, inWorld);
    }

    const Content& _content;
    SceneFile _core;
    std::optional<Element> _theme;
    std::map<std::string, const Element*, std::less<>> _styles;
    double _halfHeight = 1;
};

}  // namespace

void CheckScenes(const Content& content) {
    CheckGardenScene(content);
    CheckHiveFloor(content);
    CheckCanvasOrder(content);
    CheckCoreScene(content);
    CheckDialogPictures(content);
    TextSizes(content).Check();
}

}  // namespace Quillmere::ContentCheck
