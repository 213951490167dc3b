#include "Interpreter.h"

#include <fstream>
#include <iostream>

#include "Sight.h"
#include "core/time/DateTimeExtensions.h"
#include "engine/input/PointerRouter.h"

namespace Quillmere {
namespace {

constexpr int TAP_FRAMES = 3;
constexpr int DRAG_STEPS = 12;
constexpr std::size_t MAX_INCLUDE_DEPTH = 16;
constexpr double MAX_SECONDS = 1e9;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Error("Cannot read {}.", path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

TimeSpan ReadSpan(Command& command, double least = 0) {
    const double seconds = command.Number<double>();
    if (seconds < least || seconds > MAX_SECONDS) throw Error("{} seconds is out of range.", seconds);
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

std::string ToText(const Answer& answer) {
    return answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

void Print(const Answer& answer) {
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

Interpreter::Interpreter(Playthrough& play)
    : _play(play), _exceptions(play.OnException.Subscribe([this](const std::string& text) {
          _uncheckedExceptions.push_back(text);
      })) {}

void Interpreter::RunScript(const std::filesystem::path& script) {
    if (_scripts.size() == MAX_INCLUDE_DEPTH) throw Error("A script includes itself.");
    const std::string text = ReadFile(script);
    _scripts.push_back(script);
    for (int number = 0; const std::string_view line : Split(text, '\n')) {
        ++number;
        Answer answer = Execute(line);
        if (answer.is_null()) continue;
        if (const auto surprise = TakeSurprise()) answer = Failure("Exception in the game: " + *surprise);

        Print(answer);
        if (answer["ok"]) continue;
        _scripts.pop_back();
        throw FileError(script.string(), number, answer["error"].get<std::string>());
    }
    _scripts.pop_back();
}

void Interpreter::Converse(std::istream& input) {
    for (std::string line; std::getline(input, line); _uncheckedExceptions.clear()) Print(Execute(line));
}

// Null for a line without a command.
Answer Interpreter::Execute(std::string_view line) try {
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
    };

    Command command(line);
    if (command.IsEmpty()) return {};
    const std::string name = command.Word();
    const auto handler = HANDLERS.find(name);
    if (handler == HANDLERS.end()) throw Error("\"{}\" is not a command.", name);

    Answer answer{{"ok", true}};
    (this->*handler->second)(command, answer);
    command.End();
    return answer;
} catch (const std::exception& error) {
    return Failure(error.what());
}

std::optional<std::string> Interpreter::TakeSurprise() {
    for (const std::string& exception : std::exchange(_uncheckedExceptions, {})) {
        const auto matches = [&](const std::string& part) { return exception.find(part) != exception.npos; };
        if (std::ranges::none_of(_tolerated, matches)) return exception;
    }
    return std::nullopt;
}

// What a script reads lies beside it.
std::filesystem::path Interpreter::Resolve(const std::string& file) const {
    return _scripts.empty() ? std::filesystem::path(file) : _scripts.back().parent_path() / file;
}

void Interpreter::Touch(FingerInput::Phase phase, int finger, glm::vec2 point) {
    if (_fingers.contains(finger) == (phase == FingerInput::Phase::Down)) {
        throw Error("Finger {} is {} down.", finger, _fingers.contains(finger) ? "already" : "not");
    }
    _play.GetEngine().Pointers().Push(FingerInput{phase, finger, point});
    _fingers[finger] = point;
    if (phase == FingerInput::Phase::Up) _fingers.erase(finger);
}

void Interpreter::Wait(Command& command, Answer&) {
    _play.RunSeconds(TotalSeconds(ReadSpan(command)));
}

void Interpreter::Tap(Command& command, Answer&) {
    const glm::vec2 point = Sight(_play).Locate(command.Word());
    for (const FingerInput::Phase phase : {FingerInput::Phase::Down, FingerInput::Phase::Up}) {
        Touch(phase, 0, point);
        _play.RunFrames(TAP_FRAMES);
    }
}

void Interpreter::Drag(Command& command, Answer&) {
    const glm::vec2 from = Sight(_play).Locate(command.Word());
    const glm::vec2 to = Sight(_play).Locate(command.Word());
    Touch(FingerInput::Phase::Down, 0, from);
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        _play.RunFrames(1);
        Touch(FingerInput::Phase::Move, 0, glm::mix(from, to, static_cast<float>(step) / DRAG_STEPS));
    }
    _play.RunFrames(TAP_FRAMES);
    Touch(FingerInput::Phase::Up, 0, to);
    _play.RunFrames(TAP_FRAMES);
}

void Interpreter::Down(Command& command, Answer&) {
    const int finger = command.Number<int>();
    Touch(FingerInput::Phase::Down, finger, Sight(_play).Locate(command.Word()));
}

void Interpreter::Move(Command& command, Answer&) {
    const int finger = command.Number<int>();
    Touch(FingerInput::Phase::Move, finger, Sight(_play).Locate(command.Word()));
}

void Interpreter::Up(Command& command, Answer&) {
    const int finger = command.Number<int>();
    Touch(FingerInput::Phase::Up, finger, _fingers.contains(finger) ? _fingers.at(finger) : glm::vec2());
}

void Interpreter::Wheel(Command& command, Answer&) {
    const glm::vec2 point = Sight(_play).Locate(command.Word());
    _play.GetEngine().Pointers().Push(WheelInput{point, command.Number<float>()});
    _play.RunFrames(1);
}

void Interpreter::Background(Command&, Answer&) {
    _fingers.clear();
    _play.GetEngine().SetPaused(true);
}

void Interpreter::Foreground(Command&, Answer&) {
    _play.GetEngine().SetPaused(false);
}

void Interpreter::Away(Command& command, Answer& answer) {
    const TimeSpan span = ReadSpan(command);
    Background(command, answer);
    _play.Device().clock.Advance(span);
    Foreground(command, answer);
}

void Interpreter::SetClock(Command& command, Answer&) {
    _play.Device().clock.ShiftWallClock(ReadSpan(command, -MAX_SECONDS));
}

void Interpreter::Disk(Command& command, Answer&) {
    const std::string state = command.Word();
    if (state != "full" && state != "free") throw Error("A disk is full or free.");
    _play.GetStorage().isFull = state == "full";
}

void Interpreter::Relaunch(Command& command, Answer& answer) {
    const TimeSpan span = command.IsEmpty() ? TimeSpan() : ReadSpan(command);
    Background(command, answer);
    _play.Device().clock.Advance(span);
    _play.Launch();
}

void Interpreter::Load(Command& command, Answer&) {
    _play.GetStorage().Write(SaveManager::SAVE_FILE_NAME, ReadFile(Resolve(command.Text())));
    _fingers.clear();
    _play.Launch();
}

void Interpreter::Look(Command&, Answer& answer) {
    const Sight sight(_play);
    answer["scene"] = sight.CurrentScene();
    answer["overlays"] = sight.Overlays();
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
    answer["notifications"] = Answer::array();
    for (const Notifier::Notification& pending : device.notifier.pending) {
        answer["notifications"].push_back(
            {{"title", pending.title},
             {"body", pending.body},
             {"time", DateTimeExtensions::ToUnixTimestamp(pending.deliveryTime)}});
    }
    answer["analytics"] = Answer::array();
    for (const auto& [name, parameters] : std::exchange(device.telemetry.events, {})) {
        Answer event{{"name", name}, {"parameters", Answer::object()}};
        for (const auto& [key, value] : parameters) event["parameters"][key] = value;
        answer["analytics"].push_back(event);
    }
    const Playthrough::Happenings happened = std::exchange(_play.Happened(), {});
    answer["sounds"] = happened.sounds;
    answer["urls"] = std::exchange(device.system.urls, {});
    answer["warnings"] = happened.warnings;
    answer["exceptions"] = happened.exceptions;
}

void Interpreter::Screenshot(Command& command, Answer&) {
    _play.SaveScreenshot(command.Text());
}

void Interpreter::Expect(Command& command, Answer&) {
    Check(ParseCondition(command, _play));
}

void Interpreter::Until(Command& command, Answer&) {
    const Condition condition = ParseCondition(command, _play);
    if (!_play.RunUntil([&] { return condition().holds; })) Check(condition);
}

void Interpreter::Tolerate(Command& command, Answer&) {
    _tolerated.push_back(command.Text());
}

void Interpreter::Include(Command& command, Answer&) {
    RunScript(Resolve(command.Text()));
}

}  // namespace Quillmere
