/*
 * Plays small dialogue scripts and compares what the view, the commands and the completion event
 * report, in order. Load writes a script, opens a scene with a runner and connects commands, a
 * function and a view to it. The view keeps its continuation in goOn, so a line stays up until the
 * test calls that. Reports land in one list, which Heard empties as it returns it. A finished
 * dialogue adds "complete" and a stopped one does not, so the list also tells how a run ended.
 */
#include "engine/base/Guard.h"
#include "engine/dialogue/DialogueRunner.h"
#include "support/EngineTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Director : Owner {
    Log& log;
    std::vector<std::string>& heard;

    Director(Log& logTo, std::vector<std::string>& notes) : log(logTo), heard(notes) {}

    void Place(const std::string& prop, float x, std::optional<std::string> ease, bool waits) const {
        heard.push_back(fmt::format("{}|{}|{}|{}", prop, x, ease.value_or("none"), waits));
    }
    Routine Hold(float seconds) {
        // Reports when the coroutine ends, also when it is stopped in mid-wait. With 0 seconds the
        // routine ends without waiting for a frame.
        const Guard guard(*this, log, [this] { heard.emplace_back("released"); });
        if (seconds > 0) co_await Seconds(seconds);
    }
};

class DialogueRunnerTest : public EngineTest {
protected:
    DialogueRunnerTest() {
        // Blanks the shipped scripts, whose nodes would otherwise turn up in NodeNames next to the
        // test's own.
        for (const std::string& shipped : builtAssets.List("Dialogue")) assets.Write(shipped, "");
    }

    DialogueRunner& Load(const std::string& script) {
        assets.Write("Dialogue/Test.txt", script);
        Open("<Node id='runner'><DialogueRunner/></Node>");
        auto& runner = ComponentOf<DialogueRunner>("runner");
        // The two trailing values are defaults for the last parameters, so a script may leave out
        // ease and waits but not prop and x.
        runner.AddCommand("Place", director.get(), &Director::Place, std::nullopt, true);
        runner.AddCommand("Hold", director.get(), &Director::Hold);
        runner.AddFunction("Name", [] { return "Bea"; });
        runner.SetView([this](const std::string& text, std::function<void()> next) {
            heard.push_back(text);
            goOn = std::move(next);
        });
        completion = runner.OnDialogueComplete.Subscribe([this] { heard.emplace_back("complete"); });
        return runner;
    }
    std::vector<std::string> Heard(int afterFrames = 0) {
        // The frames run first, so the result covers everything heard since the last call, up to
        // their end.
        RunFrames(afterFrames);
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
    // Has to follow heard, to which the director keeps a reference.
    std::unique_ptr<Director> director = std::make_unique<Director>(log, heard);
    std::function<void()> goOn;
    Subscription completion;
};

TEST_F(DialogueRunnerTest, RunsCommandsAndWaitsForLinesAndRoutines) {
    // The byte order mark and the Windows line ends must not get into the node's name, and a
    // script in a subfolder is found too.
    assets.Write("Dialogue/More/Other.txt", "\xEF\xBB\xBF[B]\r\nUnheard\r\n");
    DialogueRunner& runner = Load(R"(
        # A comment
        [A]
        > Place Sign -1.5
        > Hold 0
        >Place "Old \"Oak\"" 2 OutBack false
        \# Hello, {Name}: "\{hi}"
        > Wait 0.5
        > Hold 1)");
    EXPECT_THAT(runner.NodeNames(), ElementsAre("A", "B"));
    EXPECT_THAT(runner.Check(), IsEmpty());
    EXPECT_THROW(runner.StartDialogue("C"), ArgumentError);

    runner.StartDialogue("A");
    // Three commands and the line come through before a frame is asked for. The escaped # keeps
    // the line from being a comment, and the escaped brace from being a function call.
    EXPECT_THAT(Heard(), ElementsAre("Sign|-1.5|none|true", "released", "Old \"Oak\"|2|OutBack|false",
                                     "# Hello, Bea: \"{hi}\""));
    EXPECT_THAT(Heard(200), IsEmpty());
    goOn();
    // Wait 0.5 and Hold 1 add up to 1.5 seconds, or 90 frames at 60 a second, so 85 frames are too
    // few and 95 are enough.
    EXPECT_THAT(Heard(85), IsEmpty());
    EXPECT_TRUE(runner.IsRunning());
    EXPECT_THAT(Heard(10), ElementsAre("released", "complete"));
    EXPECT_FALSE(runner.IsRunning());
}

TEST_F(DialogueRunnerTest, StopsFromOutsideFromACommandAndFromTheView) {
    DialogueRunner& runner =
        Load("[Held]\n> Hold 1\nNever\n[Quits]\n> Quit\n> Hold 0\n[Said]\nOne\n> Hold 0");
    // Had the run gone on after Quit, the Hold 0 behind it would have added "released".
    runner.AddCommand("Quit", [&] { runner.Stop(); });
    runner.StartDialogue("Held");
    runner.Stop();
    EXPECT_THAT(Heard(), ElementsAre("released"));

    runner.StartDialogue("Quits");
    // Calls the continuation after the stop, where it must do nothing; otherwise the Hold 0 after
    // the line would be heard.
    runner.SetView([&](const std::string&, const std::function<void()>& next) { runner.Stop(), next(); });
    runner.StartDialogue("Said");
    EXPECT_THAT(Heard(100), IsEmpty());
    EXPECT_FALSE(runner.IsRunning());
}

TEST_F(DialogueRunnerTest, StopsWhenACommandsObjectGoes) {
    DialogueRunner& runner = Load("[A]\n> Wait 1\nNever");
    runner.StartDialogue("A");
    // The runner has commands bound to the director, so the dialogue ends with it, even in the
    // middle of a Wait that isn't one of its commands.
    director.reset();
    EXPECT_THAT(Heard(100), IsEmpty());
}

TEST_F(DialogueRunnerTest, ACommandMayStartAnotherNodeAndAnOldContinuationDoesNothing) {
    DialogueRunner& runner = Load("[A]\nOne\n> Go B\nNever\n[B]\nTwo");
    runner.AddCommand("Go", [&](const std::string& node) { runner.StartDialogue(node); });
    runner.StartDialogue("A");
    // A copy, because showing Two replaces goOn.
    const auto first = goOn;
    first();
    // Starting B from within A drops the rest of A, so neither "Never" nor a "complete" for A is
    // heard.
    EXPECT_THAT(Heard(1), ElementsAre("One", "Two"));
    first();
    EXPECT_THAT(Heard(5), IsEmpty());
    goOn();
    EXPECT_THAT(Heard(1), ElementsAre("complete"));
}

TEST_F(DialogueRunnerTest, BadStepsAreFoundByTheCheckAndPassedOverInPlay) {
    DialogueRunner& runner =
        Load("[A]\n> Dance\n> Place\n> Hold 1 2\n> Hold soon\n> Place a 1 b yes\n{Age}\n> Fail");
    runner.AddCommand("Fail", [] { throw Error("failed"); });
    const auto problems =
        ElementsAre("Assets/Dialogue/Test.txt:2: there is no command Dance", HasSubstr(":3: too few"),
                    HasSubstr(":4: too many"), HasSubstr(":5: expected a number"),
                    HasSubstr(":6: expected true or false"), HasSubstr(":7: there is no function Age"));
    EXPECT_THAT(runner.Check(), problems);

    runner.StartDialogue("A");
    EXPECT_THAT(TakeLogged(LogType::Error), problems);
    EXPECT_THAT(TakeLogged(LogType::Exception), ElementsAre("failed"));
    // The line with {Age} doesn't reach the view in part; a bad step is left out whole.
    EXPECT_THAT(Heard(), ElementsAre("complete"));
}

TEST_F(DialogueRunnerTest, AMalformedScriptIsNamedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"\nHello", "expected a [NodeName]"},
        {"\n[A", "the closing ]"},
        {"\n[Two words]", "expected one word"},
        {"\n[A] hello", "a node's name"},
        {"[A]\n[A]", "there is a node A already, at Assets/Dialogue/Test.txt:1"},
        {"[A]\n>", "expected a command"},
        {"[A]\n> Say \"oh", "the closing \""},
        {"[A]\nHi {Name", "the closing }"},
        {"[A]\nHi \\", "expected a character"},
        {"[A]\nCaf\xE9", "this is not UTF-8"},
    };
    Node& root = Open("").Root();
    for (const auto& [script, problem] : cases) {
        assets.Write("Dialogue/Test.txt", script);
        const auto& runner = root.Add<DialogueRunner>();
        EXPECT_FALSE(runner.NodeExists("A"));
        EXPECT_THAT(runner.Check(), ElementsAre(HasSubstr("Test.txt:2: " + problem)));
        EXPECT_EQ(TakeLogged(LogType::Error), runner.Check());
    }
}

}  // namespace
}  // namespace Quillmere
