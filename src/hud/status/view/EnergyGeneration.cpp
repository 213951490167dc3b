#include "hud/status/view/EnergyGeneration.h"

#include "core/items/CurrencyType.h"
#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "core/progress/EnergyManager.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Fields.h"

namespace Quillmere {

void EnergyGeneration::ReadFields(Fields& fields) {
    fields.Require("timerText", _timerText);
}

// It lives on the node that it hides, so its own updates stop while it is hidden.
void EnergyGeneration::Start() {
    GetNode().SetActive(false);
    _gameCore->AddLoadListener(Bind(&EnergyGeneration::HandleGameLoaded));
}

void EnergyGeneration::HandleGameLoaded() {
    Listen(_inventory->OnItemChanged, [this](const std::string&, const std::string& itemID, int, int) {
        if (itemID == CurrencyType::Energy) RefreshShown();
    });
    RefreshShown();
}

void EnergyGeneration::RefreshShown() {
    GetNode().SetActive(!_energyManager->PlayerHasMaxEnergy());
}

void EnergyGeneration::Update(float /*seconds*/) {
    const Timer* timer = _energyManager->Timer();
    if (!timer) return;
    // A timer that ended a moment ago still counts down to nothing, not below it.
    const double seconds = std::max(0.0, timer->SecondsRemaining());
    const auto remaining = std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
    _timerText->SetText(TimeManager::GetActiveTimeString(remaining, true));
}

}  // namespace Quillmere
