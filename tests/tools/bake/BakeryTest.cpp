/*
 * Bakes a small tree of SVG files in a temporary folder and checks what lands in the output. The
 * constructor writes a font and two drawings; a test adds its own files, calls Bake() and reads
 * the results back from disk. One Bakery can bake repeatedly, so several tests compare a first
 * bake with a later one. The names Bake() returns are the pictures rendered in that run, not the
 * files written.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "bake/Bakery.h"
#include "engine/base/Error.h"
#include "engine/platform/desktop/SdlCodecs.h"

namespace Quillmere::Bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// `_root` must stay declared before `_bakery`, whose paths are built from it.
class BakeryTest : public testing::Test {
protected:
    BakeryTest() {
        WriteFile(_root / "Font.ttf", "font");
        // sheet.svg uses `#dot` without defining it: the id comes from here, so a picture can
        // depend on another file. shared.svg yields no picture of its own.
        WriteSvg("shared", "<circle id='dot' r='4' fill='#ff0000'/>");
        WriteSvg("UI/sheet", "<symbol id='a' viewBox='-5 -15 20 20'><use href='#dot'/></symbol><g id='b'/>");
    }
    ~BakeryTest() override { remove_all(_root); }

    void WriteSvg(const std::string& name, std::string_view body) {
        WriteFile(_root / "in/Sprites" / (name + ".svg"),
                  fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 8 6'>\n{}</svg>", body));
    }
    void WriteCatalogue(std::string_view entries) {
        WriteFile(_root / "in/Sprites/UI/catalogue.xml",
                  fmt::format("<Catalogue density='2' pixelsPerUnit='100'>\n{}</Catalogue>", entries));
    }
    std::vector<std::string> Bake() { return _bakery.Run(); }

    // mkdtemp fills in the X's inside the temporary string and returns a pointer into it; Path
    // copies the text before that string dies.
    Path _root = mkdtemp((testing::TempDir() + "bake XXXXXX").data());
    Bakery _bakery{{_root / "in", _root / "Font.ttf", _root / "out", _root / "cache"}};
};

TEST_F(BakeryTest, DescribesListedAndUnlistedPictures) {
    // The pivot is a fraction of the viewBox with y counted from the bottom: in '-5 -15 20 20' the
    // origin lies 5 / 20 = 0.25 from the left and 15 / 20 from the top, hence 0.25 from the
    // bottom.
    WriteCatalogue("<Picture name='A' source='sheet.svg#a' size='40 30' pivot='origin' border='1 2 3 4'/>");
    WriteSvg("UI/More/Not listed", "");
    Bake();

    EXPECT_EQ(
        ReadFile(_root / "out/Sprites/index.json"),
        R"({"Items":[{"Name":"UI/A","Size":{"x":40,"y":30},"Pivot":{"x":0.25,"y":0.25},)"
        R"("Border":{"left":1,"top":2,"right":3,"bottom":4},"PixelsPerUnit":100,"Density":2,"Copies":4,)"
        R"("Extension":"pixels"},)"
        R"({"Name":"UI/More/Not listed","Size":{"x":8,"y":6},"Pivot":{"x":0.5,"y":0.5},)"
        R"("Border":{"left":0,"top":0,"right":0,"bottom":0},"PixelsPerUnit":100,"Density":2,"Copies":1,)"
        R"("Extension":"pixels"}]})");
    // Each smaller copy is as a halving would leave it, down to one that still has eight pixels a side.
    const auto pngSize = [&](const char* name) {
        // A PNG starts with an 8-byte signature and the header chunk's length and type of 4 bytes
        // each, so width and height are the 8 bytes from offset 16, highest byte first.
        return ReadFile(_root / "out/Sprites/UI" / name).value().substr(16, 8);
    };
    EXPECT_THAT(pngSize("A.png"), ElementsAre(0, 0, 0, 80, 0, 0, 0, 60));
    EXPECT_THAT(pngSize("A@2.png"), ElementsAre(0, 0, 0, 40, 0, 0, 0, 30));
    // Halves round up: 80x60, 40x30, 20x15, then 10x8. The next would be 5x4, so there are 4
    // copies.
    EXPECT_THAT(pngSize("A@8.png"), ElementsAre(0, 0, 0, 10, 0, 0, 0, 8));
    // At density 2 the 8 by 6 drawing has 16x12 pixels; half of that is only 6 high.
    EXPECT_FALSE(exists(_root / "out/Sprites/UI/More/Not listed@2.png"));
}

// The game reads the packed copy, which must hold just what the PNG beside it does.
TEST_F(BakeryTest, PacksEachCopyAsItsPngReads) {
    WriteCatalogue("<Picture name='A' source='sheet.svg#a'/>");
    Bake();
    const SdlCodecs codecs;
    for (const char* copy : {"A", "A@2"}) {
        const Path png = _root / "out/Sprites/UI" / (copy + std::string(".png"));
        const Bitmap fromPng = codecs.DecodePng(ReadFile(png).value());
        const Bitmap packed = codecs.DecodePicture(ReadFile(Path(png).replace_extension(".pixels")).value());
        EXPECT_EQ(packed.size, fromPng.size) << copy;
        EXPECT_EQ(packed.pixels, fromPng.pixels) << copy;
    }

    // One that a bake cut short, or that an older bake never made, is packed again from its PNG.
    remove(_root / "out/Sprites/UI/A@2.pixels");
    EXPECT_THAT(Bake(), IsEmpty());
    EXPECT_TRUE(exists(_root / "out/Sprites/UI/A@2.pixels"));
}

TEST_F(BakeryTest, RendersOnlyWhatAChangeTouches) {
    WriteCatalogue(
        "<Picture name='Red' source='sheet.svg#a'/><Picture name='Blank' source='sheet.svg#b'/>"
        "<Picture name='Blue' source='sheet.svg#a' recolour='#ff0000=#0000ff'/>");
    EXPECT_THAT(Bake(), ElementsAre("UI/Blank", "UI/Blue", "UI/Red"));
    EXPECT_NE(ReadFile(_root / "out/Sprites/UI/Red.png"), ReadFile(_root / "out/Sprites/UI/Blue.png"));
    EXPECT_THAT(Bake(), IsEmpty());

    // Red and Blue reach the circle through `#dot`, so both go stale. Blank's group refers to
    // nothing and keeps its render.
    WriteSvg("shared", "<circle id='dot' r='5' fill='#ff0000'/>");
    EXPECT_THAT(Bake(), ElementsAre("UI/Blue", "UI/Red"));
}

TEST_F(BakeryTest, RemovesWhatHasLostItsSourceButNoSound) {
    for (const char* file : {"in/Data/a.json", "in/Audio/b.json", "out/Audio/c.ogg"})
        WriteFile(_root / file, "1");
    Bake();
    EXPECT_EQ(ReadFile(_root / "out/Data/a.json"), "1");
    EXPECT_EQ(ReadFile(_root / "out/Audio/b.json"), "1");

    // b.json loses its source here and its copy goes too; c.ogg was put straight into the output
    // and stays.
    for (const char* folder : {"Data", "Audio", "Sprites/UI"}) remove_all(_root / "in" / folder);
    Bake();
    EXPECT_THAT(FilesBelow(_root / "out"),
                ElementsAre(_root / "out/Audio/c.ogg", _root / "out/Fonts/Font.ttf",
                            _root / "out/Sprites/index.json"));
}

TEST_F(BakeryTest, RendersAContactSheetForEachTopFolder) {
    // Logo sits in no subfolder and lands on Sprites.png, while Tall, two folders deep, shares
    // Items.png. UI.png comes from the fixture's sheet.svg.
    for (const char* name : {"Logo", "Items/Jam & Bread", "Items/Jars/Tall"}) WriteSvg(name, "");
    Bake();
    _bakery.RenderContactSheets(_root / "sheets");
    EXPECT_THAT(
        FilesBelow(_root / "sheets"),
        ElementsAre(_root / "sheets/Items.png", _root / "sheets/Sprites.png", _root / "sheets/UI.png"));
}

TEST_F(BakeryTest, ErrorsNameFileAndLine) {
    const struct {
        const char* entries;
        const char* svg;
        const char* message;
    } cases[] = {
        {"<Picture name=A/>", "", "catalogue.xml:2: "},
        {"<Picture name='A' pivto='0 0'/>", "", "catalogue.xml:2: unknown attribute \"pivto\""},
        {"<Picture name='A' size='1 x'/>", "", "catalogue.xml:2: \"size\" must be 2"},
        {"<Picture name='A' border='5 0 5 0'/>", "", "catalogue.xml:2: the borders overlap"},
        {"<Picture name='B'/>", "", "catalogue.xml:2: missing source \"B.svg\""},
        {"<Picture name='B' source='A.svg#c'/>", "", "catalogue.xml:2: missing source \"A.svg#c\""},
        {"<Picture name='A'/>\n<Picture name='A'/>", "", "catalogue.xml:3: duplicate name \"UI/A\""},
        {"<Picture name='A' recolour='#123=#456'/>", "", "catalogue.xml:2: no #123"},
        {"<Picture name='A' source='sheet.svg#a'/>", "", "A.svg:1: duplicate name"},
        {"<Picture name='A@2' source='A.svg'/>", "", "catalogue.xml:2: \"@\" marks"},
        {"", "<filter>\n<feDropShadow/></filter>", "A.svg:3: rsvg-convert drops"},
        {"", "<path fill='url(#hony)'/>", "A.svg:2: nothing has the id \"hony\""},
    };
    // Both files are overwritten for each case. UI/A.svg is there in all of them, so an entry
    // named A needs no source, and one that draws A from elsewhere clashes with it.
    for (const auto& [entries, svg, message] : cases) {
        WriteCatalogue(entries);
        WriteSvg("UI/A", svg);
        EXPECT_THAT([&] { Bake(); }, ThrowsMessage<FileError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Quillmere::Bake
