/*
 * Measures a text once, so that it can be broken for different widths without asking the font
 * again. The constructor repairs and decodes the text, and Append gives each character its place
 * on an endless line that restarts after a newline. Wrap then calls LineEnd again and again, each
 * line beginning where the one before ended.
 */
#include "engine/ui/Paragraph.h"

#include <utf8.h>

namespace Quillmere {

Paragraph::Paragraph(std::string_view text, const Font& font, bool hasMarkup) {
    // The blank keeps a sequence that is cut short by the end from being an error.
    const std::string padded = std::string(text) + ' ';
    std::string valid;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    valid.pop_back();

    bool isBold = false;
    for (auto next = valid.cbegin(); next != valid.cend();) {
        const std::string_view rest(next, valid.cend());
        if (hasMarkup && (rest.starts_with("<b>") || rest.starts_with("</b>"))) {
            // Tags set a flag and do not nest: one closing tag ends any number of opening ones.
            isBold = rest[1] == 'b';
            // Decoding unchecked relies on the repair above. Control characters below the blank
            // are dropped, except tab and newline, so a carriage return leaves no trace.
            next += isBold ? 3 : 4;
        } else if (const char32_t code = utf8::unchecked::next(next); code == '\t') {
            Append(' ', isBold, font);
        } else if (code >= ' ' || code == '\n') {
            Append(code, isBold, font);
        }
    }
}

std::string Paragraph::PlainText() const {
    std::string text;
    for (const Character& character : _characters) utf8::append(character.code, std::back_inserter(text));
    return text;
}

std::vector<Paragraph::Line> Paragraph::Wrap(float width) const {
    std::vector<Line> lines;
    const std::size_t count = _characters.size();
    for (std::size_t begin = 0; begin < count;) {
        // LineEnd returns at least begin + 1, which is what lets this loop finish.
        const std::size_t next = LineEnd(begin, width);
        std::size_t end = next;
        while (end > begin && _characters[end - 1].code <= ' ') --end;
        lines.push_back({begin, end, end > begin ? _characters[end - 1].right - _characters[begin].left : 0});
        begin = next;
    }
    return lines;
}

void Paragraph::Append(char32_t code, bool isBold, const Font& font) {
    float left = 0;
    if (!_characters.empty() && _characters.back().code != '\n') {
        const Character& last = _characters.back();
        // Kerning lies before the new character, so a line that begins with it leaves the kerning
        // out.
        left = last.right + (last.code > ' ' && code > ' ' ? font.Kerning(last.code, code) : 0);
    }
    const float advance = code == '\n' ? 0 : font.Advance(code) + (isBold ? BOLD_SPREAD : 0);
    _characters.push_back({code, isBold, left, left + advance});
}

// Where the next line begins. Blanks hang over the edge.
std::size_t Paragraph::LineEnd(std::size_t begin, float width) const {
    constexpr float ROUNDING = 0.01f;
    const float edge = _characters[begin].left + width + ROUNDING;
    std::optional<std::size_t> lastBreak;
    for (std::size_t i = begin; i < _characters.size(); ++i) {
        const Character& character = _characters[i];
        if (character.code == '\n') return i + 1;
        if (character.code != ' ' && character.right > edge && i > begin) return lastBreak.value_or(i);
        // A hyphen that follows a blank or begins the line is no break, so a minus sign stays with
        // its number.
        const bool isHyphen = character.code == '-' && i > begin && _characters[i - 1].code != ' ';
        if (character.code == ' ' || isHyphen) lastBreak = i + 1;
    }
    return _characters.size();
}

}  // namespace Quillmere
