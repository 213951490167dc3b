/*
 * Fills the card for one building and keeps it beside that building on screen. The factory sets
 * the target, and Init and ReadFields supply the services and scene parts; Start needs all of
 * these. LateUpdate then places the card again each time, so it follows a moving camera. Rebuild
 * and the input blocker both end in Close, and OnDestroy removes the blocker as well.
 */
#include "world/overworld/view/BuildingStatusPanel.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "engine/Engine.h"
#include "shell/camera/CameraController.h"
#include "shell/device/HapticFeedbackManager.h"
#include "world/overworld/OverworldManager.h"
#include "world/overworld/view/OverworldBuildingView.h"

namespace Quillmere {

BuildingStatusPanel& BuildingStatusPanel::Factory::Create(
    OverworldBuildingView& overworldBuildingView) const {
    // The target is handed over while the panel is being made, because Start closes a card that
    // has none.
    return Make([&](BuildingStatusPanel& panel) { panel._targetBuilding = &overworldBuildingView; });
}

void BuildingStatusPanel::Init(GameCore& gameCore, InputBlocker::Factory& inputBlockerFactory,
                               Inventory& inventory, OverworldManager& overworldManager,
                               const DataStore& dataStore, ItemPortraitDisplay::Factory& itemPortraitFactory,
                               HapticFeedbackManager& hapticFeedbackManager) {
    _gameCore = &gameCore;
    _inputBlockerFactory = &inputBlockerFactory;
    _inventory = &inventory;
    _overworldManager = &overworldManager;
    _dataStore = &dataStore;
    _itemPortraitFactory = &itemPortraitFactory;
    _hapticFeedbackManager = &hapticFeedbackManager;
}

void BuildingStatusPanel::ReadFields(Fields& fields) {
    fields.Require("canvas", _canvas);
    fields.Require("heading", _headingText);
    fields.Require("button", _button);
    fields.Require("buildingPanel", _buildingPanel);
    fields.Require("costRow", _itemGroupForeground);
    fields.Offer("Rebuild", this, &BuildingStatusPanel::Rebuild);
}

void BuildingStatusPanel::Start() {
    if (!_targetBuilding) {
        Close();
        return;
    }
    const std::string& buildingID = _targetBuilding->LocationID();
    const OverworldBuildingData& building = _dataStore->OverworldBuildingData().Get(buildingID);
    _headingText->SetText(building.Name);
    _isBuildingRebuilt = _overworldManager->IsBuildingRebuilt(buildingID);

    _inputBlocker = &_inputBlockerFactory->Create(Bind(&BuildingStatusPanel::Close), 0);
    _inputBlocker->SetSourceCanvas(*_canvas);

    // Decided once, when the card opens. For a rebuilt building the button keeps the state it came
    // with.
    if (!_isBuildingRebuilt) _button->SetInteractable(_inventory->HasAmount(building.RebuildCost));
    FillCostRow();
    Place();
}

void BuildingStatusPanel::FillCostRow() {
    // Empties the row first, so that portraits already there do not stand beside the new ones.
    _itemGroupForeground->DestroyAllChildren();
    const OverworldBuildingData& building =
        _dataStore->OverworldBuildingData().Get(_targetBuilding->LocationID());
    // Each cost is a portrait like any other: a tap on one that the player lacks says where to find it.
    for (const ItemAmount& cost : building.RebuildCost) {
        ItemPortraitDisplay& portrait =
            _itemPortraitFactory->Create(cost, ItemPortraitAmountStyle::AmountOwnedOverAmount, true);
        portrait.GetNode().SetParent(*_itemGroupForeground);
        portrait.GetNode().SetName("Cost " + cost.ItemID);
        portrait.SetTextColour();
    }
}

void BuildingStatusPanel::Place() {
    const CameraController* camera = _gameCore->MainCameraController();
    if (!_targetBuilding || !camera) return;
    const glm::vec2 point = camera->WorldToScreenPoint(_targetBuilding->GetNode().Position());
    // Turns design pixels into screen pixels: at a scale of 2, the 150 becomes 300.
    const float gap = HEIGHT_ABOVE_BUILDING * _canvas->ScaleFactor();
    _buildingPanel->SetPosition(point + glm::vec2(0, gap));
    const Rect screen = GetEngine().GetScreen().SafeArea();
    Rect card = _buildingPanel->WorldRect();
    // Below the building when there is no room above it, and always wholly on screen.
    if (card.max.y > screen.max.y) {
        // With a gap of 300 and a card 200 high, the position lands 120 + 200 = 320 under the
        // building's point. The rectangle is read again because the card has moved.
        _buildingPanel->SetPosition(point - glm::vec2(0, gap * 0.4f + card.Size().y));
        card = _buildingPanel->WorldRect();
    }
    // The room is how far the card can slide. For a card larger than the screen it is held at
    // zero, which keeps the clamp's bounds in order.
    const glm::vec2 room = glm::max(screen.Size() - card.Size(), glm::vec2(0));
    const glm::vec2 lowest = screen.min + card.Centre() - card.min;
    // On a screen from 0 to 1000, a card 400 wide may have its centre between 200 and 800. A
    // centre at 900 is clamped to 800, a shift of -100.
    const glm::vec2 shift = glm::clamp(card.Centre(), lowest, lowest + room) - card.Centre();
    _buildingPanel->SetPosition(_buildingPanel->Position() + shift);
}

void BuildingStatusPanel::LateUpdate(float /*seconds*/) {
    Place();
}

void BuildingStatusPanel::Rebuild() {
    _hapticFeedbackManager->PlayHapticPatternPreset(HapticPreset::Selection);
    // Copied before Close, since the member belongs to the panel being destroyed. The building may
    // be gone too, hence the test.
    Handle<OverworldBuildingView> building = _targetBuilding;
    Close();
    if (building) building->StartRebuild();
}

void BuildingStatusPanel::Close() {
    GetNode().Destroy();
}

void BuildingStatusPanel::OnDestroy() {
    // The blocker has its own node and is removed explicitly. There is none if Start closed the
    // card for want of a target.
    if (_inputBlocker) _inputBlocker->GetNode().Destroy();
}

}  // namespace Quillmere
