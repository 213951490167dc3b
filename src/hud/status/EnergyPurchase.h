#pragma once

#include "shell/device/AnalyticsManager.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/dialogs/ModalDialog.h"

namespace Quillmere {

class DataStore;
class Inventory;
class ItemManager;

// Trades a few Zav Urode for a full battery of energy, after the player has said yes.
class EnergyPurchase {
public:
    static constexpr int ENERGY_AMOUNT = 100;
    static constexpr int HC_COST = 10;
    static constexpr const char* DIALOG_PICTURE = "Assets/Sprites/UI/HUD/State Panel/HUD_ENERGY.png";

    EnergyPurchase(Inventory& inventory, ItemManager& itemManager, HapticFeedbackManager& haptics,
                   AnalyticsManager& analytics)
        : _inventory(inventory), _itemManager(itemManager), _haptics(haptics), _analytics(analytics) {}

    // The offer as it stands now. Its answer pays only if the price is still held when the player says yes:
    // two offers can wait in the queue, and the first may have spent what the second was shown.
    ModalDialog MakeOffer(const DataStore& dataStore) const;
    // The offer's answer holds a copy, since it may come after the HUD has gone.
    // False when the price is no longer held, and then nothing changes.
    bool Buy() const;

private:
    Inventory& _inventory;
    ItemManager& _itemManager;
    HapticFeedbackManager& _haptics;
    AnalyticsManager& _analytics;
};

}  // namespace Quillmere
