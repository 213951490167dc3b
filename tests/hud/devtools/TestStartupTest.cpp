#include "support/GameTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class TestStartupTest : public GameTest {};

// From the garden the round goes there and back; its ninth step asks for a way back that the first place
// does not have, and the loader's refusal ends it there.
TEST_F(TestStartupTest, WalksTheLoaderThroughItsRoundAndLogsEachOutcome) {
    AddBareScene("ExampleScene1", false);
    AddBareScene("ExampleScene2", false);
    Launch();
    Open("<Node name='Harness'><TestStartup/></Node>", "Harness");
    TakeLogged(LogType::Info);
    RunSeconds(11);
    std::vector<std::string> round;
    for (const std::string& line : TakeLogged(LogType::Info)) {
        if (line.find("Scene switch") != std::string::npos) round.push_back(line);
    }
    const auto line = [](const char* text) {
        return MatchesRegex(std::string("[0-9.]+ ") + text + " success: true");
    };
    EXPECT_THAT(round,
                ElementsAre(line("Scene switch 1"), line("Scene switch 2"), line("Scene switch back to 1"),
                            line("Scene switch 2"), line("Scene switch 2"), line("Scene switch 2"),
                            line("Scene switch back to 1"), line("Scene switch back to 0")));
    EXPECT_THAT(TakeLogged(LogType::Exception), ElementsAre(HasSubstr("no previous scene")));
}

}  // namespace
}  // namespace Quillmere
