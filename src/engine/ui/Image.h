#pragma once

#include <boost/describe.hpp>

#include "engine/render/Sprite.h"
#include "engine/ui/LayoutElement.h"

namespace Quillmere {

// A picture in its node's rectangle, nine-sliced if it has a border. Given a colour and no sprite, it is a
// plain rectangle; given neither, or an empty sprite name, it shows nothing until it gets one.
class Image : public LayoutElement {
public:
    enum class Fit { Contain, Cover, Stretch };
    BOOST_DESCRIBE_NESTED_ENUM(Fit, Contain, Cover, Stretch)
    enum class Side { Left, Right, Bottom, Top };
    BOOST_DESCRIBE_NESTED_ENUM(Side, Left, Right, Bottom, Top)

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite);
    // Drops the picture and fills the rectangle with the colour alone.
    void SetPlain();
    bool IsPlain() const { return _isPlain; }
    // How much is drawn, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }
    void SetRimScale(float scale) { _rimScale = scale; }
    // Unless told, an image stops fingers if it shows anything.
    void SetBlocks(bool blocks) { _blocks = blocks; }

    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Draw(DrawList& list) override;
    bool IsHit(glm::vec2 point) const override;

protected:
    void ReadFields(Fields& fields) override;
    // An empty name stands for no sprite.
    static bool ReadSprite(Fields& fields, std::string_view name, const Sprite*& sprite);

    virtual const Sprite* ShownSprite() const { return _sprite; }

private:
    Rect FilledPart() const;
    void DrawUnsliced(DrawList& list, const Sprite& sprite) const;

    const Sprite* _sprite = nullptr;
    bool _isPlain = false;
    Fit _fit = Fit::Contain;
    Side _fillFrom = Side::Left;
    float _fillAmount = 1;
    float _rimScale = 1;
    std::optional<bool> _blocks;
};

}  // namespace Quillmere
