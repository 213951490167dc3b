#include <thread>

#include "engine/platform/desktop/PackedPicture.h"
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace Quillmere {
namespace {

// Keeps what each texture holds, so that a test can look at a picture's texels.
struct KeepingGraphics final : Graphics {
    std::map<int, Bitmap> textures;
    int made = 0;

    TextureID CreateTexture(glm::ivec2 size) override {
        textures[made] = {size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
        return TextureID{made++};
    }
    void DestroyTexture(TextureID texture) override { textures.erase(static_cast<int>(texture)); }
    void Upload(TextureID texture, glm::ivec2 upperLeft, const Bitmap& bitmap) override {
        Bitmap& into = textures.at(static_cast<int>(texture));
        for (int y = 0; y < bitmap.size.y; ++y) {
            std::copy_n(&bitmap.pixels[y * bitmap.size.x], bitmap.size.x,
                        &into.pixels[(upperLeft.y + y) * into.size.x + upperLeft.x]);
        }
    }
    void Clear(Color) override {}
    void Draw(TextureID, std::span<const Vertex>, std::span<const int>, const std::optional<Rect>&) override {
    }
    Bitmap ReadPixels() override { return {}; }
    void Present() override {}

    // The texels that a region covers, top row first.
    std::vector<Pixel> Texels(const Atlas::Region& region) const {
        const Bitmap& texture = textures.at(static_cast<int>(region.texture));
        const glm::ivec2 first(
            glm::round(glm::min(region.lowerLeft, region.upperRight) * glm::vec2(texture.size)));
        const glm::ivec2 last(
            glm::round(glm::max(region.lowerLeft, region.upperRight) * glm::vec2(texture.size)));
        std::vector<Pixel> texels;
        for (int y = first.y; y < last.y; ++y) {
            for (int x = first.x; x < last.x; ++x) texels.push_back(texture.pixels[y * texture.size.x + x]);
        }
        return texels;
    }
};

struct Drawing : EngineTest {
    Drawing() {
        assets.Write("Sprites/index.json", R"({"Items": [
            {"Name": "Dot", "Size": {"x": 4, "y": 4}, "Pivot": {"x": 0, "y": 0}, "PixelsPerUnit": 4},
            {"Name": "Torn", "Size": {"x": 4, "y": 4}, "PixelsPerUnit": 4},
            {"Name": "Baked", "Size": {"x": 8, "y": 6}, "Density": 2, "Copies": 2},
            {"Name": "Leaf", "Size": {"x": 4, "y": 4}, "PixelsPerUnit": 4, "Density": 1},
            {"Name": "Garbled", "Size": {"x": 4, "y": 4}, "PixelsPerUnit": 4, "Density": 1},
            {"Name": "Packed", "Size": {"x": 4, "y": 4}, "Density": 1, "Extension": "pixels"},
            {"Name": "Red", "Size": {"x": 4, "y": 4}, "Density": 1},
            {"Name": "Blue", "Size": {"x": 4, "y": 2}, "Density": 1},
            {"Name": "Wide", "Size": {"x": 1100, "y": 2}, "PixelsPerUnit": 100, "Density": 1},
            {"Name": "Broad", "Size": {"x": 1100, "y": 2}, "PixelsPerUnit": 100, "Density": 1}]})");
        assets.Write("Sprites/Red.png", codecs.EncodePng({{4, 4}, std::vector(16, Pixel(255, 0, 0, 255))}));
        assets.Write("Sprites/Blue.png", codecs.EncodePng({{4, 2}, std::vector(8, Pixel(0, 0, 255, 255))}));
        for (const char* name : {"Wide", "Broad"})
            assets.Write(fmt::format("Sprites/{}.png", name),
                         codecs.EncodePng({{1100, 2}, std::vector(2200, Pixel(255))}));
        assets.Write("Sprites/Dot.png", codecs.EncodePng({{4, 4}, std::vector(16, Pixel(255))}));
        assets.Write("Sprites/Leaf.png", codecs.EncodePng({{4, 4}, std::vector(16, Pixel(255))}));
        assets.Write("Sprites/Garbled.png", "not a picture");
        assets.Write("Sprites/Baked@2.png", codecs.EncodePng({{8, 6}, std::vector(48, Pixel(255))}));
        assets.Write("Sprites/Packed.pixels", PackPicture({{4, 4}, std::vector(16, Pixel(255))}));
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

// The full copy of "Baked" is missing, so it is read only when the picture is drawn at its full size.
TEST_F(Drawing, APictureIsReadFromTheBakedCopyThatItsSizeOnScreenWants) {
    Atlas atlas(graphics, engine.Assets());
    const Sprite& baked = engine.Assets().Get<Sprite>("Assets/Sprites/Baked.png");
    const auto texels = [&](float magnification) {
        const Atlas::Region* region = atlas.FindSprite(baked, magnification);
        return glm::round(glm::abs(region->upperRight - region->lowerLeft) * 2048.0f);
    };
    EXPECT_EQ(texels(1), glm::vec2(8, 6));
    EXPECT_EQ(texels(0.9f), glm::vec2(8, 6));
    // Below the smallest baked copy, it is halved.
    EXPECT_EQ(texels(0.5f), glm::vec2(4, 3));
    EXPECT_THAT([&] { atlas.FindSprite(baked, 2); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Baked.png")));
}

TEST_F(Drawing, APictureReadAsideIsLeftOutOfFramesUntilPlacedAndAWholeFrameWaitsForIt) {
    Renderer& renderer = engine.GetRenderer();
    renderer.ReadPicturesAside();
    Open("<Camera/><SpriteRenderer sprite='Leaf'/><SpriteRenderer sprite='Garbled' x='1'/>");
    renderer.Draw();
    EXPECT_FALSE(renderer.IsWhole());
    EXPECT_THAT(graphics.calls, testing::IsEmpty());

    renderer.DrawWhole();
    EXPECT_TRUE(renderer.IsWhole());
    ASSERT_EQ(graphics.calls.size(), 1u);
    EXPECT_EQ(graphics.calls[0].vertices.size(), 4u);
    // What could not be decoded aside fails once, as it would have in the frame.
    for (int frame = 0; frame < 3; ++frame) renderer.Draw();
    EXPECT_THAT(TakeLogged(LogType::Exception), testing::ElementsAre(testing::HasSubstr("PNG")));
    EXPECT_TRUE(renderer.IsWhole());
}

// As the window draws it: again after each nap, until the picture being read is in, and only then for the
// device. The picture is read from the copy that the index names.
TEST_F(Drawing, AFrameDrawnUntilWholeNapsUntilItsPictureIsPlaced) {
    Renderer& renderer = engine.GetRenderer();
    renderer.ReadPicturesAside();
    Open("<Camera/><SpriteRenderer sprite='Packed'/><Canvas><Image color='#000000' size='5'/></Canvas>");
    int naps = 0;
    renderer.DrawUntilWhole([&] {
        ++naps;
        EXPECT_THAT(graphics.calls, testing::IsEmpty());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    EXPECT_GE(naps, 1);
    EXPECT_TRUE(renderer.IsWhole());
    std::size_t vertices = 0;
    for (const auto& call : graphics.calls) vertices += call.vertices.size();
    EXPECT_EQ(vertices, 8u);
}

// Making a page takes a software device some 12 ms: the first frame's wait for its pictures makes it.
TEST_F(Drawing, TheFirstFrameToWaitForAPictureMakesThePageThatItWillStandOn) {
    Renderer& renderer = engine.GetRenderer();
    renderer.ReadPicturesAside();
    Open("<Camera/><SpriteRenderer sprite='Packed'/>");
    std::vector<int> textures;
    renderer.DrawUntilWhole([&] {
        textures.push_back(graphics.textures);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    ASSERT_THAT(textures, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(textures, testing::Each(1));
    EXPECT_EQ(graphics.textures, 1);
}

TEST_F(Drawing, APictureLetGoAtACensusGivesUpItsRoomAndComesBackWithItsOwnTexels) {
    KeepingGraphics kept;
    Atlas atlas(kept, engine.Assets());
    const auto sprite = [&](const char* name) -> const Sprite& {
        return engine.Assets().Get<Sprite>(fmt::format("Assets/Sprites/{}.png", name));
    };
    const auto census = [&](std::initializer_list<const char*> used) {
        atlas.BeginCensus();
        for (const char* name : used) atlas.FindSprite(sprite(name), 1);
        atlas.EndCensus();
    };
    census({"Red", "Blue", "Wide"});
    const Atlas::Region red = *atlas.FindSprite(sprite("Red"), 1);
    ASSERT_EQ(kept.textures.size(), 2u);
    // A picture with a texture of its own fills it to the edge, with no rim, and is drawn from all of it.
    EXPECT_EQ(kept.Texels(*atlas.FindSprite(sprite("Wide"), 1)), std::vector(2200, Pixel(255)));

    // Red and the wide one, in a texture of its own, go; the page stays for Blue.
    census({"Blue"});
    EXPECT_EQ(kept.textures.size(), 1u);
    // Whatever lands in Red's old room, Red comes back whole.
    atlas.FindSprite(sprite("Blue"), 0.5f);
    const Atlas::Region* back = atlas.FindSprite(sprite("Red"), 1);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(kept.Texels(*back), std::vector(16, Pixel(255, 0, 0, 255)));
    EXPECT_EQ(kept.Texels(*atlas.FindSprite(sprite("Blue"), 1)), std::vector(8, Pixel(0, 0, 255, 255)));
    EXPECT_EQ(back->texture, red.texture);

    // A page left with nothing is kept spare, and the next page opened is that one.
    census({});
    EXPECT_EQ(kept.textures.size(), 1u);
    const Atlas::Region* again = atlas.FindSprite(sprite("Red"), 1);
    EXPECT_EQ(kept.Texels(*again), std::vector(16, Pixel(255, 0, 0, 255)));
    EXPECT_EQ(again->texture, red.texture);

    // Unopened for two seconds of frames, it goes.
    census({});
    for (int frame = 0; frame < 120; ++frame) atlas.CountFrame();
    EXPECT_EQ(kept.textures.size(), 1u);
    atlas.CountFrame();
    EXPECT_THAT(kept.textures, testing::IsEmpty());
}

// One read aside gets its repeated edge where it is read, and so stands on its page as one read in the frame.
TEST_F(Drawing, APictureReadAsideStandsOnItsPageWithinItsRepeatedEdge) {
    KeepingGraphics kept;
    Atlas atlas(kept, engine.Assets());
    atlas.ReadAside();
    const Sprite& red = engine.Assets().Get<Sprite>("Assets/Sprites/Red.png");
    EXPECT_EQ(atlas.FindSprite(red, 1), nullptr);
    atlas.FinishReading();
    const Atlas::Region* placed = atlas.FindSprite(red, 1);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(kept.Texels(*placed), std::vector(16, Pixel(255, 0, 0, 255)));
    // Its edge, repeated, and the page's blank texels beyond it.
    const Bitmap& page = kept.textures.at(static_cast<int>(placed->texture));
    const glm::ivec2 corner(
        glm::round(glm::min(placed->lowerLeft, placed->upperRight) * glm::vec2(page.size)));
    const auto at = [&](glm::ivec2 texel) { return page.pixels[texel.y * page.size.x + texel.x]; };
    EXPECT_EQ(at(corner - 1), Pixel(255, 0, 0, 255));
    EXPECT_EQ(at(corner + 4), Pixel(255, 0, 0, 255));
    EXPECT_EQ(at(corner + 5), Pixel(0));
}

// While the device starts, a frame is built but not drawn: its pictures are read meanwhile and its text
// waits. Once the device has started, the frame needs no wait, and what was read for a frame gone by is not
// placed.
TEST_F(Drawing, WhileTheDeviceStartsAFrameOnlyHasItsPicturesRead) {
    Renderer& renderer = engine.GetRenderer();
    renderer.ReadPicturesAside();
    graphics.started = false;
    Open(
        "<Camera/><SpriteRenderer sprite='Leaf'/><SpriteRenderer id='red' sprite='Red' x='1'/>"
        "<Canvas><Text>Hi</Text><Image color='#000000' size='5'/></Canvas>");
    int naps = 0;
    const auto nap = [&] {
        ++naps;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    };
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_FALSE(renderer.DrawIfChanged(nap, true));
        nap();
    }
    NodeNamed("red").SetActive(false);
    EXPECT_FALSE(renderer.DrawIfChanged(nap, true));
    EXPECT_EQ(graphics.textures, 0);
    EXPECT_EQ(graphics.presented, 0);

    graphics.started = true;
    naps = 0;
    EXPECT_TRUE(renderer.DrawIfChanged(nap, false));
    EXPECT_EQ(naps, 0);
    EXPECT_EQ(graphics.textures, 1);
    // The leaf, two letters and the square, in one call.
    ASSERT_EQ(graphics.calls.size(), 1u);
    EXPECT_EQ(graphics.calls[0].vertices.size(), 4 * 4u);

    NodeNamed("red").SetActive(true);
    renderer.Draw();
    EXPECT_FALSE(renderer.IsWhole());
}

// A scene's going lets go of the pictures that no scene left draws, but not of those merely out of sight.
TEST_F(Drawing, PicturesOfAGoneSceneAreLetGoAndThoseOutOfSightInAnotherAreKept) {
    Renderer& renderer = engine.GetRenderer();
    Open("<Camera/><SpriteRenderer id='broad' sprite='Broad' y='1'/>", "Kept");
    Open("<SpriteRenderer sprite='Wide'/>", "Gone");
    renderer.Draw();
    const int textures = graphics.textures;

    NodeNamed("broad").SetPosition({0, 100});
    ASSERT_TRUE(engine.Scenes().UnloadAsync("Gone"));
    RunFrames(1);
    renderer.Draw();
    EXPECT_EQ(graphics.destroyed, 1);

    NodeNamed("broad").SetPosition({0, 1});
    renderer.Draw();
    EXPECT_EQ(graphics.textures, textures);
    EXPECT_EQ(graphics.calls.at(0).vertices.size(), 4u);
}

// Dots keep their spacing along the whole line, round its corners too, and none is drawn twice.
TEST_F(Drawing, ADottedLineSpacesItsDotsAlongItsLength) {
    Open(R"(<Camera orthographicSize="5.4"/>
            <Line points="0 0, 3 0, 3 2.5" thickness="0.2" dotSpacing="1" y="-1"/>)");
    engine.GetRenderer().Draw();

    ASSERT_EQ(graphics.calls.size(), 1u);
    const std::vector<Vertex>& vertices = graphics.calls[0].vertices;
    std::vector<glm::vec2> centres;
    for (std::size_t i = 0; i + 4 <= vertices.size(); i += 4) {
        centres.push_back((vertices[i].position + vertices[i + 1].position + vertices[i + 2].position +
                           vertices[i + 3].position) /
                          4.0f);
    }
    // 100 pixels a unit, with the world's origin at the screen's centre and y down on the screen.
    const std::vector<glm::vec2> expected{{960, 640},  {1060, 640}, {1160, 640},
                                          {1260, 640}, {1260, 540}, {1260, 440}};
    ASSERT_EQ(centres.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_LT(glm::distance(centres[i], expected[i]), 0.5f) << i;

    EXPECT_THAT(LoadError("<Line points='0 0, 1 0' thickness='0.5' dotSpacing='0.2'/>"),
                testing::HasSubstr("dots cannot be closer than they are thick"));
}

}  // namespace
}  // namespace Quillmere
