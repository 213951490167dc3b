/*
 * Draws one recipe from game data, the inventory and the player's recipe history, and passes a
 * craft on to RecipeManager. Refresh does all the drawing and also stores the result's name and
 * descriptions, which the tooltip handler later reads instead of looking them up again. The cell
 * listens to its two buttons but not to the inventory, so its counts and button state hold as of
 * the last Refresh.
 */
#include "hive/crafting/view/CraftingRecipeCell.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/progress/MilestoneManager.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "hive/crafting/RecipeManager.h"
#include "shell/assets/AssetLoader.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/widgets/Tooltip.h"

namespace Quillmere {

void CraftingRecipeCell::Init(AssetLoader& assetLoader, const DataStore& dataStore, Inventory& inventory,
                              MilestoneManager& milestoneManager, RecipeManager& recipeManager,
                              HapticFeedbackManager& hapticFeedbackManager, SceneLoader& sceneLoader,
                              ItemPortraitDisplay::Factory& itemPortraitFactory) {
    _assetLoader = &assetLoader;
    _dataStore = &dataStore;
    _inventory = &inventory;
    _milestoneManager = &milestoneManager;
    _recipeManager = &recipeManager;
    _hapticFeedbackManager = &hapticFeedbackManager;
    _sceneLoader = &sceneLoader;
    _itemPortraitFactory = &itemPortraitFactory;
}

void CraftingRecipeCell::ReadFields(Fields& fields) {
    fields.Require("resultIcon", _resultIcon);
    fields.Require("resultButton", _resultButton);
    fields.Require("titleText", _titleText);
    fields.Require("subtitleText", _subtitleText);
    fields.Require("craftButton", _craftButton);
    fields.Require("attentionBadge", _attentionBadge);
    fields.Require("costContainer", _costContainer);
    fields.Require("newLabel", _newLabel);
}

void CraftingRecipeCell::OnCreate() {
    Listen(_craftButton->OnClick, &CraftingRecipeCell::HandleCraftButton);
    Listen(_resultButton->OnClick, &CraftingRecipeCell::HandleItemToCraftToolTip);
}

void CraftingRecipeCell::Refresh() {
    // A cell without a recipe ID keeps its contents as they are.
    if (_recipeID.empty()) return;
    const RecipeData* recipe = _dataStore->RecipeData().TryGet(_recipeID);
    if (!recipe) {
        GetLog().Error("CraftingRecipeCell Refresh: _recipeID not in Recipe Group List: {}", _recipeID);
        return;
    }
    // The sprite comes through a callback, so the rest of the cell is filled in without waiting
    // for it.
    _assetLoader->GetBasicIconSpriteForIDAsync(recipe->ResultID, _resultIcon->Bind(&Image::SetSprite));

    const DataStore::BasicDataDetails details = _dataStore->GetBasicDataDetailsForID(recipe->ResultID);
    _resultName = details.Name;
    _resultUseDescription = details.UseDescription;
    _resultGetDescription = details.GetDescription;
    // An item the inventory doesn't know counts as 0, without asking for its amount.
    const int held = _inventory->KnowsItem(recipe->ResultID) ? _inventory->GetAmount(recipe->ResultID) : 0;
    // The count shows only above zero: a result named Honey with 2 held reads "Honey (2)", with
    // none just "Honey".
    _titleText->SetText(held > 0 ? fmt::format("{} ({})", _resultName, held) : _resultName);
    _subtitleText->SetText(_resultUseDescription);

    // Refresh can run more than once, so old cost portraits go before new ones are added.
    _costContainer->DestroyAllChildren();
    for (const ItemAmount& cost : recipe->Cost) {
        ItemPortraitDisplay& portrait =
            _itemPortraitFactory->Create(cost, ItemPortraitAmountStyle::AmountOwnedOverAmount, true);
        portrait.GetNode().SetParent(*_costContainer);
        portrait.SetTextColour();
    }

    const bool canCraft = _inventory->HasAmount(recipe->Cost);
    _craftButton->SetInteractable(canCraft);
    const bool craftedBefore = _milestoneManager->GetRecipeNumUses(_recipeID) > 0;
    // Not craftable gives None whatever the history; craftable gives High at 0 past uses and Low
    // from 1 on.
    _attentionBadge->SetAttentionBadgeLevel(!canCraft       ? AttentionLevel::None
                                            : craftedBefore ? AttentionLevel::Low
                                                            : AttentionLevel::High);
    // Being seen is separate from being crafted: a recipe seen but never made loses the label yet
    // can still get a High badge.
    _newLabel->SetActive(!_milestoneManager->IsRecipeSeen(_recipeID));
}

// The panel that holds the cell rebuilds it after the craft's inventory changes.
void CraftingRecipeCell::HandleCraftButton() {
    GetLog().Info("Craft button pressed{}", _recipeID);
    _recipeManager->CraftRecipeAtStation(_recipeID, _craftingStationID);
    _hapticFeedbackManager->PlayHapticPatternPreset(HapticPreset::MediumImpact);
}

void CraftingRecipeCell::HandleItemToCraftToolTip() {
    const glm::vec2 anchor = _resultIcon->GetNode().Position();
    const std::string heading = _resultName;
    const std::string body = _resultUseDescription + "\n" + _resultGetDescription;
    if (_sceneLoader->IsSceneLoaded(Tooltip::SCENE_NAME)) _sceneLoader->RemoveSceneAsync(Tooltip::SCENE_NAME);
    // The callback can run after this cell is gone, as a panel rebuild destroys its cells, so it
    // takes copies of the strings and position and a reference to the engine, not the cell itself.
    _sceneLoader->AddSceneAsync(Tooltip::SCENE_NAME, [&engine = GetEngine(), heading, body, anchor](bool) {
        if (Tooltip* tooltip = engine.Scenes().Find<Tooltip>()) tooltip->Setup(heading, body, anchor);
    });
}

}  // namespace Quillmere
