/*
 * Builds the yes-or-no dialog that sells energy and carries out the sale once it is answered.
 * MakeOffer reads the balance to choose the first button and puts a copy of the purchase into the
 * dialog's callback. Buy checks the balance again before it moves either amount.
 */
#include "hud/status/EnergyPurchase.h"

#include "core/data/DataStore.h"
#include "core/items/CurrencyType.h"
#include "core/items/Inventory.h"
#include "core/items/ItemManager.h"
#include "engine/base/Strings.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/device/HapticFeedbackManager.h"

namespace Quillmere {

ModalDialog EnergyPurchase::MakeOffer(const DataStore& dataStore) const {
    const std::string energyName = dataStore.GetNameForAmount(CurrencyType::Energy, ENERGY_AMOUNT);
    const std::string hcName = dataStore.GetNameForAmount(CurrencyType::HC, HC_COST);
    const bool canAfford = _inventory.HasAmount(CurrencyType::HC, HC_COST);

    ModalDialog dialog;
    dialog.TitleKey = "BUY " + ToUpper(energyName);
    dialog.BodyKey = fmt::format("{0} {1} for {2} {3}?", ENERGY_AMOUNT, energyName, HC_COST, hcName);
    // With 9 HC the first button reads "Need Zav Urode" and carries false; with 10 it reads "Yes"
    // and carries true.
    dialog.Buttons = {canAfford ? ButtonInfo{"Yes", true} : ButtonInfo{"Need Zav Urode", false},
                      {"No", true}};
    dialog.ImagePath = DIALOG_PICTURE;
    dialog.DialogType = ModalDialogType::Generic;
    // The copy still holds references, so the four services must exist when the answer comes.
    dialog.Callback = [purchase = *this](bool result) {
        if (result) purchase.Buy();
    };
    return dialog;
}

bool EnergyPurchase::Buy() const {
    // Tested first, so a refused purchase plays no haptic and logs no event.
    if (!_inventory.HasAmount(CurrencyType::HC, HC_COST)) return false;
    _haptics.PlayHapticPatternPreset(HapticPreset::MediumImpact);
    // The gain starts and ends at the energy counter.
    _itemManager.AddAmount(CurrencyType::Energy, ENERGY_AMOUNT, CurrencyType::Energy);
    _inventory.RemoveAmount(CurrencyType::HC, HC_COST);
    AnalyticsExtensions::LogEventHCSink(_analytics, HC_COST, "BuyEnergy");
    return true;
}

}  // namespace Quillmere
