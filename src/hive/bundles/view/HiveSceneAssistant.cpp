/*
 * Runs the hive scene: it plays the intro on the first visit, shows the hive's repair state and
 * steers the camera to whatever needs the player. SetupScene runs through the load listener and
 * attaches the handlers that later react to bundles, items, cutscenes and the guide tooltip. Pan
 * targets come from two optional lookups, the research station and the collectors, where nullopt
 * means that nothing there calls for attention. A trip started by the guide tooltip suspends the
 * entry pan through a flag shared with HiveManager.
 */
#include "hive/bundles/view/HiveSceneAssistant.h"

#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "engine/scene/Fields.h"
#include "garden/bees/BeeManager.h"
#include "hive/bundles/HiveManager.h"
#include "hive/crafting/view/HiveStationView.h"
#include "hive/merge/MergeTableGridManager.h"
#include "shell/camera/CameraController.h"
#include "story/cutscenes/CutsceneManager.h"

namespace Quillmere {

void HiveSceneAssistant::ReadFields(Fields& fields) {
    PlaceholderGameSceneAssistant::ReadFields(fields);
    fields.Require("staticCrafterBee", _staticCrafterBee);
    fields.Require("researchStation", _researchStation);
    fields.Require("honeyCollector", _honeyCollector);
    fields.Require("seedCollector", _seedCollector);
    fields.Read("brokenHive", _brokenHive);
    fields.Read("mendedHive", _mendedHive);
}

Routine HiveSceneAssistant::StartSequence() {
    co_await PlaceholderGameSceneAssistant::StartSequence();
    // Registered only after the base sequence has finished, and run as a load listener because the
    // setup reads hive and bee state.
    GetGameCore().AddLoadListener(Bind(&HiveSceneAssistant::SetupScene));
}

void HiveSceneAssistant::SetupScene() {
    if (!_hiveManager->HasBeenVisted()) {
        _cutsceneManager->PlayCutscene(HIVE_INTRO_CUTSCENE_ID, true);
        // Marked at once, not when the cutscene ends, so another entry does not play the intro
        // again.
        _hiveManager->SetHasBeenVisted(true);
    }
    CheckCrafterBee();
    // Needed only while the bee is missing; CheckCrafterBee renews the subscription as soon as the
    // bee exists.
    if (!_beeManager->IsBeeUnlocked(BeeManager::BEE_CRAFTER_01))
        _beeCreated.Listen(_beeManager->OnBeeCreated,
                           Bind([this](const std::string&) { CheckCrafterBee(); }));
    ShowRepairState();
    _currentPan = StartRoutine(CheckIfShouldPanCameraOnEnter());

    Listen(_hiveManager->OnTooltipSceneChange, &HiveSceneAssistant::PanToLocationFromGuideTooltip);
    // Closing the crafting panel may leave a different station or collector in need, so the target
    // is chosen again.
    Listen(GetSceneLoader().OnSceneRemoved, [this](const std::string& sceneName) {
        if (sceneName == HIVE_CRAFTING_PANEL_SCENE_NAME) RestartEntryPan();
    });
    // Returns to the hive only when nothing else calls. If honey was just collected but seeds are
    // ready, CollectorTarget has a value and the camera stays where it is.
    const auto collectorOpened = [this] {
        if (ResearchTarget() || CollectorTarget()) return;
        StartRoutine(PanToHivePoint(HivePoint()));
    };
    Listen(_hiveManager->OnSeedBundleOpened, collectorOpened);
    Listen(_hiveManager->OnHoneyBundleOpened, collectorOpened);
    Listen(_hiveManager->OnItemBundleOpened, [this] { StartRoutine(PanToHivePoint(HivePoint())); });
    // Without a research target this passes nullopt and the pan ends before its delay.
    Listen(_mergeTableGridManager->OnItemCollected,
           [this] { StartRoutine(PanToHivePoint(ResearchTarget())); });
    Listen(_cutsceneManager->OnCutsceneStart, [this] { StopCurrentCameraPan(); });
    Listen(_cutsceneManager->OnCutsceneEnd, &HiveSceneAssistant::RestartEntryPan);
    // The event's arguments are ignored; the hive level is simply read afresh after any item
    // change.
    Listen(_inventory->OnItemChanged,
           [this](const std::string&, const std::string&, int, int) { ShowRepairState(); });
}

void HiveSceneAssistant::OnDestroy() {
    _beeCreated.Renew();
    // These overlays are scenes of their own, so they are removed along with the hive.
    for (const char* overlay : {HIVE_CRAFTING_PANEL_SCENE_NAME, "BeeInfoUI"}) {
        if (GetSceneLoader().IsSceneLoaded(overlay)) GetSceneLoader().RemoveSceneAsync(overlay);
    }
}

// Asks the bee manager instead of looking at the created bee's ID, so it serves both the first
// check and the event.
void HiveSceneAssistant::CheckCrafterBee() {
    const bool exists = _beeManager->IsBeeUnlocked(BeeManager::BEE_CRAFTER_01);
    _staticCrafterBee->SetActive(exists);
    if (exists) _beeCreated.Renew();
}

void HiveSceneAssistant::ShowRepairState() {
    const bool isRepaired = _hiveManager->HiveLevel() > 0;
    if (_brokenHive) _brokenHive->SetActive(!isRepaired);
    if (_mendedHive) _mendedHive->SetActive(isRepaired);
}

// Only the High level draws the camera; lower levels give no target.
std::optional<glm::vec2> HiveSceneAssistant::ResearchTarget() const {
    if (_recipeManager->GetAttentionLevelForCrafterBeeID(BeeManager::BEE_CRAFTER_01) != AttentionLevel::High)
        return std::nullopt;
    return _researchStation->Position();
}

std::optional<glm::vec2> HiveSceneAssistant::CollectorTarget() const {
    // Until the merge table is unlocked, even a ready collector gives no target.
    if (!_hiveManager->MergeTableUnlocked()) return std::nullopt;
    if (_hiveManager->TimeLeftUntilHoneyBundleReady() <= 0)
        return NextToTheTable(_honeyCollector->Position());
    if (_hiveManager->TimeLeftUntilSeedsBundleReady() <= 0) return NextToTheTable(_seedCollector->Position());
    return std::nullopt;
}

// The camera goes only as far along as it must to show the whole collector, and keeps the hive's height, so
// that the table stays in view beside it, clear of the counters above and the tray below.
glm::vec2 HiveSceneAssistant::NextToTheTable(glm::vec2 collector) const {
    const CameraController* camera = GetGameCore().MainCameraController();
    if (!camera) return collector;
    // Never below zero, as std::clamp needs its lower bound not to exceed the upper. A view
    // narrower than the margin therefore centres on the collector.
    const float reach = std::max(0.0f, camera->GetCameraSize().x - COLLECTOR_MARGIN);
    // With the collector at x 20 and a reach of 6, the allowed range is 14 to 26: a hive at 0 puts
    // the camera at 14, and a hive at 16 leaves it at 16.
    return {std::clamp(HivePoint().x, collector.x - reach, collector.x + reach), HivePoint().y};
}

glm::vec2 HiveSceneAssistant::HivePoint() const {
    return GetGameCore().MainCameraController()->HiveStartingCameraPosition();
}

Routine HiveSceneAssistant::PanToHivePoint(std::optional<glm::vec2> target) {
    if (!target) co_return;
    // The target was copied before this wait, whereas the camera is looked up after it and may be
    // absent.
    co_await Seconds(PAN_DELAY);
    if (CameraController* camera = GetGameCore().MainCameraController())
        co_await camera->AutoPanToPoint(*target);
}

Routine HiveSceneAssistant::CheckIfShouldPanCameraOnEnter() {
    // The tooltip handler makes its own pan, which this one would compete with.
    if (_hiveManager->SceneChangeViaTooltip) co_return;
    // The station comes before the collectors, and honey before seeds.
    std::optional<glm::vec2> target = ResearchTarget();
    if (!target) target = CollectorTarget();
    co_await PanToHivePoint(target);
}

void HiveSceneAssistant::RestartEntryPan() {
    StopCurrentCameraPan();
    _currentPan = StartRoutine(CheckIfShouldPanCameraOnEnter());
}

void HiveSceneAssistant::PanToLocationFromGuideTooltip(const std::string& location) {
    if (!_hiveManager->SceneChangeViaTooltip) return;
    if (GetSceneLoader().IsSceneLoaded(HIVE_CRAFTING_PANEL_SCENE_NAME))
        GetSceneLoader().RemoveSceneAsync(HIVE_CRAFTING_PANEL_SCENE_NAME);
    // Any location other than HONEY or MERGE leads to the research station.
    const glm::vec2 target = location == "HONEY"   ? _honeyCollector->Position()
                             : location == "MERGE" ? HivePoint()
                                                   : _researchStation->Position();
    StartRoutine(PanAndClearTooltipTravel(target));
}

Routine HiveSceneAssistant::PanAndClearTooltipTravel(glm::vec2 target) {
    if (CameraController* camera = GetGameCore().MainCameraController())
        co_await camera->AutoPanToPoint(target);
    // Cleared only after the pan, so entry pans started meanwhile still give way. Without a camera
    // it is cleared at once.
    _hiveManager->SceneChangeViaTooltip = false;
}

void HiveSceneAssistant::SwitchToResearchStation() {
    GetLog().Info("Request switch to ResearchStation!");
    // Without a HiveStationView on the station node, the request is logged and nothing opens.
    if (HiveStationView* station = _researchStation->Get<HiveStationView>()) station->OpenCraftingPanel();
}

}  // namespace Quillmere
