#pragma once

#include <boost/callable_traits/args.hpp>
#include <boost/mp11/list.hpp>

#include "engine/dialogue/CommandBinding.h"
#include "engine/dialogue/DialogueProject.h"
#include "engine/scene/Component.h"

namespace Quillmere {

// Plays the scripts under Assets/Dialogue/: hands their lines to a view and calls their commands.
// A step that fails is logged and passed over, so that a script always comes to its end.
class DialogueRunner final : public Component {
public:
    // Shows a line, and calls `goOn` when the script may continue.
    using View = std::function<void(const std::string& text, std::function<void()> goOn)>;

    // A node has run to its end. Stopping does not raise it.
    Event<> OnDialogueComplete;

    void Init(AssetStore& assets);

    void SetView(View view) { _view = std::move(view); }

    // A command returns nothing, or a Routine that the script waits for. The defaults are those of its last
    // parameters: AddCommand("MoveProp", this, &Stage::MoveProp, "Linear", false).
    template <class Callable, class... Defaults>
        requires(!std::is_convertible_v<Callable, Owner*>)
    void AddCommand(std::string name, Callable callable, Defaults... defaults) {
        AddBinding(std::move(name), BindCommand(std::function(std::move(callable)), defaults...));
    }
    template <std::derived_from<Owner> Target, class Method, class... Defaults>
    void AddCommand(std::string name, Target* target, Method method, Defaults... defaults) {
        using Parameters = boost::mp11::mp_pop_front<boost::callable_traits::args_t<Method>>;
        AddCommand(std::move(name), Attach(Handle(target), method, std::type_identity<Parameters>()),
                   defaults...);
        // The method may be a routine, which must not outlive its object.
        _targetsEnding.push_back(target->WhenEnded([this] { Stop(); }));
    }
    void AddFunction(std::string name, std::function<std::string()> function);

    bool NodeExists(std::string_view name) const;
    std::vector<std::string> NodeNames() const;
    // What would go wrong in any node with the commands and functions added so far, with file and line.
    std::vector<std::string> Check() const;

    // Stops what is running, and runs the node up to its first wait inside the call.
    void StartDialogue(std::string_view nodeName);
    // Also ends the routine of the command that the script is waiting for.
    void Stop();
    bool IsRunning() const { return _isRunning; }

private:
    using Action = std::function<Routine()>;

    template <class Target, class Method, class... Parameters>
    static auto Attach(Handle<Target> target, Method method, std::type_identity<std::tuple<Parameters...>>) {
        return [=](Parameters... arguments) { return std::invoke(method, *target, std::move(arguments)...); };
    }

    void OnDestroy() override { Stop(); }

    void AddBinding(std::string name, CommandBinding binding);
    Action Prepare(const DialogueNode& node, const DialogueStep& step) const;
    Action Prepare(const DialogueCommand& command) const;
    Action Prepare(const DialogueLine& line) const;
    Routine Run(const DialogueNode* node);
    Routine Perform(const DialogueNode* node, const DialogueStep* step);
    Routine Say(const DialogueLine* line) const;

    const DialogueProject* _project = nullptr;
    std::string _loadError;
    std::map<std::string, CommandBinding> _commands;
    std::map<std::string, std::function<std::string()>> _functions;
    View _view;
    std::vector<Subscription> _targetsEnding;
    bool _isRunning = false;
    Lifetime _run;
};

}  // namespace Quillmere
