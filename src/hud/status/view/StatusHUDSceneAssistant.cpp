/*
 * Runs the status HUD: navigation buttons, counters, experience bar and bee strip. StartSequence
 * waits for the base class and then for the game's load; HandleGameLoaded registers the anchor
 * points, connects the events and draws everything once. From then on events lead to a few refresh
 * methods, which work out their result from the managers' present state, so they can be called
 * again at any time. UpdateHUDVisibility decides by level and palette what is shown, while
 * RefreshButtonStates handles the navigation buttons and their badges.
 */
#include "hud/status/view/StatusHUDSceneAssistant.h"

#include "core/data/DataStore.h"
#include "core/items/CurrencyType.h"
#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "core/progress/MilestoneManager.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "garden/bees/BeeData.h"
#include "garden/bees/BeeManager.h"
#include "garden/grid/GardenManager.h"
#include "hive/bundles/HiveManager.h"
#include "hud/status/EnergyPurchase.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/HudManager.h"
#include "shell/scenes/ViewContextManager.h"
#include "story/tutorial/TutorialManager.h"
#include "world/expeditions/ExpeditionManager.h"
#include "world/friends/ForestFriendManager.h"
#include "world/overworld/OverworldManager.h"

namespace Quillmere {
namespace {

constexpr const char* SETTINGS_SCENE_NAME = "SettingsPanel";
constexpr const char* FLOWER_CONTEXT = "Flower";

// Uses just two of the levels: High for a place that calls, None to clear an earlier call.
void SetBadge(AttentionBadgeUI& badge, bool isCalling) {
    badge.SetAttentionBadgeLevel(isCalling ? AttentionLevel::High : AttentionLevel::None);
}

}  // namespace

// Being on either floor counts as being there, so a press in the workshop loads nothing.
void StatusHUDSceneAssistant::SwitchToHive() {
    Navigate(HIVE_SCENE_NAME, "GoToHive", IsInHive());
}

void StatusHUDSceneAssistant::SwitchToGarden() {
    Navigate(GARDEN_SCENE_NAME, "GoToGarden", GetSceneLoader().IsSceneLoaded(GARDEN_SCENE_NAME));
}

void StatusHUDSceneAssistant::SwitchToOverworld() {
    Navigate(OVERWORLD_SCENE_NAME, "GoToOverworld", GetSceneLoader().IsSceneLoaded(OVERWORLD_SCENE_NAME));
}

// The sound answers every press, even when the player is already there. The event is logged only
// for a real move and only during a tutorial.
void StatusHUDSceneAssistant::Navigate(const char* sceneName, const char* analyticsEvent,
                                       bool isAlreadyThere) {
    if (!isAlreadyThere) {
        if (Game().tutorialManager.IsTutorialActive()) Game().analyticsManager.LogEvent(analyticsEvent);
        GetSceneLoader().NavigateToSceneAsync(sceneName, [](bool) {});
    }
    GetAudioController().FireAndForget("event:/SFX/HUD/HUDButtons_NAV");
}

void StatusHUDSceneAssistant::BackButtonPressed() {
    // Cleared before the navigation, because the refresh at the end of the scene change reads this
    // flag to choose between the back button and the three view buttons.
    Game().hudManager.SetInsideBuilding(false);
    GetSceneLoader().NavigateToPreviousSceneAsync();
    GetAudioController().FireAndForget("event:/SFX/HUD/HUDButtons_Back");
}

// Every press opens a fresh panel.
void StatusHUDSceneAssistant::SettingsButtonPressed() {
    if (GetSceneLoader().IsSceneLoaded(SETTINGS_SCENE_NAME))
        GetSceneLoader().RemoveSceneAsync(SETTINGS_SCENE_NAME);
    GetSceneLoader().AddSceneAsync(SETTINGS_SCENE_NAME);
    GetAudioController().FireAndForget("event:/SFX/HUD/HUDButtons_Settings");
}

void StatusHUDSceneAssistant::BuyEnergyButtonPressed() {
    // The buy button's visibility doesn't depend on the palette, so a press can come while the
    // palette is open; it is closed before the offer is queued.
    if (IsPaletteOpen()) GetSceneLoader().RemoveSceneAsync(ITEM_PALETTE_SCENE_NAME);
    // A local is enough: the offer's callback keeps its own copy for when the answer comes.
    const EnergyPurchase purchase{Game().inventory, Game().itemManager, Game().haptics,
                                  Game().analyticsManager};
    Game().modalDialogManager.EnqueueDialog(purchase.MakeOffer(Game().dataStore));
    GetAudioController().FireAndForget("event:/SFX/HUD/HUDButtons_BuyEnergy");
}

// Empty where no bees belong, which leaves the strip bare. Garden and overworld must be the
// current scene, but the hive counts as soon as either of its floors is loaded. The garden is
// tested first, so it wins if it is current while a hive scene is also loaded.
std::optional<std::string> StatusHUDSceneAssistant::CurrentBeeJob() const {
    const std::string current = GetSceneLoader().CurrentSceneName();
    if (current.empty()) return std::nullopt;
    if (current == GARDEN_SCENE_NAME) return BeeData::JOB_ID_GARDENER;
    if (IsInHive()) return BeeData::JOB_ID_CRAFTER;
    if (current == OVERWORLD_SCENE_NAME) return BeeData::JOB_ID_EXPLORER;
    return std::nullopt;
}

void StatusHUDSceneAssistant::ReadFields(Fields& fields) {
    // The base class reads its own fields too, so this call has to stay.
    PlaceholderUISceneAssistant::ReadFields(fields);
    fields.Require("xpRoot", _xpRoot);
    fields.Require("energyRoot", _energyRoot);
    fields.Require("nectarRoot", _nectarRoot);
    fields.Require("hcRoot", _hcRoot);
    fields.Require("hiveRoot", _hiveRoot);
    fields.Require("gardenRoot", _gardenRoot);
    fields.Require("overworldRoot", _overworldRoot);
    fields.Require("beeStatusPortraitHolder", _beeStatusPortraitHolder);
    fields.Require("xpPowerBar", _xpPowerBar);
    fields.Require("xpStarImage", _xpStarImage);
    fields.Require("hiveViewButton", _hiveViewButton);
    fields.Require("gardenViewButton", _gardenViewButton);
    fields.Require("overworldViewButton", _overworldViewButton);
    fields.Require("buildingViewBackButton", _buildingViewBackButton);
    fields.Require("hiveViewAttentionBadge", _hiveViewAttentionBadge);
    fields.Require("gardenViewAttentionBadge", _gardenViewAttentionBadge);
    fields.Require("overworldViewAttentionBadge", _overworldViewAttentionBadge);
    fields.Require("navBacking", _navBacking);
    fields.Require("internalHolderEnergy", _internalHolderEnergy);
    fields.Require("internalHolderSC", _internalHolderSC);
    fields.Require("internalHolderHC", _internalHolderHC);
    fields.Require("internalHolderBees", _internalHolderBees);
    fields.Require("internalHolderNavigation", _internalHolderNavigation);
    fields.Require("internalHolderSettings", _internalHolderSettings);
    fields.Require("internalHolderLevel", _internalHolderLevel);
    fields.Require("externalHolderNavigation", _externalHolderNavigation);
    fields.Require("internalHolderBuyEnergy", _internalHolderBuyEnergy);
    fields.Read("xpRootHiddenAnchorMinY", _xpRootHiddenAnchorMinY);
    fields.Read("xpShowHideDuration", _xpShowHideDuration);
    fields.Read("xpShowAnimationDuration", _xpShowAnimationDuration);

    // Offered by name so that the scene's data can refer to these handlers; renaming a string here
    // breaks whatever uses the old name.
    fields.Offer("SwitchToHive", this, &StatusHUDSceneAssistant::SwitchToHive);
    fields.Offer("SwitchToGarden", this, &StatusHUDSceneAssistant::SwitchToGarden);
    fields.Offer("SwitchToOverworld", this, &StatusHUDSceneAssistant::SwitchToOverworld);
    fields.Offer("BackButtonPressed", this, &StatusHUDSceneAssistant::BackButtonPressed);
    fields.Offer("SettingsButtonPressed", this, &StatusHUDSceneAssistant::SettingsButtonPressed);
    fields.Offer("BuyEnergyButtonPressed", this, &StatusHUDSceneAssistant::BuyEnergyButtonPressed);
    fields.Offer("OnStarTouch", this, &StatusHUDSceneAssistant::OnStarTouch);
}

void StatusHUDSceneAssistant::OnCreate() {
    // The shown position has to be noted before the first slide moves the root, since
    // ShowAndHideXP returns to it each time.
    _xpRootAnchorMin = _xpRoot->AnchorMin();
    // The view buttons stay hidden until RefreshButtonStates has checked what is unlocked.
    for (Button* button : {&*_hiveViewButton, &*_gardenViewButton, &*_overworldViewButton})
        button->GetNode().SetActive(false);
    UpdateHUDVisibility();
}

// The running show is stopped before the base class tears down, so it can't go on moving the root.
void StatusHUDSceneAssistant::OnDestroy() {
    StopXPDisplay();
    PlaceholderUISceneAssistant::OnDestroy();
}

// The load listener is added only when the base sequence has finished, so HandleGameLoaded can
// count on that set-up.
Routine StatusHUDSceneAssistant::StartSequence() {
    co_await PlaceholderUISceneAssistant::StartSequence();
    Game().gameCore.AddLoadListener(Bind(&StatusHUDSceneAssistant::HandleGameLoaded));
}

// Listeners are connected before the first refresh, and the calls at the end draw the present
// state, which no event will report. The strip is emptied now but filled a frame later.
void StatusHUDSceneAssistant::HandleGameLoaded() {
    RegisterViewContexts();
    SceneLoader& scenes = GetSceneLoader();
    Listen(scenes.OnSceneChangeComplete, [this] { HandleSceneChangeComplete(); });
    Listen(scenes.OnSceneChangeStart, [this] { EmptyBeeStrip(); });
    Listen(scenes.OnSceneAdded, &StatusHUDSceneAssistant::HandleSceneAddedOrRemoved);
    Listen(scenes.OnSceneRemoved, &StatusHUDSceneAssistant::HandleSceneAddedOrRemoved);
    Listen(Game().inventory.OnItemChanged,
           [this](const std::string&, const std::string& itemID, int, int) { HandleItemChanged(itemID); });
    Listen(Game().expeditionManager.OnExpeditionCompleted, [this] { RefreshButtonStates(); });
    Listen(Game().expeditionManager.OnExpeditionCreated, [this] { RefreshButtonStates(); });
    Listen(Game().beeManager.OnBeeTaskUpdated, [this] { RefreshButtonStates(); });
    // A new level changes which holders are shown; the other listeners above don't cover that.
    Listen(Game().milestoneManager.OnPlayerLevelChanged, [this] { UpdateHUDVisibility(); });

    RefreshButtonStates();
    UpdatePowerDisplayBar();
    EmptyBeeStrip();
    StartRoutine(FillBeeStripNextFrame());
    UpdateHUDVisibility();
}

void StatusHUDSceneAssistant::RegisterViewContexts() {
    ViewContextManager& contexts = Game().viewContextManager;
    // Captures the handle and reads the position on each request, so a root that has moved is
    // still found. If the node is gone the place is (0, 0).
    const auto at = [](Handle<Node> anchor) {
        return [anchor] {
            const glm::vec2 place = anchor ? anchor->Position() : glm::vec2{};
            return ViewContext{place, place, false};
        };
    };
    contexts.Register(CurrencyType::XP, GetNode(), at(_xpRoot));
    contexts.Register(CurrencyType::Energy, GetNode(), at(_energyRoot));
    contexts.Register(CurrencyType::Nectar, GetNode(), at(_nectarRoot));
    contexts.Register(CurrencyType::HC, GetNode(), at(_hcRoot));
    // These three have no counter of their own here and share the hive's anchor.
    contexts.Register("UpgradeToken", GetNode(), at(_hiveRoot));
    contexts.Register("DiscoveryToken", GetNode(), at(_hiveRoot));
    contexts.Register("ItemBundle", GetNode(), at(_hiveRoot));
    RegisterFlowerContext();
}

// Seeds and tokens belong to the hive while the player is in the garden, and to the garden elsewhere.
void StatusHUDSceneAssistant::RegisterFlowerContext() {
    // The choice between hive and garden is made once, at registration, and not on each request.
    // That is why HandleSceneChangeComplete has to register the context again.
    const Handle<Node> anchor = GetSceneLoader().IsSceneLoaded(GARDEN_SCENE_NAME) ? _hiveRoot : _gardenRoot;
    Game().viewContextManager.Register(FLOWER_CONTEXT, GetNode(), [anchor] {
        const glm::vec2 place = anchor ? anchor->Position() : glm::vec2{};
        return ViewContext{place, place, false};
    });
}

// Runs when the new scene is in place, so the buttons, the strip and the flower anchor are all
// worked out from it. The old flower context is removed before the new one is registered under the
// same name.
void StatusHUDSceneAssistant::HandleSceneChangeComplete() {
    RefreshButtonStates();
    FillBeeStrip();
    Game().viewContextManager.Deregister(FLOWER_CONTEXT);
    RegisterFlowerContext();
}

// Of the scenes added on top, only the item palette affects which holders are shown.
void StatusHUDSceneAssistant::HandleSceneAddedOrRemoved(const std::string& sceneName) {
    if (sceneName == ITEM_PALETTE_SCENE_NAME) UpdateHUDVisibility();
}

// Any item may bear on the buttons and badges, but only XP moves the bar, which also slides the
// experience panel in.
void StatusHUDSceneAssistant::HandleItemChanged(const std::string& itemID) {
    RefreshButtonStates();
    if (itemID == CurrencyType::XP) UpdatePowerDisplayBar();
}

// Opens the HUD up step by step. At level 3 with the palette closed, energy, SC and bees are
// shown, while navigation waits for level 4, HC for 5 and buying energy for 6. Settings and level
// need no level, only a closed palette.
void StatusHUDSceneAssistant::UpdateHUDVisibility() {
    // OnCreate calls this too, possibly before the services are there; HandleGameLoaded calls it
    // again later.
    if (!_services) return;
    const int level = Game().milestoneManager.PlayerLevel();
    const bool isPaletteClosed = !IsPaletteOpen();
    // A holder whose node no longer exists is skipped.
    const auto show = [](Handle<Node>& holder, bool isShown) {
        if (holder) holder->SetActive(isShown);
    };
    show(_internalHolderEnergy, level > 1 && isPaletteClosed);
    show(_internalHolderSC, level > 1 && isPaletteClosed);
    show(_internalHolderBees, level > 2 && isPaletteClosed);
    show(_internalHolderNavigation, level > 3 && isPaletteClosed);
    show(_internalHolderHC, level > 4 && isPaletteClosed);
    // The one holder that ignores the palette.
    show(_internalHolderBuyEnergy, level > 5);
    show(_internalHolderSettings, isPaletteClosed);
    show(_internalHolderLevel, isPaletteClosed);
    show(_externalHolderNavigation, isPaletteClosed);
}

// Works on two layers. The parent holders switch between the view buttons and the back button, and
// the buttons' own nodes say whether a place is unlocked, so neither setting overwrites the other.
void StatusHUDSceneAssistant::RefreshButtonStates() {
    const auto holderOf = [](Button& button) -> Node& {
        // A button without a parent is switched itself.
        return button.GetNode().Parent() ? *button.GetNode().Parent() : button.GetNode();
    };
    const bool isInside = Game().hudManager.InsideBuilding();
    for (Button* button : {&*_hiveViewButton, &*_gardenViewButton, &*_overworldViewButton})
        holderOf(*button).SetActive(!isInside);
    holderOf(*_buildingViewBackButton).SetActive(isInside);
    _navBacking->SetActive(!isInside);
    // Inside a building the view buttons are hidden, so their state is left as it was until the
    // next refresh outside.
    if (isInside) return;

    const SceneLoader& scenes = GetSceneLoader();
    // The button for the place the player is in can't be pressed, and its badge stays off below.
    const bool canGoToHive = !IsInHive();
    const bool canGoToGarden = !scenes.IsSceneLoaded(GARDEN_SCENE_NAME);
    const bool canGoToOverworld = !scenes.IsSceneLoaded(OVERWORLD_SCENE_NAME);
    _hiveViewButton->SetInteractable(canGoToHive);
    _gardenViewButton->SetInteractable(canGoToGarden);
    _overworldViewButton->SetInteractable(canGoToOverworld);

    const bool isHiveUnlocked = Game().hiveManager.IsHiveUnlocked();
    _hiveViewButton->GetNode().SetActive(isHiveUnlocked);
    // The garden button depends on the hive's unlock as well, so both appear together.
    _gardenViewButton->GetNode().SetActive(isHiveUnlocked);
    _overworldViewButton->GetNode().SetActive(Game().milestoneManager.PlayerLevel() >=
                                              MilestoneManager::PLAYER_LEVEL_OVERWORLD_UNLOCKED);

    // A place calls only from elsewhere: a hive that needs attention shows no badge while the
    // player is in it.
    SetBadge(*_hiveViewAttentionBadge, canGoToHive && Game().hiveManager.DoesRequireAttention());
    SetBadge(*_gardenViewAttentionBadge, canGoToGarden && Game().gardenManager.DoesRequireAttention());
    SetBadge(*_overworldViewAttentionBadge,
             canGoToOverworld && (Game().overworldManager.DoesRequireAttention() ||
                                  Game().expeditionManager.DoesRequireAttention() ||
                                  Game().forestFriendManager.DoesRequireAttention()));
}

void StatusHUDSceneAssistant::UpdatePowerDisplayBar() {
    const MilestoneManager& milestones = Game().milestoneManager;
    // With 30 XP and a target of 120 the fill is 0.25. Both numbers are made floats before
    // dividing, as whole numbers would give 0 until the target was reached. The test for a target
    // above 0 also keeps the division from a zero.
    const int target = milestones.GetXPTargetForLevel(milestones.PlayerLevel());
    // A level that needs nothing shows as full, and so does the last.
    const float fill =
        target > 0 && !milestones.IsAtLastLevel()
            ? static_cast<float>(Game().inventory.GetAmount(CurrencyType::XP)) / static_cast<float>(target)
            : 1.0f;
    _xpPowerBar->SetFillAmount(fill);
    _xpStarImage->SetFillAmount(fill);
    // Every update of the bar also shows the panel, including the first one after the load.
    DisplayXPProgress();
}

// Ends a show in progress before starting the next, so two routines never move the root at once.
void StatusHUDSceneAssistant::DisplayXPProgress() {
    StopXPDisplay();
    _xpDisplay = StartRoutine(ShowAndHideXP());
}

// A new trigger starts the whole show again, so the panel stays in while the experience keeps coming.
Routine StatusHUDSceneAssistant::ShowAndHideXP() {
    co_await Play(AnchorMinTo(*_xpRoot, _xpRootAnchorMin, _xpShowHideDuration, Ease::InSine));
    co_await Seconds(_xpShowAnimationDuration);
    // Only the height changes; x keeps its shown value, so the panel slides straight up or down.
    co_await Play(AnchorMinTo(*_xpRoot, {_xpRootAnchorMin.x, _xpRootHiddenAnchorMinY}, _xpShowHideDuration,
                              Ease::InSine));
    // The show has run its course, so its handle is let go.
    _xpDisplay = {};
}

// Stops the routine as well as the tweens on the root, as a slide left running would pull against
// the next one. It is also called on teardown, hence the test that the root still exists.
void StatusHUDSceneAssistant::StopXPDisplay() {
    _xpDisplay.Stop();
    _xpDisplay = {};
    if (_xpRoot) KillTweens(*_xpRoot);
}

// Called at the start of a scene change as well, so the bees of the old place don't stand in the
// strip while the new one loads.
void StatusHUDSceneAssistant::EmptyBeeStrip() {
    _beeStatusPortraitHolder->DestroyAllChildren();
}

// Every fill starts from an empty strip: a cutscene's scene change can complete on top of the fill that the
// HUD's own load queued, and the bees would stand in it twice.
void StatusHUDSceneAssistant::FillBeeStrip() {
    EmptyBeeStrip();
    const std::optional<std::string> job = CurrentBeeJob();
    if (!job) return;
    for (const auto& [id, bee] : Game().beeManager.BeesCollection()) {
        if (bee->Job() != *job) continue;
        // Create gives the portrait its bee and loader, without which the update below would
        // return at once.
        BeeStatusPortrait& portrait = Game().beeStatusPortraitFactory.Create(*bee, Game().assetLoader);
        portrait.GetNode().SetParent(*_beeStatusPortraitHolder);
        // The portrait starts hidden and listens only for later task changes, so the first picture
        // has to be asked for here.
        portrait.UpdateBeePortrait();
    }
}

// The job is worked out after the wait, so the strip fits the scene that is current in the next
// frame.
Routine StatusHUDSceneAssistant::FillBeeStripNextFrame() {
    co_await NextFrame();
    FillBeeStrip();
}

// The hive has two scenes, and either one counts. Navigation, the buttons and the bee strip share
// this test, so a further floor would have to be added here.
bool StatusHUDSceneAssistant::IsInHive() const {
    return GetSceneLoader().IsSceneLoaded(HIVE_SCENE_NAME) ||
           GetSceneLoader().IsSceneLoaded(HIVE_WORKSHOP_SCENE_NAME);
}

// Reads the loaded scenes rather than a flag of its own, so there is nothing to keep in step when
// the palette opens or closes.
bool StatusHUDSceneAssistant::IsPaletteOpen() const {
    return GetSceneLoader().IsSceneLoaded(ITEM_PALETTE_SCENE_NAME);
}

}  // namespace Quillmere
