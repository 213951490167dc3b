/*
 * Sends pictures through encoding and decoding, feeds the decoders damaged bytes, and measures a
 * real font. The font tests read Quicksand Bold from a system folder and can't run without it.
 * Font metrics are fractions of the size, while Rasterize returns pixels with an offset from the
 * pen position on the baseline, y pointing up.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/platform/desktop/DiskFolder.h"
#include "engine/platform/desktop/PackedPicture.h"
#include "engine/platform/desktop/SdlCodecs.h"

namespace Quillmere {
namespace {

// If the font file is absent, value() throws and the test fails here.
std::unique_ptr<Font> OpenQuicksand() {
    return SdlCodecs().OpenFont(
        DiskFolder("/usr/share/fonts/truetype/quicksand").Read("Quicksand-Bold.ttf").value());
}

TEST(SdlCodecsTest, APictureSurvivesPng) {
    const SdlCodecs codecs;
    // No colour exceeds its alpha, as premultiplied pixels require. PNG holds unmultiplied colour,
    // so a conversion has to round both ways: 9 at alpha 100 becomes 23, and 23 * 100 / 255 = 9.02
    // gives 9 again.
    const Bitmap picture{
        {3, 2},
        {{255, 0, 0, 255}, {0, 128, 0, 128}, {0, 0, 0, 0}, {1, 2, 3, 4}, {9, 50, 99, 100}, {7, 8, 9, 255}}};
    const Bitmap decoded = codecs.DecodePng(codecs.EncodePng(picture));
    EXPECT_EQ(decoded.size, picture.size);
    EXPECT_EQ(decoded.pixels, picture.pixels);
}

TEST(SdlCodecsTest, APictureSurvivesPackingAndEitherFormIsReadAsAPicture) {
    const SdlCodecs codecs;
    const Bitmap picture{
        {2, 3}, {{255, 0, 0, 255}, {0, 64, 0, 128}, {0, 0, 0, 0}, {1, 2, 3, 4}, {9, 9, 9, 9}, {0, 0, 0, 0}}};
    // DecodePicture isn't told the format and has to recognise it from the bytes.
    for (const std::string& bytes : {PackPicture(picture), codecs.EncodePng(picture)}) {
        const Bitmap decoded = codecs.DecodePicture(bytes);
        EXPECT_EQ(decoded.size, picture.size);
        EXPECT_EQ(decoded.pixels, picture.pixels);
    }
    EXPECT_EQ(codecs.DecodePicture(PackPicture({})).size, glm::ivec2(0));
}

TEST(SdlCodecsTest, MalformedBytesThrow) {
    const SdlCodecs codecs;
    const std::string png = codecs.EncodePng({{1, 1}, {Pixel(255)}});
    // Empty, of no known format, and cut off halfway.
    for (const std::string& bytes : {std::string(), std::string("neither"), png.substr(0, png.size() / 2)}) {
        EXPECT_THROW(codecs.DecodePng(bytes), Error);
        EXPECT_THROW(codecs.DecodePicture(bytes), Error);
        EXPECT_THROW(codecs.OpenFont(bytes), Error);
    }
    const std::string packed = PackPicture({{64, 64}, std::vector(64 * 64, Pixel(7))});
    std::string huge = packed;
    huge[5] = '\x7f';  // a width that no texture takes
    // Cut off early, short of a single byte, and too wide: a size read from the bytes must be
    // checked against limits and against the data that follows.
    for (const std::string& bytes : {packed.substr(0, 6), packed.substr(0, packed.size() - 1), huge})
        EXPECT_THROW(codecs.DecodePicture(bytes), Error);
}

TEST(SdlCodecsTest, AFontMeasuresInFractionsOfItsSize) {
    const auto font = OpenQuicksand();
    OpenQuicksand();  // closing a second font must not close the first
    EXPECT_NEAR(font->Ascent(), 1.0f, 0.01f);
    EXPECT_NEAR(font->Descent(), 0.25f, 0.01f);
    EXPECT_NEAR(font->Advance('W'), 1.0f, 0.1f);
    EXPECT_LT(font->Kerning('A', 'V'), -0.02f);
    EXPECT_NEAR(font->Kerning('H', 'H'), 0, 0.005f);
    EXPECT_NEAR(font->Kerning('f', 'i'), 0, 0.03f);
}

TEST(SdlCodecsTest, GlyphsSitOnTheBaseline) {
    const auto font = OpenQuicksand();
    for (const int size : {100, 30}) {
        const Font::Glyph capital = font->Rasterize('H', size, 0);
        EXPECT_NEAR(capital.offset.y, 0.7 * size, 1);
        // The offset is the height of the top edge above the baseline. When it equals the bitmap's
        // height, the bottom edge lies on the baseline.
        EXPECT_NEAR(capital.offset.y, capital.bitmap.size.y, 1);
        // H is symmetric, so the gap on its left occurs again on its right, and both gaps plus the
        // width make up the advance.
        EXPECT_NEAR(2 * capital.offset.x + capital.bitmap.size.x, font->Advance('H') * size, 2);
    }
    const Font::Glyph hook = font->Rasterize('j', 100, 0);
    EXPECT_LT(hook.offset.x, 0);
    // Top minus height is the bottom edge: the tail reaches about 20 pixels below the baseline.
    EXPECT_NEAR(hook.offset.y - hook.bitmap.size.y, -20, 3);
    // Stacked accents rise far above a capital and must not be cut off.
    const Font::Glyph tall = font->Rasterize(U'Ẩ', 100, 0);
    EXPECT_NEAR(tall.offset.y, tall.bitmap.size.y, 1);
    EXPECT_TRUE(font->Rasterize(' ', 100, 4).bitmap.pixels.empty());
}

TEST(SdlCodecsTest, AnOutlinedDotIsALargerFilledDisc) {
    const auto font = OpenQuicksand();
    const Font::Glyph dot = font->Rasterize('.', 60, 0);
    const Font::Glyph grown = font->Rasterize('.', 60, 12);
    const glm::ivec2 size = grown.bitmap.size;
    // An outline of 12 adds 12 pixels on both sides, 24 in width and height, and moves the upper
    // left corner 12 left and 12 up.
    EXPECT_EQ(size, dot.bitmap.size + 24);
    EXPECT_EQ(grown.offset, dot.offset + glm::ivec2(-12, 12));
    // Along the middle row there must be no gap between dot and outline. The two pixels at either
    // end are skipped for their soft edge.
    for (int x = 2; x < size.x - 2; ++x)
        EXPECT_EQ(grown.bitmap.pixels[size.y / 2 * size.x + x], Pixel(255)) << x;
    // Near the corner it is empty, so the shape is round and not a square.
    EXPECT_EQ(grown.bitmap.pixels[2 * size.x + 2], Pixel(0));
}

}  // namespace
}  // namespace Quillmere
