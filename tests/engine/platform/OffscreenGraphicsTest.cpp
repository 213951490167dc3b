/*
 * Draws small scenes without a visible window, reads the pixels back and compares them with
 * colours worked out by hand or with a second device's picture. The parameter names the SDL
 * renderer, so the tests run on both "opengl" and "software". Colours are premultiplied by their
 * alpha, and y grows downwards from the upper left. Comparisons against blended colours allow a
 * tolerance, while those between whole pictures are exact.
 */
#include <gmock/gmock.h>

#include "engine/platform/ScopedVariable.h"
#include "engine/platform/desktop/OffscreenGraphics.h"

namespace Quillmere {
namespace {

constexpr int SIDE = 32;
constexpr Pixel BLUE{0, 0, 255, 255};

// Stretches the whole texture over the SIDE by SIDE screen, using the same unit corners as texture
// coordinates and, scaled, as positions. An 8 by 8 texture is thus enlarged four times, and the
// clip alone decides which part shows.
void Cover(Graphics& graphics, TextureID texture, Pixel tint, const std::optional<Rect>& clip) {
    std::vector<Vertex> corners;
    for (const glm::vec2 uv : {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 1}})
        corners.push_back({uv * float{SIDE}, tint, uv});
    graphics.Draw(texture, corners, std::array{0, 1, 2, 0, 2, 3}, clip);
}

MATCHER_P4(HasPixel, x, y, expected, tolerance, "") {
    // Pixels lie row by row. The signed vectors let a difference go below zero before abs, where
    // bytes would wrap around.
    const glm::ivec4 actual = arg.pixels.at(y * arg.size.x + x);
    *result_listener << fmt::format("it is {} {} {} {}", actual.r, actual.g, actual.b, actual.a);
    return glm::all(glm::lessThanEqual(glm::abs(actual - glm::ivec4(expected)), glm::ivec4(tolerance)));
}

struct OffscreenGraphicsTest : testing::TestWithParam<const char*> {
    // Must come before the device, since members are built in order and the driver is chosen when
    // the device starts.
    ScopedVariable renderer{"SDL_RENDER_DRIVER", GetParam()};
    OffscreenGraphics graphics{{SIDE, SIDE}};
};

TEST_P(OffscreenGraphicsTest, BlendsTintsAndClipsFromTheUpperLeft) {
    const TextureID texture = graphics.CreateTexture({8, 8});
    // Half-transparent red, already multiplied. Over blue it gives red 128 and blue 255 * (1 - 128
    // / 255) = 127, as expected at (7, 1).
    graphics.Upload(texture, {0, 0}, {{8, 4}, std::vector(8 * 4, Pixel(128, 0, 0, 128))});
    graphics.Upload(texture, {0, 4}, {{8, 4}, std::vector(8 * 4, Pixel(0, 255, 0, 255))});
    graphics.Clear({0, 0, 1});
    // A Rect holds its two corners, so this shows columns 0 to 7 and leaves column 8 blue. The
    // negative edge must not shift or widen it.
    Cover(graphics, texture, Pixel(255), Rect{{-5, 0}, {8, SIDE}});
    // The tint scales alpha along with colour: opaque green becomes (0, 128, 0, 128), which over
    // blue gives (0, 128, 127).
    Cover(graphics, texture, Pixel(128), Rect{{16, 24}, {SIDE, SIDE}});
    // Both corners have x = 12, so the clip is empty and must draw nothing. Taken for no clip at
    // all, it would paint over the blue at (8, 30) and (20, 1).
    Cover(graphics, texture, Pixel(255), Rect{{12, 0}, {12, SIDE}});

    const Bitmap screen = graphics.ReadPixels();
    EXPECT_THAT(screen, HasPixel(7, 1, Pixel(128, 0, 127, 255), 3));
    EXPECT_THAT(screen, HasPixel(7, 30, Pixel(0, 255, 0, 255), 3));
    EXPECT_THAT(screen, HasPixel(8, 30, BLUE, 0));
    EXPECT_THAT(screen, HasPixel(20, 1, BLUE, 0));
    EXPECT_THAT(screen, HasPixel(20, 30, Pixel(0, 128, 127, 255), 3));
}

TEST_P(OffscreenGraphicsTest, FilteredEdgesHaveNoDarkFringe) {
    const TextureID texture = graphics.CreateTexture({2, 1});
    // White beside full transparency. Column 16 lies just past the middle, where white weighs
    // about 0.47: red is 0.47 * 255 = 120, and blue adds 0.53 * 255 to that and stays at 255.
    // Without premultiplied colours the edge would darken.
    graphics.Upload(texture, {0, 0}, {{2, 1}, {Pixel(255), Pixel(0)}});
    graphics.Clear({0, 0, 1});
    Cover(graphics, texture, Pixel(255), std::nullopt);
    EXPECT_THAT(graphics.ReadPixels(), HasPixel(16, 16, Pixel(120, 120, 255, 255), 12));
}

TEST_P(OffscreenGraphicsTest, TwoDevicesKeepTheirOwnPictures) {
    graphics.Clear({0, 0, 1});
    {
        OffscreenGraphics other({8, 4});
        other.Clear({1, 0, 0});
        EXPECT_EQ(other.ReadPixels().pixels, std::vector(8 * 4, Pixel(255, 0, 0, 255)));
    }
    EXPECT_EQ(graphics.ReadPixels().pixels, std::vector(SIDE * SIDE, BLUE));
}

// A backdrop that covers the screen twice, and a small square that moves over it.
void DrawScene(Graphics& graphics, TextureID backdrop, TextureID square, float squareLeft) {
    graphics.Clear({0, 0, 1});
    Cover(graphics, backdrop, Pixel(255), std::nullopt);
    // The half tint blends with the layer below, so a start drawn twice or left out would change
    // the result.
    Cover(graphics, backdrop, Pixel(128), std::nullopt);
    std::vector<Vertex> corners;
    for (const glm::vec2 uv : {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 1}})
        corners.push_back({glm::vec2(squareLeft, 10) + uv * 6.0f, Pixel(255), uv});
    graphics.Draw(square, corners, std::array{0, 1, 2, 0, 2, 3}, std::nullopt);
}

// What a new device draws of the same scene, which has no frame before to keep the start of.
Bitmap DrawnAnew(const Bitmap& backdropPixels, float squareLeft) {
    OffscreenGraphics fresh({SIDE, SIDE});
    const TextureID backdrop = fresh.CreateTexture({8, 8});
    fresh.Upload(backdrop, {0, 0}, backdropPixels);
    const TextureID square = fresh.CreateTexture({1, 1});
    fresh.Upload(square, {0, 0}, {{1, 1}, {Pixel(255, 255, 0, 255)}});
    DrawScene(fresh, backdrop, square, squareLeft);
    return fresh.ReadPixels();
}

// The frames after the first are drawn from a kept copy of the backdrop, which must be drawn again once one
// of its pictures changes.
TEST_P(OffscreenGraphicsTest, FramesWhoseStartHoldsSteadyLookAsIfEachWereDrawnWhole) {
    Bitmap backdropPixels{{8, 8}, std::vector(8 * 8, Pixel(0, 0, 0, 0))};
    for (int i = 0; i < 8 * 8; i += 3) backdropPixels.pixels[i] = Pixel(100, 50, 0, 128);
    const TextureID backdrop = graphics.CreateTexture({8, 8});
    graphics.Upload(backdrop, {0, 0}, backdropPixels);
    const TextureID square = graphics.CreateTexture({1, 1});
    graphics.Upload(square, {0, 0}, {{1, 1}, {Pixel(255, 255, 0, 255)}});

    for (int frame = 0; frame < 12; ++frame) {
        // By now the first backdrop has been kept and copied. Frames 8 to 11 leave enough time for
        // the new one to be kept as well, which makes the two counted below.
        if (frame == 8) {
            backdropPixels.pixels.assign(8 * 8, Pixel(0, 90, 0, 255));
            graphics.Upload(backdrop, {0, 0}, backdropPixels);
        }
        const float squareLeft = 2.0f * static_cast<float>(frame);
        DrawScene(graphics, backdrop, square, squareLeft);
        EXPECT_EQ(graphics.ReadPixels().pixels, DrawnAnew(backdropPixels, squareLeft).pixels)
            << "frame " << frame;
        graphics.Present();
    }
    // Where the renderer can draw on a canvas, the backdrop was kept before the picture changed, and again
    // after.
    EXPECT_EQ(graphics.KeptStarts(), std::string_view(GetParam()) == "opengl" ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Renderers, OffscreenGraphicsTest, testing::Values("opengl", "software"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace Quillmere
