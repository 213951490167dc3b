#pragma once

#include <optional>
#include <string>

#include "engine/base/Routine.h"

namespace Quillmere {

class CutsceneManager;
class DataStore;
class Expedition;
class GameCore;
class Log;
class ModalDialogManager;
class OverworldManager;
class SceneLoader;

// Carries what a confirmed expedition won for the map (a fog token or a discovery) to the map, whose view
// celebrates it. Begin it once, at the click that confirms, after the rewards are paid: it runs on the game,
// so neither the closing panel nor a full-screen story cutscene ends it.
//
// With a token it takes one dialog hold at once and leaves it with the overworld manager, where the map's
// sequence takes it over; it waits for the story's cutscene, goes to the map unless that is showing, and
// hands over. Should the map never come, the hold and the flags are given back.
class OverworldHandOff {
public:
    enum class Kind { None, Fog, Discovery };
    struct Token {
        Kind kind = Kind::None;
        std::string itemID;
    };

    OverworldHandOff(GameCore& gameCore, OverworldManager& overworldManager,
                     ModalDialogManager& modalDialogManager, SceneLoader& sceneLoader,
                     CutsceneManager& cutsceneManager, const DataStore& dataStore, Log& log)
        : _gameCore(gameCore),
          _overworldManager(overworldManager),
          _modalDialogManager(modalDialogManager),
          _sceneLoader(sceneLoader),
          _cutsceneManager(cutsceneManager),
          _dataStore(dataStore),
          _log(log) {}

    // The first base reward that is a fog token or, failing that, a discovery. A failed run wins neither.
    static Token FindToken(const Expedition& expedition);

    // False, and nothing follows, when the run brings the map nothing.
    bool Begin(const Expedition& expedition);

private:
    Routine HandOver(Token token, std::string expeditionID, std::string locationID);

    GameCore& _gameCore;
    OverworldManager& _overworldManager;
    ModalDialogManager& _modalDialogManager;
    SceneLoader& _sceneLoader;
    CutsceneManager& _cutsceneManager;
    const DataStore& _dataStore;
    Log& _log;
};

}  // namespace Quillmere
