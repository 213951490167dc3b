/*
 * Pairs a bee with a pressable icon and a selected state. The factory makes the badge from its
 * template and hands it the bee, which has to happen before Start loads the picture.
 */
#pragma once

#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

class Bee;

// A gardener to pick in the status panel. It can only be pressed while its bee is free.
class BeeIconBadge final : public Component {
public:
    class Factory : public TemplateFactory<BeeIconBadge> {
    public:
        using TemplateFactory::TemplateFactory;

        BeeIconBadge& Create(const Bee& bee) const {
            // Relies on Init having filled the loader by the time Make returns, since the pointer
            // is dereferenced on the next line.
            BeeIconBadge& badge = Make();
            return badge.SetupBeeIconBadgeFromData(bee, *badge._assetLoader);
        }
    };

    void Init(AssetLoader& assetLoader) { _assetLoader = &assetLoader; }

    Event<BeeIconBadge*> OnBeeSelected;

    const Bee& GetBee() const { return *_bee; }
    bool IsSelected() const { return _isSelected; }
    Button& BadgeButton() const { return *_button; }

    BeeIconBadge& SetupBeeIconBadgeFromData(const Bee& bee, AssetLoader& assetLoader);
    // Raises nothing.
    void SetBeeSelected(bool selected) { _isSelected = selected; }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void Update(float) override;
    void OnButtonClick();

    const Sprite* _selectedSprite = nullptr;
    const Sprite* _deselectedSprite = nullptr;
    AssetLoader* _assetLoader = nullptr;
    // Borrowed, so the bee has to outlive the badge: Update reads it each frame.
    const Bee* _bee = nullptr;
    // Changed by a click or by the owner through SetBeeSelected.
    bool _isSelected = false;
    Handle<Image> _beeImage;
    Handle<Image> _beeBackgroundImage;
    Handle<Button> _button;
};

}  // namespace Quillmere
