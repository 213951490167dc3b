#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Quillmere {

class DataStore;
class ForestFriend;
class ForestFriendFunctionGeneric;
class ForestFriendProfilePanel;
class SceneLoader;

// The friendship button of a home: its heart shows how far the friend is through the level, and a tap opens
// or closes the profile.
class ForestFriendPanelButton final : public Component {
public:
    static constexpr float HEART_SLIDE = 160;  // canvas units to the right, while hearts fly in

    void Init(ForestFriendFunctionGeneric& forestFriendFunction, const DataStore& dataStore,
              SceneLoader& sceneLoader);

    void OnButtonClick();
    bool IsSelected() const { return _isSelected; }
    float HeartScale() const { return _scaleHeart->GetNode().Scale().x; }
    // Where the flying hearts go, in screen pixels.
    glm::vec2 HeartPosition() const { return _scaleHeart->GetNode().Position(); }

    // The heart beside the button shows how far the friend is through the level from the start.
    void ShowFill(const ForestFriend& forestFriend);
    // Shows the fill before the gift and slides the heart out. Ends after a frame, while the slide goes on. A
    // gift that reached a level fills the heart.
    Routine AnimateFriendshipHeartOut(const ForestFriend& forestFriend, int oldFriendshipPoints,
                                      int newFriendshipPoints, bool isLevelReached);
    Routine AnimateFriendshipHeartPulse();
    Routine AnimateFriendshipHeartIn();

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnDestroy() override;
    void ForgetProfilePanel();

    ForestFriendFunctionGeneric* _forestFriendFunction = nullptr;
    const DataStore* _dataStore = nullptr;
    SceneLoader* _sceneLoader = nullptr;

    Handle<Button> _button;
    Handle<Node> _closeButton;
    Handle<Node> _heartHolder;
    Handle<Image> _scaleHeart;
    Handle<ForestFriendProfilePanel> _profilePanel;
    Subscription _profileClosing;
    bool _isSelected = false;
    bool _hasProfilePanel = false;
    // The heart's fill, from 0 to 1, before and after a gift.
    float _scaleSize = 0;
    float _newScaleSize = 0;
    float _restingX = 0;
};

}  // namespace Quillmere
