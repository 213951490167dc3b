#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Quillmere {

class DataStore;
class ForestFriendManager;
class GameCore;

// A developers' readout of one forest friend's points. It is switched off: it hides itself as it starts.
class ForestFriendDebugPanel final : public Component {
public:
    void Init(GameCore& gameCore, DataStore& dataStore, ForestFriendManager& forestFriendManager) {
        _gameCore = &gameCore;
        _dataStore = &dataStore;
        _forestFriendManager = &forestFriendManager;
    }

private:
    void ReadFields(Fields& fields) override;
    void Start() override { GetNode().SetActive(false); }

    GameCore* _gameCore = nullptr;
    DataStore* _dataStore = nullptr;
    ForestFriendManager* _forestFriendManager = nullptr;
    std::string _friendID;
    Handle<Text> _nameText;
    Handle<Text> _pointsText;
    int _lastPoints = -1;
};

}  // namespace Quillmere
