/*
 * Declares the palette entry for one seed and the factory that makes it. The factory writes the
 * seed ID and collider into the panel, Init adds the services, and Start builds the display from
 * them. Taps and drags leave as events that carry the panel itself, so a listener can ask SeedID()
 * and answer with SetSelected().
 */
#pragma once

#include <array>

#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garden/planting/view/Seed.h"
#include "shell/assets/Lookups.h"

namespace Quillmere {

// One kind of seed in the palette: its picture, count and rarity. A drag out of it plants a seed.
class SeedPanel final : public Component, public IPressListener, public IDragListener {
public:
    class Factory : public TemplateFactory<SeedPanel> {
    public:
        using TemplateFactory::TemplateFactory;

        // Being nested, the factory may write the panel's private fields. The collider is referred
        // to, not copied.
        SeedPanel& Create(std::string plantID, Node& panelCollider) const {
            return Make([&](SeedPanel& panel) {
                panel._seedID = std::move(plantID);
                panel._panelCollider = &panelCollider;
            });
        }
    };

    Event<SeedPanel*> OnSeedPanelDragStarted;
    Event<SeedPanel*> OnSeedPanelTapped;

    void Init(Inventory& inventory, DataStore& dataStore, Seed::Factory& seedFactory,
              AssetLoader& assetLoader, Named<const ColorPalette, "RarityColors"> rarityColors,
              HapticFeedbackManager& hapticFeedbackManager, AnalyticsManager& analyticsManager,
              TutorialManager& tutorialManager, GardenManager& gardenManager);

    const std::string& SeedID() const { return _seedID; }
    // Changes only the effect's visibility; the panel keeps no selected flag of its own.
    void SetSelected(bool selected) { _selectedEffect->SetActive(selected); }

    void OnBeginDrag(Pointer& pointer) override;
    void OnPointerClick(Pointer&) override { OnSeedPanelTapped.Raise(this); }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void SetSeedTeirColour(Color colour);
    void SetSparkleRarity(std::string_view rarity);

    // Null until Init, and used unchecked from Start on.
    Inventory* _inventory = nullptr;
    DataStore* _dataStore = nullptr;
    Seed::Factory* _seedFactory = nullptr;
    AssetLoader* _assetLoader = nullptr;
    const ColorPalette* _rarityColors = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    TutorialManager* _tutorialManager = nullptr;
    GardenManager* _gardenManager = nullptr;

    Handle<Image> _flowerImage;
    Handle<Image> _backingBorder;
    Handle<Image> _seedQuantityBacking;
    Handle<Text> _seedQuanitiyLabel;
    Handle<Node> _selectedEffect;
    Handle<Image> _commonSparkles;
    Handle<Image> _uncommonSparkles;
    Handle<Image> _rareSparkles;
    Handle<Image> _epicSparkles;
    Handle<Image> _legendarySparkles;
    Handle<Image> _newLabelImage;
    // Filled in Start and indexed like FlowerData::FLOWER_RARITY_LIST, so its size must match that
    // list's.
    std::array<Handle<Image>, 5> _sparkles;

    Handle<Node> _panelCollider;
    std::string _seedID;
    // True by default, so a seed without a flower record isn't labelled as new.
    bool _flowerDiscovered = true;
};

}  // namespace Quillmere
