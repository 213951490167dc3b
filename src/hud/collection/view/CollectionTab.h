#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/widgets/AttentionBadgeUI.h"

namespace Quillmere {

// One of the collection book's tabs: a tap selects it, and its badge stays out of sight while it is selected.
class CollectionTab : public Component {
public:
    Event<CollectionTab*> OnTabSelected;

    AttentionBadgeUI& AttentionBadge() const { return *_attentionBadgeUI; }
    bool IsSelected() const { return _tabIsSelected; }

    void SetTabSelected(bool selected);
    virtual void HandleTap();

private:
    void ReadFields(Fields& fields) override;
    void Start() override;

    Handle<Image> _tabBackground;
    Handle<Button> _button;
    const Sprite* _activeColour = nullptr;
    const Sprite* _inactiveColour = nullptr;
    Handle<Node> _shadow;
    Handle<AttentionBadgeUI> _attentionBadgeUI;
    bool _tabIsSelected = false;
};

class BeeCollectionTab final : public CollectionTab {};
class FlowerCollectionTab final : public CollectionTab {};

}  // namespace Quillmere
