/*
 * Hit-tests collider shapes through a scene's camera and pointer router, and checks their bounds
 * and a box changed at run time. Points are given in world units and turned into screen points
 * first, because HitTest takes those.
 */
#include "engine/input/Collider.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace Quillmere {
namespace {

using ColliderTest = EngineTest;

TEST_F(ColliderTest, AFingerLandsOnTheNearestShapeOrElseTheBackground) {
    assets.Write("Config/Theme.xml", "<Theme><SortingLayers>Ground Default</SortingLayers></Theme>");
    // Scale 2 gives the disc a radius of 1 and lifts its centre to (2, 2). The turned plank covers
    // x from -0.5 to 0.5 and y from -2 to 2.
    Open(R"(<Camera/>
        <Node name="disc" x="2" scale="2"><CircleCollider radius="0.5" offset="0 1"/></Node>
        <Node name="plank" rotation="90"><BoxCollider size="4 1" layer="Ground"/></Node>
        <Node name="shrunk" scale="0"><CircleCollider/></Node>
        <Node name="background"><BackgroundCollider/></Node>
        <Canvas><Node name="panel" anchor="fill-left" width="200"><BoxCollider/></Node></Canvas>)");
    // (2.8, 2.8) is inside the disc's bounds but about 1.13 from its centre, so it misses. (1, 0)
    // would be on the plank if that were not turned.
    const std::pair<glm::vec2, std::string> cases[] = {
        {{2.9f, 2}, "disc"},    {{2.8f, 2.8f}, "background"}, {{0, 1.9f}, "plank"},
        {{1, 0}, "background"}, {{-8, 0}, "panel"},
    };
    for (const auto& [point, name] : cases) {
        const glm::vec2 finger = engine.GetRenderer().MainCamera()->WorldToScreenPoint(point);
        EXPECT_EQ(engine.Pointers().HitTest(finger)->Name(), name);
    }
    EXPECT_EQ(ComponentOf<Collider>("disc").WorldBounds(), (Rect{{1, 1}, {3, 3}}));
    // Without a size of its own, the box takes its node's rectangle.
    EXPECT_EQ(ComponentOf<Collider>("panel").WorldBounds(), (Rect{{0, 0}, {200, 1080}}));
}

TEST_F(ColliderTest, ABoxCanBeResizedAndMovedToFitWhatItStandsFor) {
    Open(R"(<Camera/><Node name="site" x="1"><BoxCollider size="1 1"/></Node>)");
    auto& box = ComponentOf<BoxCollider>("site");
    const auto hits = [&](glm::vec2 point) {
        const Node* hit =
            engine.Pointers().HitTest(engine.GetRenderer().MainCamera()->WorldToScreenPoint(point));
        // This scene has no background collider, so a miss gives null.
        return hit && hit->Name() == "site";
    };
    EXPECT_FALSE(hits({1, 1.5f}));
    box.SetSize({2, 2});
    box.SetOffset({0, 1});
    // The offset counts from the node at x 1, so the centre is (1, 1).
    EXPECT_EQ(box.WorldBounds(), (Rect{{0, 0}, {2, 2}}));
    EXPECT_TRUE(hits({1, 1.5f}));
    EXPECT_FALSE(hits({1, -0.5f}));
}

}  // namespace
}  // namespace Quillmere
