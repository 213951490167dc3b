/*
 * Turns a string into placed letters and draws those in view. GetParagraph parses the text once,
 * Wrap breaks it into lines, FittingFontSize shrinks it until it fits, and Typeset stores the
 * outcome in a Setting. Draw reuses that Setting until the node's rectangle changes or SetText
 * drops it.
 */
#include "engine/ui/Text.h"

#include "engine/Engine.h"
#include "engine/render/Typeface.h"
#include "engine/scene/Fields.h"

namespace Quillmere {
namespace {

constexpr std::string_view TYPEFACE = "Quicksand-Bold";
constexpr float ENDLESS = std::numeric_limits<float>::infinity();

}  // namespace

void Text::SetText(std::string text) {
    if (text == _text) return;
    Change(_text, std::move(text));
    _visibleCharacters.reset();
    // The paragraph and the setting both derive from the text; keeping either would go on showing
    // the old words.
    _paragraph.reset();
    _setting.reset();
}

float Text::ShownFontSize() const {
    // Without a setting, before the first Draw or after SetText, the size is worked out afresh
    // from the current rectangle.
    return _setting ? _setting->fontSize : FittingFontSize(GetNode().LocalRect().Size());
}

float Text::ContentWidth() {
    return Extent(Wrap(ENDLESS, _fontSize), _fontSize).x;
}

float Text::ContentHeight(float width) {
    return Extent(Wrap(width, _fontSize), _fontSize).y;
}

void Text::Draw(DrawList& list) {
    const Node& node = GetNode();
    if (!_setting || _setting->rect != node.LocalRect()) _setting = Typeset(node.LocalRect());
    const auto& [rect, fontSize, letters, characterIndices] = *_setting;

    // The indices never fall, and a bold character has two letters. With indices 0, 1, 1, 2 and
    // two visible characters, the search stops at 3, so both strikes of the bold one are drawn.
    const auto typed =
        std::ranges::lower_bound(characterIndices, VisibleCharacters()) - characterIndices.begin();
    const Rect view = list.VisibleRect(node.ToWorld());
    const auto firstBelow = [&](float y) {
        return std::partition_point(letters.begin(), letters.begin() + typed,
                                    [y](const DrawList::Letter& letter) { return letter.position.y > y; });
    };
    // Letters run from the top line down, so two binary searches bound the visible ones. The
    // margin of two font sizes keeps lines whose baseline is out of view while their letters may
    // still reach in.
    const std::span shown(firstBelow(view.max.y + 2 * fontSize), firstBelow(view.min.y - 2 * fontSize));

    const Color tint = Tint();
    if (_outline > 0) {
        // The outline fades faster than the letters, or it would show through them.
        const Color color = _outlineColor.WithAlpha(_outlineColor.a * tint.a * tint.a);
        // The outline shrinks with the letters: a width of 2 at size 32 becomes 1 when the text is
        // fitted at 16.
        list.AddLetters(shown, {GetFont(), fontSize, _outline * fontSize / _fontSize, color}, node.ToWorld());
    }
    list.AddLetters(shown, {GetFont(), fontSize, 0, tint}, node.ToWorld());
}

void Text::ReadFields(Fields& fields) {
    Drawable::ReadFields(fields);
    fields.Read("text", _text);
    fields.Read("markup", _hasMarkup);
    fields.Read("fontSize", _fontSize);
    fields.Read("minFontSize", _minFontSize);
    fields.Read("lineSpacing", _lineSpacing);
    fields.Read("wrap", _wraps);
    fields.Read("align", _align);
    fields.Read("verticalAlign", _verticalAlign);
    fields.Read("outline", _outline);
    fields.Read("outlineColor", _outlineColor);
    if (std::min({_fontSize, _minFontSize.value_or(1), _lineSpacing}) <= 0) {
        fields.Fail("font sizes and line spacing must be above 0");
    }
}

const Font& Text::GetFont() const {
    if (!_font) _font = GetEngine().Assets().Get<Typeface>(Typeface::AddressOf(TYPEFACE)).font.get();
    return *_font;
}

const Paragraph& Text::GetParagraph() const {
    if (!_paragraph) _paragraph.emplace(_text, GetFont(), _hasMarkup);
    return *_paragraph;
}

Text::Lines Text::Wrap(float width, float fontSize) const {
    // The paragraph measures in units of the font size, so a width of 320 at size 32 is passed as
    // 10.
    return GetParagraph().Wrap(_wraps ? width / fontSize : ENDLESS);
}

glm::vec2 Text::Extent(const Lines& lines, float fontSize) const {
    if (lines.empty()) return {};
    const float width = std::ranges::max(lines, {}, &Paragraph::Line::width).width;
    // The first line takes its full height and each further one the spacing: three lines at
    // spacing 1.5 are 1 + 1.5 * 2 = 4 line heights tall.
    return fontSize *
           glm::vec2(width, LineHeight() * (1 + _lineSpacing * static_cast<float>(lines.size() - 1)));
}

float Text::FittingFontSize(glm::vec2 room) const {
    constexpr float STEP = 0.96f;
    constexpr float SLACK = 1.001f;
    const float smallest = std::min(_minFontSize.value_or(_fontSize), _fontSize);
    // Each step takes off 4%, so 32 is followed by 30.72. Without a minimum size the loop never
    // runs and the full size stands. The smallest size is returned even when the text does not fit
    // at it.
    for (float size = _fontSize; size > smallest; size *= STEP) {
        if (glm::all(glm::lessThanEqual(Extent(Wrap(room.x, size), size), room * SLACK))) return size;
    }
    return smallest;
}

Text::Setting Text::Typeset(const Rect& rect) const {
    const glm::vec2 room = rect.Size();
    const float size = FittingFontSize(room);
    const Lines lines = Wrap(room.x, size);
    const auto characters = GetParagraph().Characters();

    Setting setting{rect, size};
    // Y points up, so the first baseline lies one ascent below the top of the text block.
    float baseline =
        rect.max.y - Lead(_verticalAlign, room.y - Extent(lines, size).y) - GetFont().Ascent() * size;
    for (const Paragraph::Line& line : lines) {
        const float start = rect.min.x + Lead(_align, room.x - line.width * size);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const auto strike = [&](float shift) {
                const float x = start + (characters[i].left - characters[line.begin].left + shift) * size;
                setting.letters.push_back({characters[i].code, {x, baseline}});
                setting.characterIndices.push_back(static_cast<int>(i));
            };
            strike(0);
            if (characters[i].isBold) strike(Paragraph::BOLD_SPREAD);
        }
        baseline -= LineHeight() * _lineSpacing * size;
    }
    return setting;
}

}  // namespace Quillmere
