/*
 * Checks text from line breaking up to drawn letters. Paragraphs are tested without an engine, on
 * a font of unit widths, and text components by their content, their visible character count and
 * their vertices. A drawn letter is four vertices and a space is none, which is what the expected
 * counts rest on.
 */
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITest.h"

namespace Quillmere {
namespace {

using TextTest = UITest;

// Each character is 1 wide without kerning, so a wrap width is simply a number of characters.
struct SquareFont final : Font {
    float Ascent() const override { return 1; }
    float Descent() const override { return 0; }
    float Advance(char32_t) const override { return 1; }
    float Kerning(char32_t, char32_t) const override { return 0; }
    Glyph Rasterize(char32_t, int, int) const override { return {}; }
};

TEST(ParagraphTest, BreaksLines) {
    // A bar ends each line. Spaces at a break vanish, an overlong word is cut and its rest shares
    // a line with the next word, and a minus stays with its number. A tag that is not closed
    // remains as text. Even a negative width takes one character per line, so wrapping comes to an
    // end.
    const std::tuple<std::string, float, std::string> cases[] = {
        {"aa bb cc", 5, "aa bb|cc|"},  {"aa   bb", 3, "aa|bb|"}, {"abcdefg h", 3, "abc|def|g h|"},
        {"a\r\n\nb", 9, "a||b|"},      {"ab-cd", 4, "ab-|cd|"},  {"ab -5", 4, "ab|-5|"},
        {"<b>a</b> <i>", 9, "a <i>|"}, {"ab", -1, "a|b|"},       {"", 5, ""},
    };
    for (const auto& [text, width, expected] : cases) {
        const Paragraph paragraph(text, SquareFont());
        std::string lines;
        for (const auto& line : paragraph.Wrap(width)) {
            lines += paragraph.PlainText().substr(line.begin, line.end - line.begin) + '|';
        }
        EXPECT_EQ(lines, expected);
    }
}

TEST(ParagraphTest, ReplacesInvalidBytes) {
    // The lone byte gives one replacement mark, and the two bytes of a cut-off sequence give one
    // together.
    EXPECT_EQ(Paragraph("é\xFF!\xE2\x82", SquareFont()).PlainText(), "é\uFFFD!\uFFFD");
}

TEST_F(TextTest, AWrittenTextLosesItsIndentsButKeepsItsBlankLines) {
    Show("<Text id='text'>\n    Sweet\n    \n    Briar\n  </Text>");
    EXPECT_EQ(ComponentOf<Text>("text").GetText(), "Sweet\n\nBriar");
}

TEST_F(TextTest, TypesInWithoutMovingLetters) {
    Show("<Text id='text' width='200' align='center'>Good morning, bees</Text>");
    const auto whole = Drawn();
    ComponentOf<Text>("text").SetVisibleCharacters(7);
    RunFrames(1);
    const auto typed = Drawn();
    // Seven characters are "Good mo", six letters and a space.
    ASSERT_EQ(typed.size(), 6u * 4);
    // The text is centred, so its letters would shift if only the visible part were aligned.
    EXPECT_EQ(typed.back().position, whole[typed.size() - 1].position);
}

TEST_F(TextTest, ATypingTweenShowsMoreCharactersAsItGoesAndStopsWhereItIsKilled) {
    Show("<Text id='text' width='400'>Good &lt;b>morning&lt;/b>, bees</Text>");
    auto& text = ComponentOf<Text>("text");
    text.Play(TypeIn(text, 1));
    RunSeconds(0.5);
    EXPECT_NEAR(text.VisibleCharacters(), 9, 1);
    RunSeconds(0.6);
    // The escaped tags style the text and do not count: 18 characters are left of "Good morning,
    // bees".
    EXPECT_EQ(text.VisibleCharacters(), 18);

    TweenHandle again = text.Play(TypeIn(text, 1));
    RunSeconds(0.25);
    again.Kill();
    RunSeconds(1);
    EXPECT_NEAR(text.VisibleCharacters(), 4, 1);
}

TEST_F(TextTest, ShrinksIntoItsRectangle) {
    Show("<Text id='text' size='200 60' fontSize='80' minFontSize='10'>A rather long name for a bee</Text>");
    const auto vertices = Drawn();
    EXPECT_EQ(vertices.size(), 22u * 4);
    // Allows 3 units at each side and 2 above and below for glyph edges.
    for (const Vertex& vertex : vertices)
        EXPECT_TRUE(Rect::Around({960, 540}, {206, 64}).Contains(vertex.position));
}

TEST_F(TextTest, DrawsAllOutlinesFirst) {
    Show("<Text color='white' outline='4' outlineColor='black'>ab</Text>");
    const auto vertices = Drawn();
    // Two letters, each with an outline and a face: vertices 0 to 7 are outlines, and faces begin
    // at 8. Drawn letter by letter, the outline of b could cover the face of a.
    ASSERT_EQ(vertices.size(), 16u);
    EXPECT_EQ(vertices[7].color.r, 0);
    EXPECT_EQ(vertices[8].color.r, 255);
}

}  // namespace
}  // namespace Quillmere
