#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "shell/assets/AssetLoader.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/widgets/FloatingHelpText.h"
#include "world/overworld/view/OverworldLocationType.h"

namespace Quillmere {

class DataStore;
class GameCore;
class Inventory;
class OverworldManager;
class OverworldSceneAssistant;
class OverworldView;

// A place on the map: a building, a friend's home, a site or a landmark. It stands on its cell, looks
// unknown until its token is held, plays its reveal when the map finds it, and turns a tap into the right
// action.
class OverworldLocationView : public Component, public IPressListener, public IDragListener {
public:
    using HelpTextFactory = Named<const FloatingHelpText::Factory, "UndiscoveredLocation">;
    // Where the unknown picture rises to as it goes, in its own place's units, and how large it grows.
    static constexpr float REVEAL_RISE = 1.5f;
    static constexpr float REVEAL_SCALE = 2.0f;

    void Init(GameCore& gameCore, OverworldView& overworldView, OverworldSceneAssistant& sceneAssistant,
              HapticFeedbackManager& hapticFeedbackManager, Inventory& inventory, const DataStore& dataStore,
              AssetLoader& assetLoader, OverworldManager& overworldManager, HelpTextFactory helpTextFactory);

    const std::string& LocationID() const { return _locationID; }
    OverworldLocationType LocationType() const { return _locationType; }
    glm::vec2 MarkerDisplayOffset() const { return _markerDisplayOffset; }
    const std::string& LocationName() const { return _locationName; }
    glm::ivec2 GridPosition() const { return _gridPosition; }
    bool IsDataOnlyLocation() const { return _isDataOnlyLocation; }

    bool IsDiscovered() const;
    bool IsLocked() const;
    // Snaps to the cell; a place that is only data switches itself off.
    void Setup();
    void PassPointerClickToExpeditionMarker(const std::string& locationID);

protected:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnDestroy() override;
    void OnPointerDown(Pointer& pointer) override;
    void OnPointerUp(Pointer& pointer) override;
    void OnDrag(Pointer&) override { _hasBeenDragged = true; }

    // Runs once the game has loaded.
    virtual void OnLoadComplete();
    virtual void SetupOverworldView() {}
    virtual void RefreshAttention() {}
    virtual void HandleTap() {}

    // Whether this place waits for the map to reveal it.
    bool IsAwaitingDiscovery() const;
    void ShowUndiscovered();

    GameCore& Core() const { return *_gameCore; }
    OverworldView& Map() const { return *_overworldView; }
    HapticFeedbackManager& Haptics() const { return *_hapticFeedbackManager; }
    Inventory& Items() const { return *_inventory; }
    const DataStore& Data() const { return *_dataStore; }
    AssetLoader& Assets() const { return *_assetLoader; }
    OverworldManager& Overworld() const { return *_overworldManager; }
    SpriteRenderer& Picture() const { return *_spriteRenderer; }

    std::string _locationID;
    OverworldLocationType _locationType = OverworldLocationType::ExpeditionStory;
    std::string _locationName;

private:
    void OnPlayDiscoveryAnimation(const std::string& locationID);
    void RefreshAttentionAfterDiscoveries();

    GameCore* _gameCore = nullptr;
    OverworldView* _overworldView = nullptr;
    OverworldSceneAssistant* _sceneAssistant = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
    Inventory* _inventory = nullptr;
    const DataStore* _dataStore = nullptr;
    AssetLoader* _assetLoader = nullptr;
    OverworldManager* _overworldManager = nullptr;
    const FloatingHelpText::Factory* _helpTextFactory = nullptr;

    glm::vec2 _markerDisplayOffset{0, 0.9f};
    std::optional<std::string> _requiredDiscoverTokenID;
    bool _isDataOnlyLocation = false;
    Handle<SpriteRenderer> _spriteRenderer;
    Handle<SpriteRenderer> _undiscoveredSpriteRenderer;
    glm::ivec2 _gridPosition{};
    bool _hasBeenDragged = false;
    Handle<FloatingHelpText> _undiscoveredHelpText;
    Lifetime _awaitingReveal;
    bool _refreshesAfterDiscoveries = false;
};

}  // namespace Quillmere
