#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/platform/Codecs.h"

namespace Quillmere {

// A text's characters, measured and ready to be broken into lines. Lengths are fractions of the font size.
class Paragraph {
public:
    // The font has no heavier weight, so a bold letter is struck twice, this far apart.
    static constexpr float BOLD_SPREAD = 0.075f;

    struct Character {
        char32_t code;
        bool isBold;
        float left;  // as if all were on one line
        float right;
    };
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    // Reads UTF-8, in which invalid bytes become U+FFFD. Markup is <b> and </b>; other tags are ordinary
    // text.
    Paragraph(std::string_view text, const Font& font, bool hasMarkup = true);

    std::span<const Character> Characters() const { return _characters; }
    std::string PlainText() const;
    // Breaks at blanks and after hyphens, and within a word that is too long for a line.
    std::vector<Line> Wrap(float width) const;

private:
    void Append(char32_t code, bool isBold, const Font& font);
    std::size_t LineEnd(std::size_t begin, float width) const;

    std::vector<Character> _characters;
};

}  // namespace Quillmere
