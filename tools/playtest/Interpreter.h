#pragma once

#include <functional>
#include <istream>

#include "Conditions.h"
#include "Monkey.h"
#include "autoplay/Autoplay.h"

namespace Quillmere {

// Carries out a script's commands on a playthrough, and answers each with one line of JSON.
class Interpreter {
public:
    explicit Interpreter(Playthrough& play);

    // Throws a FileError at the first failure, or at an exception in the game that the script did not
    // tolerate.
    void RunScript(const std::filesystem::path& script);
    // Answers failures and goes on.
    void Converse(std::istream& input);
    // The line being carried out, for one that measures it.
    const std::string& CurrentLine() const { return _line; }

private:
    using Handler = void (Interpreter::*)(Command&, Answer&);

    Answer Execute(std::string_view line);
    std::optional<std::string> TakeSurprise();
    std::filesystem::path Resolve(const std::string& file) const;
    void Touch(FingerInput::Phase phase, int finger, glm::vec2 point);
    std::optional<glm::vec2> FirstPointWhere(const std::function<bool(const Node*)>& wanted);
    std::optional<glm::vec2> Untouched();
    std::optional<glm::vec2> OpenGround();

    void Wait(Command& command, Answer&);
    void Tap(Command& command, Answer&);
    void Drag(Command& command, Answer&);
    void Down(Command& command, Answer&);
    void Move(Command& command, Answer&);
    void Up(Command& command, Answer&);
    void Wheel(Command& command, Answer&);
    void Background(Command&, Answer&);
    void Foreground(Command&, Answer&);
    void Away(Command& command, Answer&);
    void SetClock(Command& command, Answer&);
    void Disk(Command& command, Answer&);
    void Relaunch(Command& command, Answer&);
    void Load(Command& command, Answer&);
    void Look(Command&, Answer& answer);
    void State(Command&, Answer& answer);
    void Device(Command&, Answer& answer);
    void Screenshot(Command& command, Answer&);
    void Expect(Command& command, Answer&);
    void Until(Command& command, Answer&);
    void Tolerate(Command& command, Answer&);
    void Include(Command& command, Answer&);
    void RunMonkey(Command& command, Answer& answer);
    void Settle(Command&, Answer& answer);
    void RunAutoplay(Command& command, Answer& answer);

    Playthrough& _play;
    std::vector<std::filesystem::path> _scripts;  // those being run, the innermost last
    std::map<int, glm::vec2> _fingers;
    std::vector<std::string> _tolerated;
    std::vector<std::string> _uncheckedExceptions;
    Monkey _monkey;
    std::optional<Autoplay> _autoplay;  // once it has begun, it goes on where it stopped
    std::string _line;
    Subscription _exceptions;
};

}  // namespace Quillmere
