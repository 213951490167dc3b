#pragma once

#include <climits>

#include "engine/render/DrawList.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Paragraph.h"

namespace Quillmere {

// Words in its node's rectangle, on the screen or in the world. Fingers pass through it.
class Text final : public LayoutElement {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // Without markup.
    std::string PlainText() const { return GetParagraph().PlainText(); }

    float Outline() const { return _outline; }
    void SetOutline(float width) { _outline = width; }
    Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color color) { _outlineColor = color; }

    // For typing a text in: the characters appear where they will stay. Markup does not count.
    int CharacterCount() const { return static_cast<int>(GetParagraph().Characters().size()); }
    int VisibleCharacters() const { return std::min(_visibleCharacters.value_or(INT_MAX), CharacterCount()); }
    // None shows them all, as setting another text does.
    void SetVisibleCharacters(std::optional<int> count) { _visibleCharacters = count; }

    // The size that its letters are set at in its node's units, once shrunk to fit its rectangle.
    float ShownFontSize() const;

    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Draw(DrawList& list) override;

private:
    using Lines = std::vector<Paragraph::Line>;

    // The letters as they stand in one rectangle, top line first.
    struct Setting {
        Rect rect;
        float fontSize;
        std::vector<DrawList::Letter> letters;
        std::vector<int> characterIndices;  // one for each letter
    };

    void ReadFields(Fields& fields) override;

    const Font& GetFont() const;
    const Paragraph& GetParagraph() const;
    Lines Wrap(float width, float fontSize) const;
    float LineHeight() const { return GetFont().Ascent() + GetFont().Descent(); }
    glm::vec2 Extent(const Lines& lines, float fontSize) const;
    float FittingFontSize(glm::vec2 room) const;
    Setting Typeset(const Rect& rect) const;

    std::string _text;
    bool _hasMarkup = true;
    float _fontSize = 32;
    std::optional<float> _minFontSize;
    float _lineSpacing = 1;
    bool _wraps = true;
    Alignment _align = Alignment::Start;
    Alignment _verticalAlign = Alignment::Center;
    float _outline = 0;
    Color _outlineColor;
    std::optional<int> _visibleCharacters;

    mutable const Font* _font = nullptr;
    mutable std::optional<Paragraph> _paragraph;
    std::optional<Setting> _setting;
};

}  // namespace Quillmere
