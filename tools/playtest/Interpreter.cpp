/*
 * Runs the lines of a script on one playthrough and answers them in JSON. Scripts, conversations,
 * the monkey and the autoplay all pass their lines to Execute, which finds the handler by name and
 * turns what it throws into a failed answer. Exceptions inside the game arrive apart from that,
 * through a subscription that fills a list, and a caller that cares must empty it with
 * TakeSurprise after the line. Fingers held, tolerated texts and the stack of open scripts last
 * from one line to the next.
 */
#include "Interpreter.h"

#include <deque>
#include <fstream>
#include <iostream>

#include "Sight.h"
#include "core/time/DateTimeExtensions.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/SceneManager.h"

namespace Quillmere {
namespace {

// Run after the finger goes down and again after it lifts, so a tap takes 6 frames. A drag takes
// 12 for its steps and 3 on either side of the lift, 18 in all.
constexpr int TAP_FRAMES = 3;
constexpr int DRAG_STEPS = 12;
constexpr std::size_t MAX_INCLUDE_DEPTH = 16;
// Nearly 32 years, the longest span that ReadSpan takes in either direction.
constexpr double MAX_SECONDS = 1e9;
// How many of the monkey's last moves a failure shows.
constexpr std::size_t MONKEY_MEMORY = 30;
constexpr int SETTLE_TAPS = 40;
constexpr std::string_view INPUT_BLOCKER = "InputBlocker";
// Written as a target, to be compared with what Sight lists, while the blocker and the ground are
// bare node names.
constexpr std::string_view MAP_HIVE = "name:Hive";
constexpr std::string_view MAP_GROUND = "Background";
// What a player taps to leave a cutscene, dialog or panel, the likeliest first, and last the way home.
constexpr std::array WAYS_OUT = {"name:CloseButton",    "name:BookCloseButton", "name:CraftingClose",
                                 "name:SkipButton",     "text:\"Skip\"",        "text:\"Continue\"",
                                 "name:ContinueButton", "text:\"OK\"",          "text:\"No\"",
                                 "text:\"Cancel\"",     "name:NavGardenButton", "name:BackButton"};

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps a save's bytes as they are. A carriage return left at the end of a script
    // line does no harm, as Command takes it for a blank.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Error("Cannot read {}.", path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

TimeSpan ReadSpan(Command& command, double least = 0) {
    const double seconds = command.Number<double>();
    // The least is 0 unless the caller says otherwise, so a span cannot run backwards by mistake.
    if (seconds < least || seconds > MAX_SECONDS) throw Error("{} seconds is out of range.", seconds);
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

std::string ToText(const Answer& answer) {
    // By default dump throws on bytes that are not UTF-8; here they are replaced, so that an odd
    // text cannot spoil the answer. The indent of -1 keeps it on one line.
    return answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

void Print(const Answer& answer) {
    // The flush of endl lets a program at the other end of a pipe read the answer before it sends
    // its next line.
    if (!answer.is_null()) std::cout << ToText(answer) << std::endl;
}

Answer Failure(std::string_view error) {
    return {{"ok", false}, {"error", error}};
}

void Check(const Condition& condition) {
    const Verdict verdict = condition();
    if (!verdict.holds) throw Error("The condition does not hold; found {}.", ToText(verdict.found));
}

}  // namespace

// The subscription is the last member, so it is made after the list that its handler fills and is
// dropped before it. The handler holds this, so an interpreter must stay where it was made.
Interpreter::Interpreter(Playthrough& play)
    : _play(play),
      _monkey(play.Seed()),
      _exceptions(play.OnException.Subscribe(
          [this](const std::string& text) { _uncheckedExceptions.push_back(text); })) {}

void Interpreter::RunScript(const std::filesystem::path& script) {
    // Depth stands in for a comparison of names: 16 scripts may be open at once, and the next one
    // is refused.
    if (_scripts.size() == MAX_INCLUDE_DEPTH) throw Error("A script includes itself.");
    const std::string text = ReadFile(script);
    // Pushed only after the file has been read, so a failed read leaves nothing to pop. From here
    // both a failed line and the end of the script pop it, or later file names would resolve
    // beside the wrong script.
    _scripts.push_back(script);
    for (int number = 0; const std::string_view line : Split(text, '\n')) {
        // Blank lines and comments count too, so that the number matches the file.
        ++number;
        _line = line;
        Answer answer = Execute(line);
        if (answer.is_null()) continue;
        // An exception in the game replaces the command's own answer, whether that was a success
        // or a failure.
        if (const auto surprise = TakeSurprise()) answer = Failure("Exception in the game: " + *surprise);

        Print(answer);
        if (answer["ok"]) continue;
        _scripts.pop_back();
        // For an included script, the Execute of the include line catches this, and the outer
        // script throws its own error with its own line number.
        throw FileError(script.string(), number, answer["error"].get<std::string>());
    }
    _scripts.pop_back();
}

void Interpreter::Converse(std::istream& input) {
    // Exceptions in the game do not fail a line here. The list is emptied after it, so that a
    // later include, monkey or autoplay is not blamed for an old one.
    for (std::string line; std::getline(input, line); _uncheckedExceptions.clear()) Print(Execute(line));
}

// Null for a line without a command.
Answer Interpreter::Execute(std::string_view line) try {
    // A new command needs an entry here and a method that takes its own arguments off the command.
    static const std::map<std::string_view, Handler> HANDLERS = {
        {"wait", &Interpreter::Wait},
        {"tap", &Interpreter::Tap},
        {"drag", &Interpreter::Drag},
        {"down", &Interpreter::Down},
        {"move", &Interpreter::Move},
        {"up", &Interpreter::Up},
        {"wheel", &Interpreter::Wheel},
        {"background", &Interpreter::Background},
        {"foreground", &Interpreter::Foreground},
        {"away", &Interpreter::Away},
        {"clock", &Interpreter::SetClock},
        {"disk", &Interpreter::Disk},
        {"relaunch", &Interpreter::Relaunch},
        {"load", &Interpreter::Load},
        {"look", &Interpreter::Look},
        {"state", &Interpreter::State},
        {"device", &Interpreter::Device},
        {"screenshot", &Interpreter::Screenshot},
        {"expect", &Interpreter::Expect},
        {"until", &Interpreter::Until},
        {"tolerate", &Interpreter::Tolerate},
        {"include", &Interpreter::Include},
        {"monkey", &Interpreter::RunMonkey},
        {"settle", &Interpreter::Settle},
        {"autoplay", &Interpreter::RunAutoplay},
    };

    // The try spans the whole function, so an unclosed quote is answered as a failure too.
    Command command(line);
    if (command.IsEmpty()) return {};
    const std::string name = command.Word();
    const auto handler = HANDLERS.find(name);
    if (handler == HANDLERS.end()) throw Error("\"{}\" is not a command.", name);

    // Success is set before the handler runs; a handler reports failure by throwing, and then this
    // answer is dropped.
    Answer answer{{"ok", true}};
    (this->*handler->second)(command, answer);
    // Checked after the handler, which alone knows how many words it takes. A line with a word too
    // many therefore fails although its action has been done.
    command.End();
    return answer;
} catch (const std::exception& error) {
    return Failure(error.what());
}

std::optional<std::string> Interpreter::TakeSurprise() {
    // The whole list is emptied, even when the first exception that is not tolerated ends the
    // search, so those after it are not reported by a later line.
    for (const std::string& exception : std::exchange(_uncheckedExceptions, {})) {
        const auto matches = [&](const std::string& part) { return exception.find(part) != exception.npos; };
        if (std::ranges::none_of(_tolerated, matches)) return exception;
    }
    return std::nullopt;
}

// What a script reads lies beside it.
std::filesystem::path Interpreter::Resolve(const std::string& file) const {
    // With scripts/a.txt running, "b.txt" becomes scripts/b.txt. An absolute path stays as it is,
    // and without a script the name is relative to the working directory.
    return _scripts.empty() ? std::filesystem::path(file) : _scripts.back().parent_path() / file;
}

void Interpreter::Touch(FingerInput::Phase phase, int finger, glm::vec2 point) {
    // The two sides are equal just when the touch makes no sense: a down for a finger that is
    // held, or a move or up for one that is not.
    if (_fingers.contains(finger) == (phase == FingerInput::Phase::Down)) {
        throw Error("Finger {} is {} down.", finger, _fingers.contains(finger) ? "already" : "not");
    }
    _play.GetEngine().Pointers().Push(FingerInput{phase, finger, point});
    // The last point is remembered so that the up command can lift the finger where it is.
    _fingers[finger] = point;
    if (phase == FingerInput::Phase::Up) _fingers.erase(finger);
}

void Interpreter::Wait(Command& command, Answer&) {
    _play.RunSeconds(TotalSeconds(ReadSpan(command)));
}

void Interpreter::Tap(Command& command, Answer&) {
    // Located once, so the finger lifts where it went down even if the target moves meanwhile. Tap
    // and drag use finger 0 and fail while a script holds it.
    const glm::vec2 point = Sight(_play).Locate(command.Word());
    for (const FingerInput::Phase phase : {FingerInput::Phase::Down, FingerInput::Phase::Up}) {
        Touch(phase, 0, point);
        _play.RunFrames(TAP_FRAMES);
    }
}

void Interpreter::Drag(Command& command, Answer&) {
    const glm::vec2 from = Sight(_play).Locate(command.Word());
    // Both ends are located before the first touch, because the drag itself may move what they
    // name.
    const glm::vec2 to = Sight(_play).Locate(command.Word());
    Touch(FingerInput::Phase::Down, 0, from);
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        _play.RunFrames(1);
        // From x 0 to x 120 the finger moves 10 a frame, and the twelfth step lands exactly on the
        // end.
        Touch(FingerInput::Phase::Move, 0, glm::mix(from, to, static_cast<float>(step) / DRAG_STEPS));
    }
    _play.RunFrames(TAP_FRAMES);
    Touch(FingerInput::Phase::Up, 0, to);
    _play.RunFrames(TAP_FRAMES);
}

void Interpreter::Down(Command& command, Answer&) {
    const int finger = command.Number<int>();
    // Unlike tap and drag, the down, move and up commands run no frames; a script waits for itself
    // between them.
    Touch(FingerInput::Phase::Down, finger, Sight(_play).Locate(command.Word()));
}

void Interpreter::Move(Command& command, Answer&) {
    const int finger = command.Number<int>();
    Touch(FingerInput::Phase::Move, finger, Sight(_play).Locate(command.Word()));
}

void Interpreter::Up(Command& command, Answer&) {
    const int finger = command.Number<int>();
    // The zero point for a finger that is not down is never pushed: Touch throws first, with a
    // clearer message than a failed lookup.
    Touch(FingerInput::Phase::Up, finger, _fingers.contains(finger) ? _fingers.at(finger) : glm::vec2());
}

void Interpreter::Wheel(Command& command, Answer&) {
    const glm::vec2 point = Sight(_play).Locate(command.Word());
    _play.GetEngine().Pointers().Push(WheelInput{point, command.Number<float>()});
    _play.RunFrames(1);
}

void Interpreter::Background(Command&, Answer&) {
    // The fingers are forgotten without an up being pushed, so a script must put them down again
    // before it moves or lifts them.
    _fingers.clear();
    _play.GetEngine().SetPaused(true);
}

void Interpreter::Foreground(Command&, Answer&) {
    _play.GetEngine().SetPaused(false);
}

void Interpreter::Away(Command& command, Answer& answer) {
    // Read before the game is paused, so that a bad number does not leave it in the background.
    const TimeSpan span = ReadSpan(command);
    Background(command, answer);
    _play.Device().clock.Advance(span);
    Foreground(command, answer);
}

void Interpreter::SetClock(Command& command, Answer&) {
    // Only this command takes a negative span, to set the clock back.
    _play.Device().clock.ShiftWallClock(ReadSpan(command, -MAX_SECONDS));
}

void Interpreter::Disk(Command& command, Answer&) {
    const std::string state = command.Word();
    if (state != "full" && state != "free") throw Error("A disk is full or free.");
    _play.GetStorage().isFull = state == "full";
}

void Interpreter::Relaunch(Command& command, Answer& answer) {
    const TimeSpan span = command.IsEmpty() ? TimeSpan() : ReadSpan(command);
    // Without a number no time passes. The old run is paused and its fingers forgotten before the
    // launch.
    Background(command, answer);
    _play.Device().clock.Advance(span);
    _play.Launch();
}

void Interpreter::Load(Command& command, Answer&) {
    // The save has to be in storage before the launch for the new run to find it. The game is not
    // put in the background first, as relaunch does, so the fingers are cleared here.
    _play.GetStorage().Write(SaveManager::SAVE_FILE_NAME, ReadFile(Resolve(command.Text())));
    _fingers.clear();
    _play.Launch();
}

void Interpreter::Look(Command&, Answer& answer) {
    const Sight sight(_play);
    answer["scene"] = sight.CurrentScene();
    answer["overlays"] = sight.Overlays();
    // Set beforehand, so that a screen without texts or targets answers with empty arrays instead
    // of leaving the names out.
    answer["texts"] = Answer::array();
    answer["targets"] = Answer::array();
    for (const Sight::Label& label : sight.Labels()) answer["texts"].push_back(label.text);
    for (const auto& [target, point, isEnabled] : sight.Targets()) {
        answer["targets"].push_back({{"target", target},
                                     {"x", std::lround(point.x)},
                                     {"y", std::lround(point.y)},
                                     {"enabled", isEnabled}});
    }
}

void Interpreter::State(Command&, Answer& answer) {
    answer["save"] = CurrentSave(_play);
}

void Interpreter::Device(Command&, Answer& answer) {
    SimulatedPlatform& device = _play.Device();
    // Pending notifications are only listed and stay pending.
    answer["notifications"] = Answer::array();
    for (const Notifier::Notification& pending : device.notifier.pending) {
        answer["notifications"].push_back(
            {{"title", pending.title},
             {"body", pending.body},
             {"time", DateTimeExtensions::ToUnixTimestamp(pending.deliveryTime)}});
    }
    answer["analytics"] = Answer::array();
    // Taken out as they are reported, like the happenings and urls below, so the next device
    // command tells only what is new.
    for (const auto& [name, parameters] : std::exchange(device.telemetry.events, {})) {
        Answer event{{"name", name}, {"parameters", Answer::object()}};
        for (const auto& [key, value] : parameters) event["parameters"][key] = value;
        answer["analytics"].push_back(event);
    }
    const Playthrough::Happenings happened = std::exchange(_play.Happened(), {});
    answer["sounds"] = happened.sounds;
    answer["urls"] = std::exchange(device.system.urls, {});
    answer["warnings"] = happened.warnings;
    // Reporting an exception does not excuse it: the list that TakeSurprise reads is a separate
    // one.
    answer["exceptions"] = happened.exceptions;
}

void Interpreter::Screenshot(Command& command, Answer&) {
    // The name is passed on as written, not resolved beside the script as load and include do.
    _play.SaveScreenshot(command.Text());
}

void Interpreter::Expect(Command& command, Answer&) {
    Check(ParseCondition(command, _play));
}

void Interpreter::Until(Command& command, Answer&) {
    const Condition condition = ParseCondition(command, _play);
    // When the wait ends in vain, Check asks once more, so that the failure can say what was
    // found.
    if (!_play.RunUntil([&] { return condition().holds; })) Check(condition);
}

void Interpreter::Tolerate(Command& command, Answer&) {
    // Matched as part of an exception's text. It stays for the interpreter's life, so one set in
    // an included script holds for the outer one too.
    _tolerated.push_back(command.Text());
}

void Interpreter::Include(Command& command, Answer&) {
    RunScript(Resolve(command.Text()));
}

// Stops at the first move that fails or raises an exception that the script does not tolerate, and gives
// the moves before it as lines of script.
void Interpreter::RunMonkey(Command& command, Answer& answer) {
    const int count = command.Number<int>();
    std::deque<std::string> recent;
    for (int move = 1; move <= count; ++move) {
        for (const std::string& line :
             _monkey.NextMove(Sight(_play), _play.GetEngine().GetScreen().Bounds())) {
            // Remembered before it is carried out, so the line that failed is the last one shown.
            // One move may take several lines, and the limit counts lines, not moves.
            recent.push_back(line);
            if (recent.size() > MONKEY_MEMORY) recent.pop_front();
            Answer step = Execute(line);
            // Looked at after each line, so that an exception is laid to the line that raised it.
            if (const auto surprise = TakeSurprise()) step = Failure("Exception in the game: " + *surprise);
            if (step["ok"]) continue;
            const std::string lines = fmt::to_string(fmt::join(recent, "\n"));
            throw Error("Move {} of {}: {}\nThe last lines:\n{}", move, count,
                        step["error"].get<std::string>(), lines);
        }
    }
    answer["moves"] = count;
}

// The first point of a grid over the screen, row by row, whose touch reaches what `wanted` takes (the node
// hit, or none).
std::optional<glm::vec2> Interpreter::FirstPointWhere(const std::function<bool(const Node*)>& wanted) {
    constexpr int STEPS = 16;
    const Rect screen = _play.GetEngine().GetScreen().Bounds();
    for (int row = 1; row < STEPS; ++row) {
        for (int column = 1; column < STEPS; ++column) {
            // Rows and columns run from 1 to 15 sixteenths, so at most 225 points are tried and
            // none lies on the screen's edge. On a screen 1920 wide they stand 120 apart.
            const glm::vec2 point = screen.At(glm::vec2(column, row) / static_cast<float>(STEPS));
            if (wanted(_play.GetEngine().Pointers().HitTest(point))) return point;
        }
    }
    return std::nullopt;
}

// A point on the screen where a finger meets nothing, or the blocker beside a panel or tooltip.
std::optional<glm::vec2> Interpreter::Untouched() {
    return FirstPointWhere([](const Node* hit) {
        // The touch may hit a node inside the blocker, so its parents are searched as well.
        const Node* blocker = hit;
        while (blocker && blocker->Name() != INPUT_BLOCKER) blocker = blocker->Parent();
        return !hit || blocker;
    });
}

// A point where a touch reaches the map's own ground, not a card or a place on it.
std::optional<glm::vec2> Interpreter::OpenGround() {
    // Only the node hit is compared, because whatever stands on the ground may have it as a
    // parent.
    return FirstPointWhere([](const Node* hit) { return hit && hit->Name() == MAP_GROUND; });
}

// Taps the way out of whatever is open, a second apart, until the garden is up with its HUD and nothing
// over it. Fails when no way out is left to tap.
void Interpreter::Settle(Command&, Answer& answer) {
    // Counts rounds, and a drag of the map uses one up just as a tap does.
    for (int taps = 0; taps <= SETTLE_TAPS; ++taps) {
        // Comes before the look, so that what the last touch set off has a second to play out.
        _play.RunSeconds(1);
        const Sight sight(_play);
        // May be null, so the tests below check it before they read its HUD.
        const SceneInfo* current = _play.Services().sceneLoader.CurrentScene();
        const std::vector<std::string> overlays = sight.Overlays();
        // A panel that has closed itself may leave its scene loaded, and empty. One that is open shows a
        // word.
        const auto isShowing = [&](const std::string& overlay) {
            Scene* scene = _play.GetEngine().Scenes().FindScene(overlay);
            // The current scene's own HUD is an overlay too, but does not stand in the way.
            const bool isHud = current && std::ranges::count(current->RequiredHudElements, overlay) > 0;
            return !isHud && scene && std::ranges::any_of(sight.Labels(), [&](const Sight::Label& label) {
                return label.node->IsWithin(scene->Root());
            });
        };
        // All the HUD elements must be loaded and no other overlay may show a label. The null
        // check has to stay ahead of the lists that read the scene.
        const bool isSettled = sight.CurrentScene() == "GardenScene" && current &&
                               std::ranges::all_of(current->RequiredHudElements,
                                                   [&](const std::string& hud) {
                                                       return std::ranges::count(overlays, hud) > 0;
                                                   }) &&
                               std::ranges::none_of(overlays, isShowing);
        if (isSettled) {
            answer["taps"] = taps;
            return;
        }

        const std::vector<Sight::Target> targets = sight.Targets();
        const auto isOpen = [&](std::string_view way) {
            // A disabled button does not count as a way out, as tapping it would only waste a
            // round.
            return std::ranges::any_of(targets, [&](const Sight::Target& target) {
                return target.isEnabled && target.target == way;
            });
        };
        std::vector<std::string_view> ways(WAYS_OUT.begin(), WAYS_OUT.end());
        // The hive on the map leads home too, once the map is dragged to show it.
        const bool isOnMap = sight.CurrentScene() == "OverworldScene";
        // Added last, so the hive is tapped only when no other way out is open.
        if (isOnMap) ways.push_back(MAP_HIVE);
        // The order of the ways decides, not that of the targets: with both a CloseButton and a
        // BackButton open, the CloseButton is tapped.
        const auto way = std::ranges::find_if(ways, isOpen);
        // A tooltip or a card closes at a touch beside it, on its blocker.
        const std::optional<glm::vec2> beside = way == ways.end() ? Untouched() : std::nullopt;
        // The map is dragged only when there is neither a button to tap nor a point beside
        // something open.
        if (way == ways.end() && !beside && isOnMap && sight.Seek(MAP_HIVE)) {
            const Rect screen = _play.GetEngine().GetScreen().Bounds();
            const glm::vec2 centre = screen.Centre();
            // Starting on a card could move the card instead of the map; the centre is the last
            // resort.
            const glm::vec2 from = OpenGround().value_or(centre);
            // The shift that would bring the hive to the centre, held to half the centre's
            // distance on each axis. With the centre at x 960 and the hive at x 2500, -1540
            // becomes -480, and later rounds drag on from there.
            const glm::vec2 towards =
                glm::clamp(centre - *sight.Seek(MAP_HIVE), -centre / 2.0f, centre / 2.0f);
            // Keeps the end of the drag a pixel inside the screen.
            const glm::vec2 to = glm::clamp(from + towards, screen.min + 1.0f, screen.max - 1.0f);
            Command drag(fmt::format("at:{},{} at:{},{}", from.x, from.y, to.x, to.y));
            Answer ignored;
            // Called directly and not through Execute, so an error is thrown on and ends the
            // settling.
            Drag(drag, ignored);
            continue;
        }
        // In the last round a touch beside something open is no longer tried, and the error names
        // the scene and overlays that are left.
        if (way == ways.end() && (taps == SETTLE_TAPS || !beside)) {
            throw Error("Nothing leads back to the garden from {} under {}.", sight.CurrentScene(),
                        ToText(Answer(overlays)));
        }
        // A point beside is looked for only when no way was found, so without one the way is there
        // to be read.
        Command tap(beside ? fmt::format("at:{},{}", beside->x, beside->y) : std::string(*way));
        Answer ignored;
        Tap(tap, ignored);
    }
    throw Error("{} taps did not lead back to the garden.", SETTLE_TAPS);
}

// Plays so many days as a plain player would, through the same lines of script as everything else, and writes
// those lines to a script when one is named. Stops at an exception in the game, with the lines that led to
// it, and fails if any Zav Urode was spent.
void Interpreter::RunAutoplay(Command& command, Answer& answer) {
    const int days = command.Number<int>();
    if (days < 1) throw Error("An autoplay lasts a day at least.");
    // Made once and kept, so a second autoplay command continues the first.
    if (!_autoplay) {
        _autoplay.emplace(_play, [this](const std::string& line) {
            Answer step = Execute(line);
            // An exception in the game is thrown out through Run and ends the autoplay, while a
            // command that merely fails is returned as false for the autoplay to deal with.
            if (const auto surprise = TakeSurprise()) {
                const std::string lines = fmt::to_string(fmt::join(_autoplay->GetHands().Recent(), "\n"));
                throw Error("Exception in the game: {}\nThe last lines:\n{}", *surprise, lines);
            }
            return step["ok"].get<bool>();
        });
    }
    // Must come before Run for the file to hold these days' lines.
    if (!command.IsEmpty()) _autoplay->GetHands().Record(command.Text());
    // Measures the real time that the run takes, not time in the game.
    const auto started = std::chrono::steady_clock::now();
    _autoplay->Run(days);
    answer["milestones"] = Answer::array();
    for (const auto& [what, day] : _autoplay->Milestones())
        answer["milestones"].push_back({{"what", what}, {"day", day}});
    answer["day"] = _autoplay->Day();
    answer["level"] = _play.Services().milestoneManager.PlayerLevel();
    answer["visits"] = _autoplay->Visits();
    answer["moves"] = _autoplay->GetHands().Moves();
    answer["acts"] = _autoplay->Acts();
    answer["hardCurrencySpent"] = _autoplay->HardCurrencySpent();
    answer["seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Throwing here makes Execute answer with the failure alone, without the figures gathered
    // above.
    if (_autoplay->HardCurrencySpent() > 0)
        throw Error("{} Zav Urode were spent.", _autoplay->HardCurrencySpent());
}

}  // namespace Quillmere
