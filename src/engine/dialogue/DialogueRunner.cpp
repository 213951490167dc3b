/*
 * Plays a dialogue node as a chain of routines: Run awaits Perform for each step, and Perform
 * prepares the step and awaits its action, which is either Say or a bound command. Prepare does
 * the lookups and the parsing without running the action, so Check can try every step beforehand.
 * The chain lives under _run, and renewing that in Stop ends it. Names are looked up as a step is
 * prepared, so commands and functions may be added after Init.
 */
#include "engine/dialogue/DialogueRunner.h"

#include "engine/Engine.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/AssetStore.h"

namespace Quillmere {
namespace {

Routine WaitFor(float seconds) {
    co_await Seconds(seconds);
}

}  // namespace

void DialogueRunner::Init(AssetStore& assets) {
    AddCommand("Wait", WaitFor);
    try {
        _project = &assets.Get<DialogueProject>("Assets/Dialogue");
    } catch (const FileError& error) {
        // _project stays null, so NodeExists finds nothing, and Check reports this text instead.
        _loadError = error.what();
        GetLog().Error("{}", _loadError);
    }
}

void DialogueRunner::AddFunction(std::string name, std::function<std::string()> function) {
    if (_functions.contains(name)) throw ArgumentError("There is a function {} already.", name);
    _functions.emplace(std::move(name), std::move(function));
}

void DialogueRunner::AddBinding(std::string name, CommandBinding binding) {
    if (_commands.contains(name)) throw ArgumentError("There is a command {} already.", name);
    _commands.emplace(std::move(name), std::move(binding));
}

bool DialogueRunner::NodeExists(std::string_view name) const {
    return _project && _project->nodes.contains(name);
}

std::vector<std::string> DialogueRunner::NodeNames() const {
    if (!_project) return {};
    std::vector<std::string> names;
    for (const auto& [name, node] : _project->nodes) names.push_back(name);
    return names;
}

std::vector<std::string> DialogueRunner::Check() const {
    if (!_project) return {_loadError};
    std::vector<std::string> problems;
    for (const auto& [name, node] : _project->nodes) {
        for (const DialogueStep& step : node.steps) {
            try {
                Prepare(node, step);
            } catch (const FileError& error) {
                problems.emplace_back(error.what());
            }
        }
    }
    return problems;
}

void DialogueRunner::StartDialogue(std::string_view nodeName) {
    // Tested before Stop, so an unknown name leaves the running script alone.
    if (!NodeExists(nodeName)) throw ArgumentError("There is no dialogue node {}.", nodeName);
    Stop();
    GetEngine().Routines().Start(_run, Run(&_project->nodes.find(nodeName)->second));
}

void DialogueRunner::Stop() {
    // A stopped Run does not reach its own reset of the flag, nor the completion event.
    _isRunning = false;
    _run.Renew();
}

DialogueRunner::Action DialogueRunner::Prepare(const DialogueNode& node, const DialogueStep& step) const {
    try {
        return std::visit([this](const auto& content) { return Prepare(content); }, step.content);
    } catch (const ArgumentError& error) {
        // Adds the place in the script, which the other two overloads do not know.
        throw FileError(node.file, step.line, error.what());
    }
}

DialogueRunner::Action DialogueRunner::Prepare(const DialogueCommand& command) const {
    if (!_commands.contains(command.name)) throw ArgumentError("there is no command {}", command.name);
    return _commands.at(command.name)(command.arguments);
}

DialogueRunner::Action DialogueRunner::Prepare(const DialogueLine& line) const {
    for (const auto& [text, isFunction] : line.pieces) {
        if (isFunction && !_functions.contains(text)) throw ArgumentError("there is no function {}", text);
    }
    // Refers to the line inside the project, which must outlive the action.
    return [this, &line] { return Say(&line); };
}

Routine DialogueRunner::Run(const DialogueNode* node) {
    _isRunning = true;
    // Each step is a routine of its own, so one that stops the script never returns here.
    for (const DialogueStep& step : node->steps) co_await Perform(node, &step);
    // Cleared before the event: a listener may start another dialogue, whose flag must not be
    // cleared afterwards.
    _isRunning = false;
    OnDialogueComplete.Raise();
}

Routine DialogueRunner::Perform(const DialogueNode* node, const DialogueStep* step) {
    try {
        // Held in this frame through the wait, so that a command which is itself a lambda routine
        // keeps its captures.
        const Action action = Prepare(*node, *step);
        co_await action();
    } catch (const FileError& error) {
        GetLog().Error("{}", error.what());
    } catch (...) {
        GetLog().Exception(std::current_exception());
    }
}

Routine DialogueRunner::Say(const DialogueLine* line) const {
    if (!_view) throw InvalidOperationError("The dialogue runner has no view to show a line.");
    std::string said;
    for (const auto& [text, isFunction] : line->pieces) said += isFunction ? _functions.at(text)() : text;

    // Shared, since the view may keep its callback after this routine has been stopped. A late
    // call then only sets the flag.
    const auto isDone = std::make_shared<bool>(false);
    _view(said, [isDone] { *isDone = true; });
    // A view that calls back at once costs no wait.
    if (!*isDone) co_await Until([isDone] { return *isDone; });
}

}  // namespace Quillmere
