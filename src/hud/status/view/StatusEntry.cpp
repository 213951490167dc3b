/*
 * Keeps one item counter up to date and explains the item on a tap. ReadFields says which item it
 * counts and which other items should also trigger a refresh; Start copies that item's texts from
 * the data store. After the game has loaded, inventory changes lead to RefreshAmount, which
 * rebuilds the text, cap and colour each time. The tooltip is filled only after its scene has
 * loaded.
 */
#include "hud/status/view/StatusEntry.h"

#include "core/data/DataStore.h"
#include "core/items/CurrencyType.h"
#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "core/progress/EnergyManager.h"
#include "core/progress/MilestoneManager.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/widgets/Tooltip.h"

namespace Quillmere {
namespace {

constexpr float TOOLTIP_DROP = -380;  // design pixels below the counter

}  // namespace

void StatusEntry::OnButtonClick() {
    // Read before the load begins and copied into the callback, which runs later.
    const glm::vec2 anchor = GetNode().Position();
    if (_sceneLoader->IsSceneLoaded(Tooltip::SCENE_NAME)) _sceneLoader->RemoveSceneAsync(Tooltip::SCENE_NAME);
    _sceneLoader->AddSceneAsync(Tooltip::SCENE_NAME, Bind([this, anchor](bool success) {
                                    if (success) SetUpTooltip(anchor);
                                }));
}

// Does nothing if the tooltip can't be found. The drop follows the canvas scale: at 2.0 it is
// -760.
void StatusEntry::SetUpTooltip(glm::vec2 anchor) {
    Scene* scene = GetEngine().Scenes().FindScene(Tooltip::SCENE_NAME);
    Tooltip* tooltip = scene ? scene->Root().Find<Tooltip>() : nullptr;
    if (!tooltip) return;
    const Canvas* canvas = GetNode().FindAbove<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    tooltip->Setup(_itemName, _itemUseDescription + "\n" + _itemGetDescription, anchor,
                   {0, TOOLTIP_DROP * scale});
}

void StatusEntry::ReadFields(Fields& fields) {
    fields.Read("image", _image);
    fields.Require("amountText", _amountText);
    // RefreshAmount tests this text before writing to it, so a counter can do without one.
    fields.Read("levelCounterText", _levelCounterText);
    fields.Require("button", _button);
    fields.Read("energyOverMaxTextColour", _energyOverMaxTextColour);
    fields.Require("targetItemID", _targetItemID);
    fields.Read("itemIDsToListenForChanges", _itemIDsToListenForChanges);
}

void StatusEntry::Start() {
    _gameCore->AddLoadListener(Bind(&StatusEntry::HandleGameLoaded));
    // Needs the target ID that ReadFields has filled in. The three texts are copied, so a tap
    // needs no further lookup.
    const ItemData& item = _dataStore->ItemData().Get(_targetItemID);
    _itemName = item.Name;
    _itemUseDescription = item.UseDescription;
    _itemGetDescription = item.GetDescription;
}

void StatusEntry::HandleGameLoaded() {
    Listen(_inventory->OnItemChanged, [this](const std::string&, const std::string& itemID, int, int) {
        // Besides its own item, a counter refreshes for those listed in its fields. The amount
        // shown is still that of the target item.
        if (itemID == _targetItemID ||
            std::ranges::find(_itemIDsToListenForChanges, itemID) != _itemIDsToListenForChanges.end())
            RefreshAmount();
    });
    Listen(_button->OnClick, &StatusEntry::OnButtonClick);
    RefreshAmount();
}

void StatusEntry::RefreshAmount() {
    const int amount = _inventory->GetAmount(_targetItemID);
    const int level = _milestoneManager->PlayerLevel();
    // A cap below 1 means that none is shown: 30 with a cap of 100 reads "30/100", and without one
    // just "30".
    int cap = -1;
    // The last level's target is not worth showing.
    if (_targetItemID == CurrencyType::XP && !_milestoneManager->IsAtLastLevel())
        cap = _milestoneManager->GetXPTargetForLevel(level);
    std::string text = cap >= 1 ? fmt::format("{0}/{1}", amount, cap) : fmt::format("{0}", amount);
    // Energy takes its cap from the energy manager, so the text made above is replaced.
    if (_targetItemID == CurrencyType::Energy) {
        cap = _energyManager->MaxEnergy();
        text = cap >= 1 ? fmt::format("{0}/{1}", amount, cap) : fmt::format("{0}", amount);
        // Holding exactly the cap is not over it: 100 of 100 looks normal, while 120 of 100
        // becomes "<b>120/100</b>" in the other colour.
        const bool isOverCap = amount > cap;
        // Set in both cases, so the normal colour returns once the surplus is spent.
        _amountText->SetColor(isOverCap ? _energyOverMaxTextColour : AMOUNT_COLOUR);
        if (isOverCap) text = "<b>" + text + "</b>";
    }
    _amountText->SetText(std::move(text));
    if (_levelCounterText) _levelCounterText->SetText(fmt::format("{0}", level));
}

}  // namespace Quillmere
