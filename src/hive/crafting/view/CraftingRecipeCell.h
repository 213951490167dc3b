/*
 * Declares the cell for one recipe and the factory that makes it. Services come in through Init
 * and the two IDs through Factory::Create, then Start runs the first Refresh. The badge level and
 * the craftable state are kept in the widgets themselves, and the getters read them back from
 * there.
 */
#pragma once

#include "core/wiring/Forward.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/widgets/AttentionBadgeUI.h"
#include "shell/widgets/ItemPortraitDisplay.h"

namespace Quillmere {

class DataStore;
class Inventory;
class MilestoneManager;
class RecipeManager;
class SceneLoader;

// One recipe in a station's list: what it makes, what it costs, and the button that makes it.
class CraftingRecipeCell final : public Component {
public:
    class Factory : public TemplateFactory<CraftingRecipeCell> {
    public:
        using TemplateFactory::TemplateFactory;

        // Start's Refresh draws nothing while the recipe ID is empty, so the IDs are set in the
        // setup callback given to Make, not by the caller afterwards.
        CraftingRecipeCell& Create(std::string recipeID, std::string craftingStationID) const {
            return Make([&](CraftingRecipeCell& cell) {
                cell._recipeID = std::move(recipeID);
                cell._craftingStationID = std::move(craftingStationID);
            });
        }
    };

    void Init(AssetLoader& assetLoader, const DataStore& dataStore, Inventory& inventory,
              MilestoneManager& milestoneManager, RecipeManager& recipeManager,
              HapticFeedbackManager& hapticFeedbackManager, SceneLoader& sceneLoader,
              ItemPortraitDisplay::Factory& itemPortraitFactory);

    const std::string& RecipeID() const { return _recipeID; }
    const std::string& CraftingStationID() const { return _craftingStationID; }
    // Reads the button, so the answer is as old as the last Refresh and doesn't check the
    // inventory again.
    bool CanCraft() const { return _craftButton->IsInteractable(); }
    AttentionLevel BadgeLevel() const { return _attentionBadge->CurrentAttentionLevel(); }

    void Refresh();
    void HandleCraftButton();
    // Uses the texts Refresh stored; before a successful Refresh they are empty.
    void HandleItemToCraftToolTip();

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Start() override { Refresh(); }

    AssetLoader* _assetLoader = nullptr;
    const DataStore* _dataStore = nullptr;
    Inventory* _inventory = nullptr;
    MilestoneManager* _milestoneManager = nullptr;
    RecipeManager* _recipeManager = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    ItemPortraitDisplay::Factory* _itemPortraitFactory = nullptr;

    Handle<Image> _resultIcon;
    Handle<Button> _resultButton;
    Handle<Text> _titleText;
    Handle<Text> _subtitleText;
    Handle<Button> _craftButton;
    Handle<AttentionBadgeUI> _attentionBadge;
    Handle<Node> _costContainer;
    Handle<Node> _newLabel;

    std::string _recipeID;
    // Passed to RecipeManager with each craft; Refresh doesn't use it.
    std::string _craftingStationID;
    // This and the two descriptions below are filled by Refresh and kept for the tooltip.
    std::string _resultName;
    std::string _resultUseDescription;
    std::string _resultGetDescription;
};

}  // namespace Quillmere
