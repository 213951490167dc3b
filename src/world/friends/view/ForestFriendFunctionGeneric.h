#pragma once

#include <string>

#include "engine/base/Guard.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "shell/widgets/InputBlocker.h"
#include "world/friends/view/AnimationHeart.h"
#include "world/friends/view/ForestFriendRequestElement.h"

namespace Quillmere {

class DataStore;
class ForestFriend;
class ForestFriendChatPanel;
class ForestFriendManager;
class ForestFriendPanelButton;
class GameCore;
class ModalDialogManager;
class Random;
struct ForestFriendData;
struct FriendshipLevelData;

// The heart of a friend's home. On the way in it settles a pending level and plays the day's boon; a gift
// from the inventory plays the errand's check mark, the friend's answer and the hearts flying home.
class ForestFriendFunctionGeneric final : public Component {
public:
    static constexpr float HEART_FAN_RADIUS = 300;  // canvas units

    Event<> OnGiftAnimationFinished;

    void Init(GameCore& gameCore, const DataStore& dataStore, ForestFriendManager& forestFriendManager,
              ForestFriendChatPanel& chatPanel, AnimationHeart::Factory& heartFactory,
              ForestFriendRequestElement::Factory& requestElementFactory,
              InputBlocker::Factory& inputBlockerFactory, ModalDialogManager& modalDialogManager,
              Random& random);

    const std::string& ForestFriendID() const { return _forestFriendID; }
    ForestFriend& GetForestFriend();
    const FriendshipLevelData& LevelData();

    void Rebuild();
    void SetupActiveRequestPanel();
    void SayHelloQuip();
    void BuildNewRequest();
    void BuildGiftFromForestFriend();
    void ItemGifted(const std::string& itemID);
    // From the inventory, once its perfect-gift flourish has ended.
    void GiftAnimationFinished() { OnGiftAnimationFinished.Raise(); }
    Routine AnimateHeartsAcrossTheScreen(int heartsToAnimate);

    // The directions, in degrees, in which that many hearts fan out.
    static std::vector<float> HeartAngles(int heartsToAnimate);
    static int HeartsForPoints(int points) { return std::max(1, points / 10); }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnDestroy() override;
    void SetUp();
    Routine BoonRoutine();
    Routine GiftSequence(std::string itemID);
    Routine GiftingAnimation(int hearts, int oldPoints, int newPoints, bool isLevelReached);
    void DestroyInputBlocker();

    GameCore* _gameCore = nullptr;
    const DataStore* _dataStore = nullptr;
    ForestFriendManager* _forestFriendManager = nullptr;
    ForestFriendChatPanel* _chatPanel = nullptr;
    AnimationHeart::Factory* _heartFactory = nullptr;
    ForestFriendRequestElement::Factory* _requestElementFactory = nullptr;
    InputBlocker::Factory* _inputBlockerFactory = nullptr;
    ModalDialogManager* _modalDialogManager = nullptr;
    Random* _random = nullptr;

    std::string _forestFriendID;
    Handle<Text> _subtitleText;
    Handle<ForestFriendPanelButton> _forestFriendPanelButton;
    Handle<Node> _activeRequestsPanel;
    Handle<Node> _requestsHolder;
    Handle<Node> _forestFriendInScene;
    Handle<Canvas> _buttonCanvas;

    ForestFriend* _forestFriend = nullptr;
    const ForestFriendData* _forestFriendData = nullptr;
    std::vector<Handle<ForestFriendRequestElement>> _activeRequestElements;
    Handle<InputBlocker> _inputBlocker;
    float _forestFriendCanvasScaleFactor = 1;
    // The hearts wait for the player to tap the friend's answer away, once per gift.
    Subscription _giftAnswerClosing;
    bool _isSetUp = false;
};

}  // namespace Quillmere
