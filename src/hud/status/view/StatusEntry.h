/*
 * Declares a counter that can serve for different items: the item ID comes from its fields and the
 * services from Init. The load handler connects the events, and RefreshAmount turns the services'
 * current values into text. No amount is stored here, so the inventory stays the one source of the
 * count.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Quillmere {

class DataStore;
class EnergyManager;
class GameCore;
class Inventory;
class MilestoneManager;
class SceneLoader;

// One counter of the status HUD: how much of an item the player holds, against its cap where it has one.
// A tap explains the item.
class StatusEntry final : public Component {
public:
    static constexpr Color AMOUNT_COLOUR{0.49f, 0.23f, 0, 1};

    // Stores addresses only, so the services must outlive the counter. Start already uses two of
    // them, so this has to run first.
    void Init(Inventory& inventory, GameCore& gameCore, MilestoneManager& milestoneManager,
              EnergyManager& energyManager, SceneLoader& sceneLoader, DataStore& dataStore) {
        _inventory = &inventory;
        _gameCore = &gameCore;
        _milestoneManager = &milestoneManager;
        _energyManager = &energyManager;
        _sceneLoader = &sceneLoader;
        _dataStore = &dataStore;
    }

    void OnButtonClick();
    // Switches whether the button can be pressed; it neither opens a tooltip nor closes one that
    // is showing.
    void DisplayToolTip(bool display) { _button->SetInteractable(display); }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void HandleGameLoaded();
    void RefreshAmount();
    void SetUpTooltip(glm::vec2 anchor);

    Inventory* _inventory = nullptr;
    GameCore* _gameCore = nullptr;
    MilestoneManager* _milestoneManager = nullptr;
    EnergyManager* _energyManager = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    DataStore* _dataStore = nullptr;

    Handle<Image> _image;
    Handle<Text> _amountText;
    Handle<Text> _levelCounterText;
    Handle<Button> _button;
    Color _energyOverMaxTextColour{0.92f, 0.35f, 0.24f, 1};
    std::string _targetItemID;
    std::vector<std::string> _itemIDsToListenForChanges;
    // Copied in Start for use by the tooltip.
    std::string _itemName, _itemUseDescription, _itemGetDescription;
};

}  // namespace Quillmere
