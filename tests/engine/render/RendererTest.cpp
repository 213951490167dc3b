#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace Quillmere {
namespace {

struct Drawing : EngineTest {
    Drawing() {
        assets.Write("Sprites/index.json", R"({"Items": [
            {"Name": "Dot", "Size": {"x": 4, "y": 4}, "Pivot": {"x": 0, "y": 0}, "PixelsPerUnit": 4},
            {"Name": "Torn", "Size": {"x": 4, "y": 4}, "PixelsPerUnit": 4}]})");
        assets.Write("Sprites/Dot.png", codecs.EncodePng({{4, 4}, std::vector(16, Pixel(255))}));
    }
};

TEST_F(Drawing, WorldAndScreenShareOneCallUntilAMaskPartsThem) {
    Open(R"(<Camera orthographicSize="5.4" x="1"/>
            <SpriteRenderer sprite="Dot" x="2" y="1" color="#ff0000" opacity="0.5"/>
            <Canvas><Text>Hi</Text><Mask size="100" anchor="bottom-left"><Image color="#000000" size="500"/></Mask></Canvas>)");
    engine.GetRenderer().Draw();

    ASSERT_EQ(graphics.calls.size(), 2u);
    ASSERT_EQ(graphics.calls[0].vertices.size(), 3 * 4u);
    const Vertex& lowerLeft = graphics.calls[0].vertices[0];
    EXPECT_LT(glm::distance(lowerLeft.position, {1060, 440}), 0.01f);
    EXPECT_EQ(lowerLeft.color, Pixel(128, 0, 0, 128));
    EXPECT_EQ(graphics.calls[1].clip, (Rect{{0, 980}, {100, 1080}}));
}

TEST_F(Drawing, APictureIsReadOnlyWhenSeenAndAnUnreadableOneFailsOnce) {
    Open("<Camera/><SpriteRenderer id='torn' sprite='Torn' x='100'/><SpriteRenderer sprite='Dot'/>");
    engine.GetRenderer().Draw();
    EXPECT_THAT(TakeLogged(LogType::Exception), testing::IsEmpty());

    NodeNamed("torn").SetPosition({0, 0});
    for (int frame = 0; frame < 3; ++frame) engine.GetRenderer().Draw();
    EXPECT_THAT(TakeLogged(LogType::Exception), testing::ElementsAre(testing::HasSubstr("Torn.png")));
    EXPECT_EQ(graphics.calls.at(0).vertices.size(), 4u);
}

}  // namespace
}  // namespace Quillmere
