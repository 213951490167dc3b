/*
 * Declares the assistant that runs the status HUD's scene. Init gathers the managers it depends on
 * into one optional Services, and the private code can reach them through Game(), so Init has to
 * come before anything that uses them. The scene's nodes, buttons and badges are kept as handles
 * beside it. Work that spreads over several frames is declared as a Routine, and one RoutineHandle
 * is kept as a member so that it lasts between calls.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hud/status/view/BeeStatusPortrait.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/scenes/PlaceholderUISceneAssistant.h"
#include "shell/widgets/AttentionBadgeUI.h"

namespace Quillmere {

// These types appear here just as references, so a declaration is enough. BeeStatusPortrait needs
// its full header, because the nested Factory type cannot be named while the enclosing class is
// incomplete.
class BeeManager;
class DataStore;
class ExpeditionManager;
class ForestFriendManager;
class GameCore;
class GardenManager;
class HiveManager;
class HudManager;
class Inventory;
class ItemManager;
class MilestoneManager;
class ModalDialogManager;
class OverworldManager;
class TutorialManager;
class ViewContextManager;

// The HUD over the game scenes: the level and its experience, the currencies, the way to the other places,
// the settings and the energy shop. Its parts arrive as the player's level rises, and the counters and
// buttons are where gained items fly.
class StatusHUDSceneAssistant final : public PlaceholderUISceneAssistant {
public:
    // Holds references, so no member can be null or be pointed elsewhere later, and the struct can
    // be neither default-constructed nor assigned. It owns nothing: the managers have to outlive
    // their use here.
    struct Services {
        GameCore& gameCore;
        ViewContextManager& viewContextManager;
        HapticFeedbackManager& haptics;
        MilestoneManager& milestoneManager;
        TutorialManager& tutorialManager;
        Inventory& inventory;
        HiveManager& hiveManager;
        OverworldManager& overworldManager;
        ExpeditionManager& expeditionManager;
        ForestFriendManager& forestFriendManager;
        GardenManager& gardenManager;
        BeeManager& beeManager;
        ModalDialogManager& modalDialogManager;
        AnalyticsManager& analyticsManager;
        ItemManager& itemManager;
        DataStore& dataStore;
        HudManager& hudManager;
        BeeStatusPortrait::Factory& beeStatusPortraitFactory;
        AssetLoader& assetLoader;
    };

    // A second call would replace the whole set, since emplace destroys the old Services before it
    // builds the new one.
    void Init(GameCore& gameCore, ViewContextManager& viewContextManager, HapticFeedbackManager& haptics,
              MilestoneManager& milestoneManager, TutorialManager& tutorialManager, Inventory& inventory,
              HiveManager& hiveManager, OverworldManager& overworldManager,
              ExpeditionManager& expeditionManager, ForestFriendManager& forestFriendManager,
              GardenManager& gardenManager, BeeManager& beeManager, ModalDialogManager& modalDialogManager,
              AnalyticsManager& analyticsManager, ItemManager& itemManager, DataStore& dataStore,
              HudManager& hudManager, BeeStatusPortrait::Factory& beeStatusPortraitFactory,
              AssetLoader& assetLoader) {
        // The arguments fill the struct by position. A new service needs its place in the struct,
        // in the parameter list and in this call, in the same order.
        _services.emplace(gameCore, viewContextManager, haptics, milestoneManager, tutorialManager, inventory,
                          hiveManager, overworldManager, expeditionManager, forestFriendManager,
                          gardenManager, beeManager, modalDialogManager, analyticsManager, itemManager,
                          dataStore, hudManager, beeStatusPortraitFactory, assetLoader);
    }

    void SwitchToHive();
    void SwitchToGarden();
    void SwitchToOverworld();
    void BackButtonPressed();
    void SettingsButtonPressed();
    void BuyEnergyButtonPressed();
    // Public way to the private experience display, for a touch on the star.
    void OnStarTouch() { DisplayXPProgress(); }

    // The job whose bees the strip shows here, or none.
    std::optional<std::string> CurrentBeeJob() const;

private:
    // A gate given just a holder carries level 0 and hides with the palette; a part that should
    // stay visible beside the palette has to set the last member to false.
    struct Gate {
        Handle<Node> holder;
        int aboveLevel = 0;
        bool hidesWithPalette = true;
    };

    // These overrides are private, so outside code reaches them through the base class's virtual
    // calls and not on this type directly.
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;
    Routine StartSequence() override;

    void HandleGameLoaded();
    void RegisterViewContexts();
    void RegisterFlowerContext();
    void HandleSceneChangeComplete();
    void HandleSceneAddedOrRemoved(const std::string& sceneName);
    void HandleItemChanged(const std::string& itemID);

    void UpdateHUDVisibility();
    void RefreshButtonStates();
    void UpdatePowerDisplayBar();
    void DisplayXPProgress();
    Routine ShowAndHideXP();
    void StopXPDisplay();
    void EmptyBeeStrip();
    void FillBeeStrip();
    Routine FillBeeStripNextFrame();

    bool IsInHive() const;
    bool IsPaletteOpen() const;
    void Navigate(const char* sceneName, const char* analyticsEvent, bool isAlreadyThere);

    // Dereferences without a check, so a call before Init is undefined behaviour. The const covers
    // the struct and not the managers behind its references, which is why const methods such as
    // CurrentBeeJob can still use them in full.
    const Services& Game() const { return *_services; }

    // Empty until Init. It is optional because Services, made of references, has no default state
    // to start from.
    std::optional<Services> _services;

    Handle<Node> _xpRoot, _energyRoot, _nectarRoot, _hcRoot;
    Handle<Node> _hiveRoot, _gardenRoot, _overworldRoot;
    Handle<Node> _beeStatusPortraitHolder;
    Handle<Image> _xpPowerBar, _xpStarImage;
    Handle<Button> _hiveViewButton, _gardenViewButton, _overworldViewButton, _buildingViewBackButton;
    Handle<AttentionBadgeUI> _hiveViewAttentionBadge, _gardenViewAttentionBadge, _overworldViewAttentionBadge;
    Handle<Node> _navBacking;
    Handle<Node> _internalHolderEnergy, _internalHolderSC, _internalHolderHC, _internalHolderBees,
        _internalHolderNavigation, _internalHolderSettings, _internalHolderLevel, _externalHolderNavigation,
        _internalHolderBuyEnergy;

    // A height alone, whereas _xpRootAnchorMin below has both coordinates and starts at zero.
    float _xpRootHiddenAnchorMinY = 0.75f;
    float _xpShowHideDuration = 0.5f;       // seconds, each way
    float _xpShowAnimationDuration = 3.5f;  // seconds shown
    glm::vec2 _xpRootAnchorMin{};
    RoutineHandle _xpDisplay;
};

}  // namespace Quillmere
