#pragma once

#include <tsl/ordered_map.h>

#include <map>
#include <string>

#include "engine/scene/Fields.h"
#include "shell/widgets/InputBlocker.h"
#include "world/expeditions/view/ExpeditionViewMarker.h"
#include "world/overworld/view/NewLocationDiscoveredPanel.h"

namespace Quillmere {

class CutsceneManager;
class DataStore;
class Expedition;
class ExpeditionManager;
class GameCore;
class HudManager;
class ModalDialogManager;
class OffScreenIndicatorPanel;
class OverworldLocationView;
class OverworldManager;
class OverworldSceneAssistant;
class SceneLoader;

// The heart of the map: it knows every place and marker on it, sets the fog from the player's tokens, and
// plays the two scripted moments that a won token brings, the fog lifting and a place being found.
//
// Each moment takes over the dialog hold that came with its token, and gives it back, with its input
// blocker, the letterbox bars' end event and the map's flags, however it ends: at its last step, by an
// error, or with the scene.
class OverworldView final : public Component {
public:
    static constexpr glm::vec2 UNSDISCOVERED_LOCATION_MARKER_OFFSET{0, 0.35f};

    Event<std::string> OnPlayDiscoveryAnimation;  // the location's ID
    Event<> OnRefreshOverworldLocationAttentionBadges;

    void Init(GameCore& gameCore, OverworldSceneAssistant& sceneAssistant, OverworldManager& overworldManager,
              ExpeditionManager& expeditionManager, InputBlocker::Factory& inputBlockerFactory,
              ModalDialogManager& modalDialogManager, const DataStore& dataStore, SceneLoader& sceneLoader,
              CutsceneManager& cutsceneManager, OffScreenIndicatorPanel& indicatorPanel,
              const ExpeditionViewMarker::Factory& markerFactory,
              const NewLocationDiscoveredPanel::Factory& bannerFactory, Log& log);

    const tsl::ordered_map<std::string, Handle<ExpeditionViewMarker>>& ExpeditionMarkers() const {
        return _expeditionMarkers;
    }
    bool IsOverworldLocationViewRegistered(const std::string& locationID) const {
        return _overworldLocations.contains(locationID);
    }
    OverworldLocationView& GetOverworldLocationView(const std::string& locationID) const;
    bool IsGridPositionLocked(glm::ivec2 cell) const;
    bool IsSequencePlaying() const { return _sequencesRunning > 0; }

    void DiscoverLocationAnimation(const std::string& expeditionID, const std::string& locationID);
    void UnlockFogSection(const std::string& fogSection, const std::string& expeditionID);

    void CreateExpeditionMarker(const std::shared_ptr<Expedition>& expedition);
    void OnExpeditionCreated(const std::string& expeditionID);
    void OnObjectDestroyed(const std::string& expeditionID);

private:
    void ReadFields(Fields& fields) override { fields.Require("locationViewRoot", _locationViewRoot); }
    void Start() override;
    void Setup();
    void PanToAffordableFogExpedition();
    Routine PanAfterAWhile(glm::vec2 point);
    void UnloadUIScenesForTransition();
    void AnimateFogTiles(const std::string& fogSection);

    // Lets one moment play at a time; a second waits for the first.
    Routine WaitForTurn();
    Routine ClearFog(std::string fogSection, std::string expeditionID);
    Routine DiscoverLocation(std::string expeditionID);
    Guard IndicatorsHidden();

    GameCore* _gameCore = nullptr;
    OverworldSceneAssistant* _sceneAssistant = nullptr;
    OverworldManager* _overworldManager = nullptr;
    ExpeditionManager* _expeditionManager = nullptr;
    InputBlocker::Factory* _inputBlockerFactory = nullptr;
    ModalDialogManager* _modalDialogManager = nullptr;
    const DataStore* _dataStore = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    CutsceneManager* _cutsceneManager = nullptr;
    OffScreenIndicatorPanel* _indicatorPanel = nullptr;
    Log* _log = nullptr;
    const ExpeditionViewMarker::Factory* _markerFactory = nullptr;
    const NewLocationDiscoveredPanel::Factory* _bannerFactory = nullptr;

    Handle<Node> _locationViewRoot;
    std::map<std::string, Handle<OverworldLocationView>> _overworldLocations;
    tsl::ordered_map<std::string, Handle<ExpeditionViewMarker>> _expeditionMarkers;
    Lifetime _listening;  // the manager's events, heard once however often the set-up runs
    bool _isSetUp = false;
    int _sequencesRunning = 0;  // playing or waiting for their turn
    bool _isSequencePlaying = false;
};

}  // namespace Quillmere
