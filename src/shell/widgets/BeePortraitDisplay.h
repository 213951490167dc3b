/*
 * Declares the portraits that stand for a bee in lists, and small icons tinted by availability.
 * Each portrait factory makes a node from a template and passes bee and loader in before Start
 * needs them. Taps flip a flag in the portrait and then raise an event carrying the portrait
 * itself, so that the owner can read the new state and decide what follows.
 */
#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/assets/AssetLoader.h"
#include "shell/widgets/AttentionBadgeUI.h"

namespace Quillmere {

class Bee;

// A bee's picture, name and power in the bee info panel's roster. A tap flips its selection.
class BeePortraitDisplay final : public Component, public IPressListener {
public:
    // Create has to supply the bee right after Make, because Start fills name, power and picture
    // only once.
    class Factory : public TemplateFactory<BeePortraitDisplay> {
    public:
        using TemplateFactory::TemplateFactory;

        BeePortraitDisplay& Create(const Bee& bee, AssetLoader& assetLoader) const {
            return Make().SetupBeePortraitFromData(bee, assetLoader);
        }
        // Builds on the plain Create and then replaces the scale of the root node, so the whole
        // portrait is resized, badge and texts included.
        BeePortraitDisplay& Create(const Bee& bee, AssetLoader& assetLoader, glm::vec2 beeScale) const {
            BeePortraitDisplay& portrait = Create(bee, assetLoader);
            portrait.GetNode().SetScale(beeScale);
            return portrait;
        }
    };

    Event<BeePortraitDisplay*> OnBeeTapped;

    const Bee* GetBee() const { return _bee; }
    bool IsSelected() const { return _isSelected; }

    // Keeps pointers only: bee and loader both have to outlive their use here. Nothing is drawn
    // until Start.
    BeePortraitDisplay& SetupBeePortraitFromData(const Bee& bee, AssetLoader& assetLoader) {
        _bee = &bee;
        _assetLoader = &assetLoader;
        return *this;
    }
    // Focus is only a red border. It is independent of _isSelected, which taps flip, so an owner
    // that wants the two to agree has to set the focus itself.
    void SetDisplayAsFocus(bool isFocus) {
        _beeBorder->SetColor(isFocus ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1});
    }
    void SetAttentionBadgeStatus(bool needsAttention) {
        _attentionBadge->SetAttentionBadgeLevel(needsAttention ? AttentionLevel::High : AttentionLevel::None);
    }
    void ActivateExtraInfoPanel(bool activate) { _extraInfoPanel->SetActive(activate); }

    // Flips first and raises after, so a listener that calls IsSelected sees the result of this
    // tap.
    void OnPointerClick(Pointer&) override {
        _isSelected = !_isSelected;
        OnBeeTapped.Raise(this);
    }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;

    AssetLoader* _assetLoader = nullptr;
    Handle<Image> _beeLargeImage;
    Handle<Image> _beeJobImage;
    Handle<Image> _beeBorder;
    Handle<AttentionBadgeUI> _attentionBadge;
    Handle<Node> _extraInfoPanel;
    Handle<Text> _beeName;
    Handle<Text> _beePowerText;
    // Null until SetupBeePortraitFromData; Start then leaves the portrait alone, and GetBee
    // returns null.
    const Bee* _bee = nullptr;
    bool _isSelected = false;
};

// A bee's free or busy picture and power in the expedition panels, where a tap assigns or unassigns her.
class BeeExpeditionPortraitDisplay final : public Component {
public:
    class Factory : public TemplateFactory<BeeExpeditionPortraitDisplay> {
    public:
        using TemplateFactory::TemplateFactory;

        BeeExpeditionPortraitDisplay& Create(const Bee& bee, AssetLoader& assetLoader) const {
            return Make().SetupBeePortraitFromData(bee, assetLoader);
        }
        BeeExpeditionPortraitDisplay& Create(const Bee& bee, AssetLoader& assetLoader,
                                             glm::vec2 beeScale) const {
            BeeExpeditionPortraitDisplay& portrait = Create(bee, assetLoader);
            portrait.GetNode().SetScale(beeScale);
            return portrait;
        }
    };

    Event<BeeExpeditionPortraitDisplay*> OnBeeTapped;

    const Bee* GetBee() const { return _bee; }
    // Swaps the pointer only. The picture stays until UpdatePortraitImage is called, and the power
    // text is written in Start alone.
    void SetBee(const Bee& bee) { _bee = &bee; }
    bool IsAssigned() const { return _isAssigned; }
    // Sets the state without raising OnBeeTapped, so an owner can call it from its own tap handler
    // without being called back.
    void SetIsAssigned(bool assigned) {
        _isAssigned = assigned;
        UpdateOpacity();
    }
    bool IsInteractable() const { return _beeButton->IsInteractable(); }
    // Leaves the opacity as it is; SetIsInteractable can refresh it in the same call.
    void SetInteractable(bool interactable) { _beeButton->SetInteractable(interactable); }
    // The button is set first because UpdateOpacity reads its state. Turning an unassigned
    // portrait off with shouldUpdateOpacity dims it to 0.5, while without it the portrait stays at
    // full alpha but ignores taps.
    void SetIsInteractable(bool isInteractable, bool shouldUpdateOpacity) {
        _beeButton->SetInteractable(isInteractable);
        if (shouldUpdateOpacity) UpdateOpacity();
    }

    BeeExpeditionPortraitDisplay& SetupBeePortraitFromData(const Bee& bee, AssetLoader& assetLoader) {
        _bee = &bee;
        _assetLoader = &assetLoader;
        return *this;
    }
    // Call this when the bee or her task state has changed; the loader must have been set.
    void UpdatePortraitImage();
    // Uses just two of the badge's levels, High and None. Repeating true does not replay the pop.
    void SetAttentionBadgeStatus(bool needsAttention) {
        _attentionBadge->SetAttentionBadgeLevel(needsAttention ? AttentionLevel::High : AttentionLevel::None);
    }
    void ActivateExtraInfoPanel(bool activate) { _extraInfoPanel->SetActive(activate); }

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void OnClick();
    void UpdateOpacity();

    AssetLoader* _assetLoader = nullptr;
    Handle<Image> _beeLargeImage;
    Handle<Image> _beeJobImage;
    Handle<Image> _beeBorder;
    Handle<AttentionBadgeUI> _attentionBadge;
    Handle<Node> _extraInfoPanel;
    Handle<Button> _beeButton;
    Handle<Text> _beePowerText;
    const Bee* _bee = nullptr;
    // Changed by taps and by SetIsAssigned; both refresh the opacity afterwards.
    bool _isAssigned = false;
};

// Tints a small icon by whether what it stands for is at hand.
class AvailabilityIcon : public Component {
public:
    void SetImageColourAccordingToAvailablitiy(bool available) {
        _image->SetColor(available ? Color{164 / 255.0f, 164 / 255.0f, 164 / 255.0f, 230 / 255.0f}
                                   : Color{1, 1, 1, 1});
    }

private:
    void ReadFields(Fields& fields) override;

    Handle<Image> _image;
};

// These three add no behaviour to their base, only a component type of their own.
class BeeIcon final : public AvailabilityIcon {};
class CostIcon final : public AvailabilityIcon {};
class RewardIcon final : public AvailabilityIcon {};

}  // namespace Quillmere
