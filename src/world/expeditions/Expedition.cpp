/*
 * Runs one expedition from its start to its reward. A start checks everything, sends the bees off
 * and sets a timer; the timer's end rolls the result; the player's confirmation pays it and lets
 * the expedition leave the manager. What belongs to a single run sits in _run, while _timer alone
 * tells whether the bees are away. The manager and the views share the object, so the methods that
 * raise events near its end hold a reference to it until they return.
 */
#include "world/expeditions/Expedition.h"

#include "core/items/ItemManager.h"
#include "engine/platform/Random.h"
#include "garden/bees/BeeManager.h"
#include "shell/device/AnalyticsManager.h"
#include "world/expeditions/ExpeditionManager.h"
#include "world/overworld/OverworldManager.h"

namespace Quillmere {
namespace {

// Both sides are cast first, as whole numbers would turn 3 of 4 into 0 and not 0.75. A whole of
// zero is for the caller to rule out.
float Ratio(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

// Restores one of three states: complete, under way, or ready to start. A complete record wins
// over any timer in it, and its result still waits to be confirmed.
Expedition::Expedition(const ExpeditionSaveData& saveData, ExpeditionBaseData data,
                       const ExpeditionServices& services)
    : _services(services), _data(std::move(data)) {
    if (saveData.IsComplete) {
        _run = {.isComplete = true,
                .wasSuccessful = saveData.ExpeditionSuccess,
                .wonBonus = saveData.BonusSuccess};
    } else if (auto timer = saveData.TimerData; timer && timer->IsValid()) {
        // A run ends once, whatever the saved timer says.
        timer->IsRepeating = false;
        _timer = _services.timerFactory.Create(*timer, TimerListener());
    }
    // Bees that are listed without a run would keep it from ever starting.
    if (CanStart()) return;

    // The save holds neither power nor chances, so both are worked out again from the bees.
    CheckParty(saveData.AssignedBees);
    _run.bees = saveData.AssignedBees;
    UpdateBeePower();
    UpdateSuceessChances();
}

// With a BeePower of 40 the free explorers must bring at least 10, since 10 / 40 is just 0.25. The
// max keeps a BeePower of 0 from dividing by zero.
bool Expedition::CanStartAndCanAfford() const {
    const int power = _services.beeManager.GetCurrentAvaibleExplorerBeePower();
    return CanStart() && _services.inventory.HasAmount(CostItems()) &&
           Ratio(power, std::max(BeePower(), 1)) >= MIN_POWER_RATIO;
}

AttentionLevel Expedition::GetAttentionLevel() const {
    return CanStartAndCanAfford() ? AttentionWhenAffordable() : AttentionLevel::None;
}

void Expedition::MarkMissionCompleteAndRewardPlayer() {
    // The order matters: the flag is set only when a result is really waiting. It is set before
    // anything is paid, so a listener that calls back in here cannot be paid twice.
    if (_isRetired || !IsComplete() || std::exchange(_run.isConfirmed, true)) return;

    // Leaving the manager may drop the last other reference, and this method is still running
    // then.
    const auto self = shared_from_this();
    if (WasSuccessful()) Pay(RewardItems(), 0);
    // The contexts go on where the base rewards stopped. After two base items the first bonus item
    // gets ExpeditonReward_2.
    if (WasSuccessfulBonus() && HasRewardBonus())
        Pay(*BonusRewardItems(), static_cast<int>(RewardItems().size()));
    _services.analyticsManager.LogEvent("ExpeditionClaimed", {{"ExpeditionID", ExpeditionID()}});
    // This must come before the expedition leaves the manager, because a campaign looks the story
    // up there to see whether it was won.
    OnExpeditionCompleteConfirmed.Raise(ExpeditionID());
    OnCompleteConfirmed();
}

std::string Expedition::GetExpeditionTypeName(Quillmere::ExpeditionType type) {
    switch (type) {
        case Quillmere::ExpeditionType::Story: return "STORY";
        case Quillmere::ExpeditionType::Discovery: return "DISCOVERY";
        case Quillmere::ExpeditionType::Site: return "SITE";
    }
    throw Error("Could not determine expedition name for {}", static_cast<int>(type));
}

std::string Expedition::GenerateRewardContextID(int index) {
    return fmt::format("ExpeditonReward_{}", index);
}

ExpeditionSaveData Expedition::RunSaveData() const {
    return {SaveDataOf(_timer), ExpeditionID(),       AssignedBees(),  IsComplete(),
            WasSuccessful(),    WasSuccessfulBonus(), ExpeditionType()};
}

// The whole run is replaced, the confirmed flag included, or the next result could never be paid.
// The timer is not touched, so call this only when none is running.
void Expedition::ResetTo(ExpeditionBaseData data) {
    _data = std::move(data);
    _run = {};
}

void Expedition::OnCompleteConfirmed() {
    _services.expeditionManager.Destroy(ExpeditionID());
}

void Expedition::StartExpedition(std::vector<std::string> assignedBees) {
    // Nothing has changed yet if this throws.
    CheckStart(assignedBees);

    for (const std::string& beeID : assignedBees) _services.beeManager.AssignTask(beeID, ExpeditionID());
    // The list is moved only after the loop has read it, and the power below is summed from its
    // new place.
    _run.bees = std::move(assignedBees);
    UpdateBeePower();
    UpdateSuceessChances();
    // From here on IsInProgress is true, so whoever hears of the payment or the start already sees
    // a running expedition.
    _timer = _services.timerFactory.Create(Duration(), TimerListener(), false);
    _services.inventory.RemoveItems(CostItems());
    OnExpeditionStarted.Raise(ExpeditionID());
    _services.analyticsManager.LogEvent("ExpeditionStarted", {{"ExpeditionID", ExpeditionID()}});
}

// There is no way back from this. The timer goes too, so a view that keeps the object will not see
// it complete.
void Expedition::Retire() {
    _isRetired = true;
    StopTimer();
}

// Serves both a start and a restored save. A bee listed twice would also count its power twice.
void Expedition::CheckParty(const std::vector<std::string>& bees) const {
    if (std::ssize(bees) > MAX_BEES)
        throw ArgumentError("{} cannot take more than {} bees.", ExpeditionID(), MAX_BEES);
    for (const std::string& beeID : bees) {
        if (std::ranges::count(bees, beeID) > 1)
            throw ArgumentError("{} cannot take {} twice.", ExpeditionID(), beeID);
    }
}

// Everything that could fail half-way through a start, and leave bees away on nothing.
void Expedition::CheckStart(const std::vector<std::string>& bees) const {
    if (IsInProgress())
        throw InvalidOperationError("Cannot start an expedition that is already in progress!");
    if (IsComplete()) throw InvalidOperationError("Cannot start an expedition that is already complete!");
    if (!AssignedBees().empty()) {
        throw InvalidOperationError(
            "Cannot start an expedition that already has Bees assigned (must already be in progress)!");
    }
    CheckParty(bees);
    // Asked only at a start, since the bees of a restored run are already away.
    for (const std::string& beeID : bees) {
        if (_services.beeManager.GetBee(beeID).HasTask())
            throw InvalidOperationError("{} is busy and cannot join {}.", beeID, ExpeditionID());
    }
    if (!_services.inventory.HasAmount(CostItems()))
        throw InvalidOperationError("The cost of {} is not held.", ExpeditionID());
}

void Expedition::UpdateBeePower() {
    _run.power = 0;
    for (const std::string& beeID : _run.bees) _run.power += _services.beeManager.GetBee(beeID).Power();
}

// With a BeePower of 20 and a BeePowerBonus of 40, a party of 10 has a success chance of 0.5 and
// no bonus chance. A party of 30 has 1 and 10 / 40 = 0.25. A BeePower below 1 leaves both at zero,
// and success is sure without them.
void Expedition::UpdateSuceessChances() {
    if (BeePower() < 1) return;
    _run.successChance = std::min(Ratio(_run.power, BeePower()), 1.0f);
    if (_run.power > BeePower() && BeePowerBonus() >= 1)
        _run.bonusChance = std::min(Ratio(_run.power - BeePower(), BeePowerBonus()), 1.0f);
}

// The listener holds a bare pointer and does not keep the expedition alive, which is why the
// destructor stops the timer.
std::function<void()> Expedition::TimerListener() {
    return std::bind_front(&Expedition::OnTimerComplete, this);
}

void Expedition::StopTimer() {
    // A view may hold the timer too, so dropping it is not enough.
    if (const auto timer = std::exchange(_timer, nullptr)) timer->Cleanup();
}

void Expedition::OnTimerComplete() {
    const auto self = shared_from_this();
    // The timer goes first and the result is in place before the event, so listeners find the
    // expedition complete and no longer in progress.
    StopTimer();
    DetermineExpeditionSuccessAndBonusSuccess();
    _run.isComplete = true;
    OnExpeditionComplete.Raise(ExpeditionID());
}

// A bonus never comes without a success: it needs more than BeePower, and reaching BeePower
// already makes success sure.
void Expedition::DetermineExpeditionSuccessAndBonusSuccess() {
    const auto roll = [this](float chance) { return _services.random.Value() <= chance; };
    _run.wasSuccessful = _run.power >= BeePower() || roll(_run.successChance);
    // The bonus is sure from BeePowerBonus itself, although its chance counts that figure on top of BeePower.
    if (_run.power > BeePower() && HasRewardBonus())
        _run.wonBonus = _run.power >= BeePowerBonus() || roll(_run.bonusChance);
}

// Each item gets a context of its own, counted up from firstContext.
void Expedition::Pay(const ItemCollection& items, int firstContext) {
    for (int context = firstContext; const ItemAmount& item : items) {
        // First, so that the map does not give the place away when the token arrives.
        if (item.ItemID.find("DISCOVERY") != std::string::npos)
            _services.overworldManager.DiscoveryAnimationPlaying = true;
        _services.itemManager.AddAmount(item, GenerateRewardContextID(context++));
    }
}

}  // namespace Quillmere
