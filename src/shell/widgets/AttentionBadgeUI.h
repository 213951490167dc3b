#pragma once

#include <boost/describe.hpp>

#include "engine/ui/Image.h"

namespace Quillmere {

enum class AttentionLevel { None, Low, High };
BOOST_DESCRIBE_ENUM(AttentionLevel, None, Low, High)

// The badge that calls the player to a button, a cell or a portrait. It pops in when its level changes.
class AttentionBadgeUI final : public Component {
public:
    AttentionLevel CurrentAttentionLevel() const { return _currentAttentionLevel; }
    void SetAttentionBadgeLevel(AttentionLevel attentionLevel);
    // Keeps the level.
    void SetTemporaryHidden(bool hide) { _attentionBadgeImage->GetNode().SetActive(!hide); }

private:
    void ReadFields(Fields& fields) override;
    // Its owner may have been created first, and have set a level already. A scene may also place a badge
    // with its level.
    void OnCreate() override { SetAttentionBadgeLevel(std::exchange(_currentAttentionLevel, {})); }

    Handle<Image> _attentionBadgeImage;
    const Sprite* _highAttentionSprite = nullptr;
    const Sprite* _lowAttentionSprite = nullptr;
    AttentionLevel _currentAttentionLevel = AttentionLevel::None;
};

}  // namespace Quillmere
