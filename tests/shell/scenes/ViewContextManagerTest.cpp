/*
 * Registers places under an ID, follows the nodes they belong to and converts them to screen
 * positions. One manager is bound to the application scope, so components in opened markup
 * register with the same object the cases question.
 */
#include "shell/scenes/ViewContextManager.h"
#include "support/ShellTest.h"
#include "support/Throws.h"

namespace Quillmere {
namespace {

class ViewContextManagerTest : public ShellTest {
protected:
    ViewContextManagerTest() { engine.ApplicationScope().Bind(contexts); }

    ViewContextManager contexts{engine.GetRenderer()};
};

TEST_F(ViewContextManagerTest, FollowsANodeForAsLongAsItLives) {
    Open(
        "<Node id='a'><ViewContextComponentUI contextID='Coin' contextTransfrom='#a'/></Node><Node id='b'/>");
    const auto registerAgain = [&] {
        contexts.Register("Coin", NodeNamed("b"), [] { return ViewContext(); });
    };
    NodeNamed("a").SetPosition({3, 4});
    EXPECT_EQ(contexts.TryGetContext("Coin"), (ViewContext{{3, 4}, {3, 4}}));
    // IDs are compared with regard to case.
    EXPECT_FALSE(contexts.ContainsContext("COIN"));
    EXPECT_THAT(registerAgain, ThrowsWith("Context ID Coin has already been registered!"));

    NodeNamed("a").Destroy();
    EXPECT_TRUE(contexts.ContainsContext("Coin"));
    // Until a frame runs, the ID of a destroyed node is still listed, but it no longer blocks a
    // new registration.
    registerAgain();
    NodeNamed("b").Destroy();
    RunFrames(1);
    EXPECT_FALSE(contexts.TryGetContext("Coin"));
    EXPECT_THAT([&] { contexts.Deregister("Coin"); }, ThrowsWith("has not been registered!"));
}

TEST_F(ViewContextManagerTest, AnIDNeedsAPlace) {
    EXPECT_THAT(LoadError("<Node><ViewContextComponentUI contextID='Coin'/></Node>"),
                testing::HasSubstr("A transform must be provided!"));
}

TEST_F(ViewContextManagerTest, ConvertsOnlyWorldPlaces) {
    Open("<Camera/>");
    const ViewContext onScreen = contexts.TransformToScreenSpace({{0, 0}, {0, 5}, true});
    // The camera's origin is the screen centre, and 5 units reach the top: 540 + 5 * 108 = 1080.
    // The result is not marked as a world place, so converting it again changes nothing.
    EXPECT_EQ(onScreen, (ViewContext{{960, 540}, {960, 1080}}));
    EXPECT_EQ(contexts.TransformToScreenSpace(onScreen), onScreen);
}

}  // namespace
}  // namespace Quillmere
