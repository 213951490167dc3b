/*
 * Turns taps, drags and waits into lines of text and hands them to the Perform callback, and
 * answers questions about the screen from a fresh Look each time. Moves meet in Do, which counts,
 * records and remembers a line before it is carried out. GoTo and Bring are loops over the simpler
 * moves: they look, move, wait and look again, since a move that was carried out need not have had
 * its effect.
 */
#include "Hands.h"

#include "engine/input/PointerRouter.h"
#include "engine/scene/SceneManager.h"

namespace Quillmere {
namespace {

// How many lines a fault shows of those that led to it.
constexpr std::size_t MEMORY = 40;
// GoTo finds the button by the scene's exact name, and throws when its search reaches here and
// finds no row.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> SCENE_BUTTONS = {{
    {"GardenScene", "name:NavGardenButton"},
    {"HiveScene", "name:NavHiveButton"},
    {"OverworldScene", "name:NavOverworldButton"},
}};
// A view is dragged at most so many times to bring a target into it.
constexpr int PANS = 8;

// Rounds to whole units: (412.6, 88.2) becomes "at:413,88".
std::string At(glm::vec2 point) {
    return fmt::format("at:{},{}", std::lround(point.x), std::lround(point.y));
}

}  // namespace

Hands::Hands(Playthrough& play, Perform perform) : _play(play), _perform(std::move(perform)) {}

bool Hands::IsShown(std::string_view target) const {
    const auto point = Look().Seek(target);
    // Seek can give a point beyond the edge, which Bring relies on to know which way to drag, so
    // the bounds are checked here.
    return point && _play.GetEngine().GetScreen().Bounds().Contains(*point);
}

bool Hands::IsShownAndEnabled(std::string_view target) const {
    const std::vector<Sight::Target> targets = Look().Targets();
    return std::ranges::any_of(
        targets, [&](const Sight::Target& shown) { return shown.isEnabled && shown.target == target; });
}

std::vector<Sight::Target> Hands::TargetsIn(std::string_view scene) const {
    std::vector<Sight::Target> targets;
    Scene* shown = _play.GetEngine().Scenes().FindScene(std::string(scene));
    if (!shown) return targets;
    for (Sight::Target& target : Look().Targets()) {
        // A target counts by what a touch at its point would hit, so one covered by another
        // scene's node is left out.
        const Node* hit = _play.GetEngine().Pointers().HitTest(target.point);
        if (hit && hit->IsWithin(shown->Root())) targets.push_back(std::move(target));
    }
    return targets;
}

std::vector<Sight::Target> Hands::TargetsWithin(std::string_view nodeName) const {
    std::vector<Sight::Target> targets;
    for (Sight::Target& target : Look().Targets()) {
        const Node* hit = _play.GetEngine().Pointers().HitTest(target.point);
        for (const Node* above = hit; above; above = above->Parent()) {
            if (above->Name() != nodeName) continue;
            targets.push_back(std::move(target));
            // The target has been moved from, so a second ancestor of the same name must not add
            // it again.
            break;
        }
    }
    return targets;
}

std::vector<std::string> Hands::TextsIn(std::string_view scene) const {
    std::vector<std::string> texts;
    Scene* shown = _play.GetEngine().Scenes().FindScene(std::string(scene));
    if (!shown) return texts;
    const Sight sight = Look();
    for (const Sight::Label& label : sight.Labels()) {
        if (label.node->IsWithin(shown->Root())) texts.push_back(label.text);
    }
    return texts;
}

bool Hands::IsUp(std::string_view scene) const {
    const Sight sight = Look();
    const std::vector<std::string> overlays = sight.Overlays();
    return sight.CurrentScene() == scene || std::ranges::count(overlays, scene) > 0;
}

bool Hands::Tap(std::string_view target) {
    // A target that is not shown stops here, so no line is recorded and no move counted.
    return IsShown(target) && Do(fmt::format("tap {}", target));
}

bool Hands::Drag(std::string_view from, std::string_view to) {
    return IsShown(from) && IsShown(to) && Do(fmt::format("drag {} {}", from, to));
}

bool Hands::Wait(double seconds) {
    return Do(fmt::format("wait {:.2f}", seconds));
}

bool Hands::Away(double seconds) {
    // Rounded up to whole seconds, so the time away is not shorter than asked: 90.2 gives "away
    // 91".
    return Do(fmt::format("away {}", std::lround(std::ceil(seconds))));
}

bool Hands::Relaunch(double seconds) {
    return Do(fmt::format("relaunch {}", std::lround(std::ceil(seconds))));
}

bool Hands::Settle() {
    return Do("settle");
}

bool Hands::GoTo(std::string_view scene) {
    if (CurrentScene() == scene) return true;
    if (CurrentScene() != "GardenScene" && !Settle()) return false;
    // Settling is itself the way to the garden, so no button is pressed for it.
    if (scene == "GardenScene") return CurrentScene() == scene;
    const auto button =
        std::ranges::find(SCENE_BUTTONS, scene, &std::pair<std::string_view, std::string_view>::first);
    if (button == SCENE_BUTTONS.end()) throw Error("No button leads to {}.", scene);
    // A tap that only closed what was open over the garden is made again once that is settled.
    for (int attempt = 0; attempt < 2 && CurrentScene() != scene; ++attempt) {
        if (attempt > 0 && !Settle()) return false;
        if (!Tap(button->second)) return false;
        // Gives the scene up to ten seconds, and stops as soon as it is current.
        for (int second = 0; second < 10 && CurrentScene() != scene; ++second) Wait(1);
    }
    Wait(1);
    return CurrentScene() == scene;
}

bool Hands::Bring(std::string_view target, std::string_view scene) {
    if (!scene.empty() && !GoTo(scene)) return false;
    const Rect screen = _play.GetEngine().GetScreen().Bounds();
    const glm::vec2 centre = screen.Centre();
    for (int pan = 0; pan < PANS; ++pan) {
        const auto point = Look().Seek(target);
        if (!point) return false;
        // Well inside the screen, clear of the HUD along its edges.
        const glm::vec2 offset = *point - centre;
        // On a screen 1000 wide the target must lie less than 300 from the centre, on either side.
        if (std::abs(offset.x) < screen.Size().x * 0.3f && std::abs(offset.y) < screen.Size().y * 0.3f)
            return true;
        // The view is dragged opposite to the offset, by a limited length so that the finger stays
        // on the screen. With the centre at 500 and a target at 900, the offset of 400 is cut to a
        // drag from 500 to 250.
        const glm::vec2 towards = glm::clamp(-offset, -centre / 2.0f, centre / 2.0f);
        if (!Do(fmt::format("drag {} {}", At(centre), At(centre + towards)))) return false;
        Wait(0.5);
    }
    // When the drags run out, being anywhere on the screen is enough.
    return IsShown(target);
}

void Hands::Record(std::filesystem::path script) {
    // Opening replaces what a script of that name held.
    _record.open(script);
    if (!_record) throw Error("Cannot write {}.", script.string());
}

bool Hands::Do(std::string line) {
    ++_moves;
    // Flushed before the move is made, so that a move that brings the game down is already in the
    // script.
    if (_record.is_open()) _record << line << std::endl;
    _recent.push_back(line);
    if (_recent.size() > MEMORY) _recent.pop_front();
    return _perform(line);
}

}  // namespace Quillmere
