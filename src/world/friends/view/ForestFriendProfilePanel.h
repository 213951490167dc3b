#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/Installer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/scenes/PlaceholderUISceneAssistant.h"
#include "world/friends/view/ForestFriendRequestElement.h"

namespace Quillmere {

class DataStore;
class ForestFriend;
class ForestFriendManager;
class GameCore;
class SceneLoader;
struct FriendshipLevelData;

inline constexpr const char* FOREST_FRIEND_PROFILE_PANEL = "ForestFriendProfilePanel";
inline constexpr const char* INVENTORY_MENU_SCENE_NAME = "InventoryMenu";

// One heart of the profile's row; its picture's scale shows how full it is.
class ForestFriendHeart final : public Component {
public:
    void SetScale(float heartScale) { _scalableHeartImage->GetNode().SetScale(heartScale); }
    float Fill() const { return _scalableHeartImage->GetNode().Scale().x; }

private:
    void ReadFields(Fields& fields) override { fields.Require("scalableHeartImage", _scalableHeartImage); }

    Handle<Image> _scalableHeartImage;
};

// A friend's card: name, title and story, a heart for each level, and the open errands. Any errand being
// fulfilled closes it, as does a tap beside it.
class ForestFriendProfilePanel final : public Component {
public:
    static constexpr float LEAST_HEART = 0.05f;
    static constexpr float MOST_HEART = 0.95f;

    Event<> OnPanelClose;  // as the panel goes, however it was closed

    void Init(ForestFriendManager& forestFriendManager, const DataStore& dataStore, GameCore& gameCore,
              ForestFriendRequestElement::Factory& requestElementFactory, SceneLoader& sceneLoader);

    void SetupPanel(ForestFriend& forestFriend);
    void CloseRequested();

private:
    void ReadFields(Fields& fields) override;
    void OnDestroy() override;
    void Setup();
    void SetupHeartsHolder(const FriendshipLevelData& levelData);
    void SetupRequestHolder();

    ForestFriendManager* _forestFriendManager = nullptr;
    const DataStore* _dataStore = nullptr;
    GameCore* _gameCore = nullptr;
    ForestFriendRequestElement::Factory* _requestElementFactory = nullptr;
    SceneLoader* _sceneLoader = nullptr;

    Handle<Text> _forestFriendNameText;
    Handle<Text> _forestFriendLevelText;
    Handle<Text> _forestFriendDescriptionText;
    Handle<Node> _requestsHolder;
    Handle<Node> _activeRequestsHolder;
    std::vector<Handle<ForestFriendHeart>> _forestFriendHeartList;
    Handle<PlaceholderUISceneAssistant> _uiSceneAssistant;
    std::string _forestFriendID;
    bool _isClosing = false;
};

// Dims the home behind the profile; a tap there closes it.
class ForestFriendProfilePanelSceneAssistant final : public PlaceholderUISceneAssistant {
private:
    Routine StartSequence() override;
};

// Offers the profile's errand rows.
class ForestFriendProfilePanelSceneInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override;

private:
    void ReadFields(Fields& fields) override;

    Handle<Node> _requestsHolder;
    std::string _requestTemplate = "ForestFriendRequest";
};

}  // namespace Quillmere
