/*
 * Works out what is visible and touchable, and turns written targets such as text:, entity: or
 * cell: into screen points. The constructor gathers the labels once, in draw order, while the
 * other lookups read the live engine, so a Sight kept over later frames mixes old labels with new
 * nodes. Seek splits a target and Find sends it to the lookup for its kind; Targets goes the other
 * way and names what can be pressed. World positions pass through FromWorld, canvas positions are
 * pixels already. A Sight holds the engine and node pointers, so it must not outlive the launch it
 * was made in.
 */
#include "Sight.h"

#include "Command.h"
#include "engine/input/Collider.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Renderer.h"
#include "engine/render/TileLayer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "garden/grid/ProgressableEntity.h"
#include "garden/grid/view/GardenSceneAssistant.h"
#include "garden/grid/view/GridEntityView.h"
#include "garden/grid/view/GridView.h"

namespace Quillmere {
namespace {

// Exactly two parts are accepted, so "3,4" passes and "3" or "3,4,5" throws. Number decides
// whether they are read as pixels or as whole cells.
template <class Number>
glm::vec<2, Number> ToPoint(std::string_view text) {
    const auto parts = Split(text, ',');
    if (parts.size() != 2) throw Error("Expected X,Y, found \"{}\".", text);
    return {Command::ToNumber<Number>(parts[0]), Command::ToNumber<Number>(parts[1])};
}

// Parents come before their children, and a hidden node takes its whole subtree out. Searches that
// stop at the first match depend on this order.
void GatherShown(const Node& node, std::vector<const Node*>& nodes) {
    if (!node.IsShown()) return;
    nodes.push_back(&node);
    for (const Node* child : node.Children()) GatherShown(*child, nodes);
}

// The newest scene's first.
std::vector<const Node*> ShownNodes(const SceneManager& scenes) {
    std::vector<const Node*> nodes;
    const std::vector<Scene*> activated = scenes.Activated();
    for (auto scene = activated.rbegin(); scene != activated.rend(); ++scene)
        GatherShown((*scene)->Root(), nodes);
    return nodes;
}

}  // namespace

Sight::Sight(Playthrough& play) : _play(play), _engine(play.GetEngine()) {
    DrawOrder order;
    for (const DrawOrder::Entry& entry : order.Collect(_engine.Scenes())) {
        auto* text = dynamic_cast<Text*>(entry.drawable);
        if (!text || !text->IsLive() || text->PlainText().empty()) continue;

        const Node& node = text->GetNode();
        Rect bounds = node.WorldRect();
        // Text cut off entirely is skipped. Text cut in part gets the centre of what remains,
        // since its full centre may lie under the clipped edge.
        if (entry.clip && !entry.clip->Overlaps(bounds)) continue;
        if (entry.clip) bounds = bounds.Intersection(*entry.clip);
        const glm::vec2 point = entry.key.isOnScreen ? bounds.Centre() : FromWorld(bounds.Centre());
        // The em stands upright from the text's centre; in the world the camera scales it to the screen.
        const glm::vec2 centre = node.WorldRect().Centre();
        // Transforming a vector as long as the font size brings in the node's scale: size 40 at
        // scale 0.5 gives 20. The unclipped centre is used, as clipping does not change the size
        // of letters.
        const glm::vec2 em = centre + node.ToWorld().Vector({0, text->ShownFontSize()});
        const float pixels = entry.key.isOnScreen ? glm::distance(centre, em)
                                                  : glm::distance(FromWorld(centre), FromWorld(em));

        // Zero alpha, zero opacity or a transform that flattens the text to nothing leaves nothing
        // to see.
        const bool isDrawn =
            text->GetColor().a * node.WorldOpacity() > 0 && node.ToWorld().Determinant() != 0;
        if (isDrawn && _engine.GetScreen().Bounds().Contains(point))
            _labels.push_back({text->PlainText(), point, &node, pixels / DesignScale()});
    }
    // Reversed so that the topmost comes first; a text: lookup takes the first match and so
    // prefers the label in front.
    std::ranges::reverse(_labels);
}

std::vector<Sight::Target> Sight::Targets() const {
    std::vector<Target> targets;
    for (const Node* node : ShownNodes(_engine.Scenes())) {
        if (!node->Get<IPressListener>() && !node->Get<IDragListener>()) continue;
        const glm::vec2 point = PointOf(*node);
        // The hit must be the node or something inside it. Only this one point is tried, so a node
        // covered at its centre is left out even if its edges are free.
        const Node* hit = _engine.Pointers().HitTest(point);
        if (!hit || !hit->IsWithin(*node)) continue;

        const auto* button = node->Get<Button>();
        // A listener without a Button has no state to ask for and counts as enabled.
        targets.push_back({NameOf(*node), point, !button || button->IsInteractable()});
    }
    return targets;
}

std::string Sight::CurrentScene() const {
    const SceneInfo* current = _play.Services().sceneLoader.CurrentScene();
    // The loader's current scene counts only if the scene manager finds it too; otherwise the name
    // is empty.
    return current && _engine.Scenes().FindScene(current->SceneName) ? current->SceneName : "";
}

std::vector<std::string> Sight::Overlays() const {
    std::vector<std::string> overlays;
    for (Scene* scene : _engine.Scenes().Activated()) {
        // Activated scenes that the loader does not track are left out. With no current scene, all
        // the tracked ones are listed.
        const bool isTracked = _play.Services().sceneLoader.IsSceneLoaded(scene->Name());
        if (isTracked && scene->Name() != CurrentScene()) overlays.push_back(scene->Name());
    }
    return overlays;
}

glm::vec2 Sight::Locate(std::string_view target) const {
    // Malformed targets already throw in Seek; here a missing target and one outside the screen
    // end in the same error.
    const auto point = Seek(target);
    if (!point || !_engine.GetScreen().Bounds().Contains(*point))
        throw Error("{} is not on the screen.", target);
    return *point;
}

std::optional<glm::vec2> Sight::Seek(std::string_view target) const {
    // Only the first colon splits, so text:"Day: 2" keeps the colon in its value.
    const std::size_t colon = target.find(':');
    if (colon == std::string_view::npos) throw Error("\"{}\" is not a target.", target);
    return Find(target.substr(0, colon), Command::Unquote(target.substr(colon + 1)));
}

std::optional<glm::vec2> Sight::Find(std::string_view kind, const std::string& value) const {
    if (kind == "at") return ToPoint<float>(value);
    if (kind == "cell") return FindCell(ToPoint<int>(value));
    if (kind == "name") return FindNode(value);
    if (kind == "context") return FindContext(value);
    if (kind == "entity") return FindEntity(value);
    if (kind != "text") throw Error("\"{}:\" is not a kind of target.", kind);

    // The whole text has to match, not a part of it.
    const auto label = std::ranges::find(_labels, value, &Label::text);
    return label == _labels.end() ? std::nullopt : std::optional(label->point);
}

std::optional<glm::vec2> Sight::FindNode(std::string_view name) const {
    // Where names repeat, the newest scene wins, and within a scene a parent wins over its
    // children.
    for (const Node* node : ShownNodes(_engine.Scenes())) {
        if (node->Name() == name) return PointOf(*node);
    }
    return std::nullopt;
}

// A garden entity, at a point of its view that a tap reaches: where another stands in front of it, beside
// that, or else on a part of it that takes its taps too, such as its marker.
std::optional<glm::vec2> Sight::FindEntity(const std::string& id) const {
    constexpr int STEPS = 6;
    for (const Node* node : ShownNodes(_engine.Scenes())) {
        const auto* view = node->Get<GridEntityView>();
        if (!view || !view->Entity() || view->Entity()->EntityID() != id) continue;
        std::vector<const Node*> parts;
        GatherShown(*node, parts);
        // The view itself is the first part, so it is chosen if it listens for presses; otherwise
        // the first listening part below it is.
        const auto pressed =
            std::ranges::find_if(parts, [](const Node* part) { return part->Get<IPressListener>(); });
        const Node& target = pressed == parts.end() ? *node : **pressed;
        const glm::vec2 centre = PointOf(target);
        // Without a collider, or on a canvas, the centre is returned without a hit test.
        if (!target.Get<Collider>() || target.FindAbove<Canvas>()) return centre;
        // A hit anywhere within the view counts, not just on the chosen part.
        const auto reaches = [&](glm::vec2 point) {
            const Node* hit = _engine.Pointers().HitTest(point);
            return hit && hit->IsWithin(*node);
        };
        if (reaches(centre)) return centre;
        for (const Node* part : parts) {
            const auto* collider = part->Get<Collider>();
            if (!collider || part->FindAbove<Canvas>()) continue;
            const Rect bounds = collider->WorldBounds();
            // Tries 5 x 5 inner points at 1/6 to 5/6 of each side, never the edge: a collider 12
            // wide is probed at 2, 4, 6, 8 and 10 from its side.
            for (int row = 1; row < STEPS; ++row) {
                for (int column = 1; column < STEPS; ++column) {
                    const glm::vec2 point =
                        FromWorld(bounds.At(glm::vec2(column, row) / static_cast<float>(STEPS)));
                    if (reaches(point)) return point;
                }
            }
        }
        // Nothing reached the entity, so the centre is returned regardless and a tap there may
        // land on something else.
        return centre;
    }
    return std::nullopt;
}

std::optional<glm::vec2> Sight::FindContext(const std::string& id) const {
    ViewContextManager& contexts = _play.Services().viewContextManager;
    const auto context = contexts.TryGetContext(id);
    if (!context) return std::nullopt;
    return contexts.TransformToScreenSpace(*context).Position;
}

// In the garden, the cell of its rules: the one that positions, drops and bees are reckoned on. Elsewhere,
// a cell of the scene's first tile layer.
std::optional<glm::vec2> Sight::FindCell(glm::ivec2 cell) const {
    const std::string current = CurrentScene();
    // The cast gives null for another scene's assistant or for none, which leads on to the tile
    // layer.
    auto* garden =
        dynamic_cast<GardenSceneAssistant*>(_play.Services().sceneLoader.LoadedSceneAssistant(current));
    if (garden) return FromWorld(garden->GetGridView().ConvertGridPositionToWorldPosition(cell));
    Scene* scene = _engine.Scenes().FindScene(current);
    const TileLayer* grid = scene ? scene->Root().Find<TileLayer>() : nullptr;
    if (!grid) return std::nullopt;
    return FromWorld(grid->CellToWorld(cell));
}

glm::vec2 Sight::PointOf(const Node& node) const {
    // The collider is what touches meet, so its centre is preferred to that of the node's
    // rectangle.
    const auto* collider = node.Get<Collider>();
    const glm::vec2 centre = (collider ? collider->WorldBounds() : node.WorldRect()).Centre();
    return node.FindAbove<Canvas>() ? centre : FromWorld(centre);
}

float Sight::DesignScale() const {
    const glm::vec2 screen = _engine.GetScreen().size;
    // The tighter side decides: 1280 x 720 against 1920 x 1080 gives 2/3, so letters 20 pixels
    // high count as 30.
    return std::min(screen.x / Canvas::DESIGN_SIZE.x, screen.y / Canvas::DESIGN_SIZE.y);
}

glm::vec2 Sight::FromWorld(glm::vec2 point) const {
    const Camera* camera = _engine.GetRenderer().MainCamera();
    // Without a main camera the result is (-1, -1) rather than an error, so callers get a point
    // either way.
    return camera ? camera->WorldToScreenPoint(point) : glm::vec2(-1);
}

// A button by its label where that finds it again, anything else by its node.
std::string Sight::NameOf(const Node& node) const {
    for (const Label& label : _labels) {
        const bool isItsLabel = node.Get<Button>() && label.node->IsWithin(node);
        // Of two buttons labelled alike, text: finds only the front one, so the other fails this
        // comparison and goes by its node's name.
        if (isItsLabel && Find("text", label.text) == label.point)
            return fmt::format("text:\"{}\"", label.text);
    }
    return fmt::format("name:{}", node.Name());
}

}  // namespace Quillmere
