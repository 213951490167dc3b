/*
 * Declares the menu rows that show an expedition, one kind for those waiting and one for those
 * running, over a shared base. The panel makes a row through its Factory from a shared expedition,
 * the section to stand in and the panel itself. A row does not turn from one kind into the other:
 * when an expedition starts, the panel destroys the old rows and makes new ones.
 */
#pragma once

#include <memory>

#include "shell/assets/AssetLoader.h"
#include "shell/widgets/AttentionBadgeUI.h"
#include "shell/widgets/ItemPortraitDisplay.h"
#include "world/status/view/OWStatusElementBase.h"

namespace Quillmere {

// Forward declarations are enough here, since the rows hold these types by pointer, reference or
// shared_ptr, none of which needs the full type.
class Expedition;
class ExpeditionManager;
class Inventory;
class Timer;

// What the two expedition rows share: the name, and the pin's picture as the map draws it.
class OWStatusElementExpedition : public OWStatusElementBase {
public:
    void Init(ExpeditionManager& expeditionManager, AssetLoader& assetLoader) {
        _expeditionManager = &expeditionManager;
        _assetLoader = &assetLoader;
    }

    // The row shares ownership, so the expedition stays valid for as long as the row holds it.
    // Until this is called the pointer is null.
    void SetExpedition(std::shared_ptr<Expedition> expedition) { _expedition = std::move(expedition); }
    void HandleButtonClicked() override;

protected:
    void ReadFields(Fields& fields) override;
    void SetUpExpeditionImage();
    void UpdateStatus();

    ExpeditionManager* _expeditionManager = nullptr;
    AssetLoader* _assetLoader = nullptr;
    std::shared_ptr<Expedition> _expedition;

    Handle<Text> _expeditionName;
    Handle<Button> _button;

private:
    Handle<Image> _markerInteriorImage;
    Handle<Image> _markerRewardImage;
    Handle<Image> _markerStoryIconImage;
    Handle<Image> _markerDiscoveryIconImage;
    Handle<Image> _defaultImage;
    const Sprite* _markerSprite = nullptr;
    const Sprite* _markerCantStartSprite = nullptr;
};

// An expedition that is not out: its rewards, and whether it can go now.
class OWStatusElementExpeditionAvailable final : public OWStatusElementExpedition {
public:
    static constexpr glm::vec2 REWARD_SCALE{0.6f, 0.6f};

    class Factory : public TemplateFactory<OWStatusElementExpeditionAvailable> {
    public:
        using TemplateFactory::TemplateFactory;

        // Serves both waiting sections of the panel, so the section passed in decides whether the
        // row stands under Available or Other.
        OWStatusElementExpeditionAvailable& Create(std::shared_ptr<Expedition> expedition,
                                                   const SectionContainers& section,
                                                   OWStatusPanel& statusPanel) const;
    };

    // This hides the base's Init, which takes other arguments and does not run from here. Both are
    // needed, or the expedition manager and asset loader stay null.
    void Init(ItemPortraitDisplay::Factory& itemPortraitFactory, Inventory& inventory) {
        _itemPortraitFactory = &itemPortraitFactory;
        _inventory = &inventory;
    }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;

    ItemPortraitDisplay::Factory* _itemPortraitFactory = nullptr;
    Inventory* _inventory = nullptr;
    Handle<Node> _rewardContainer;
    Handle<AttentionBadgeUI> _attentionBadge;
};

// An expedition that is out, with its countdown. When it ends the menu is filled again.
class OWStatusElementExpeditionInProgress final : public OWStatusElementExpedition {
public:
    class Factory : public TemplateFactory<OWStatusElementExpeditionInProgress> {
    public:
        using TemplateFactory::TemplateFactory;

        OWStatusElementExpeditionInProgress& Create(std::shared_ptr<Expedition> expedition,
                                                    const SectionContainers& section,
                                                    OWStatusPanel& statusPanel) const;
    };

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void Update(float seconds) override;
    void TimerComplete();

    Handle<Text> _timeContainer;
    std::shared_ptr<Quillmere::Timer> _timer;
    // Declared after the timer and so destroyed before it, while the row still holds its share of
    // the timer.
    Subscription _timerElapsed;
};

}  // namespace Quillmere
