#pragma once

#include "engine/base/Guard.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/assets/AssetLoader.h"
#include "shell/widgets/InputBlocker.h"

namespace Quillmere {

class HudManager;
class ModalDialogManager;

// The friend's speech: the portrait slides in from the left, the bubble fades in, the line types itself, and
// a tap sends it all away. While a line shows, the HUD is hidden, dialogs wait and the home is dimmed.
class ForestFriendChatPanel final : public Component, public IPressListener {
public:
    static constexpr float SECONDS_PER_LETTER = 0.02f;

    Event<> OnChatPanelCloseStart;  // the line has been tapped away

    void Init(HudManager& hudManager, ModalDialogManager& modalDialogManager, AssetLoader& assetLoader,
              InputBlocker::Factory& inputBlockerFactory);

    // The portrait is a picture under Sprites/, such as "Characters/Friends/Lulu_Happy". A new line replaces
    // the one on screen.
    void Show(const std::string& image, const std::string& chatText);
    bool IsShowing() const { return _showCoroutine.IsRunning(); }
    void DestroyInputBlocker();

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void OnPointerClick(Pointer&) override { Tapped(); }

    void Tapped() const {
        if (_onTapped) _onTapped();
    }
    Routine ShowRoutine(std::string image, std::string chatText);
    void UpdateSpeechBubbleSize(const std::string& chatText);

    HudManager* _hudManager = nullptr;
    ModalDialogManager* _modalDialogManager = nullptr;
    AssetLoader* _assetLoader = nullptr;
    InputBlocker::Factory* _inputBlockerFactory = nullptr;

    Handle<Canvas> _sourceCanvas;
    Handle<Node> _rootTransform;
    Handle<Image> _forestFriendImage;
    Handle<Image> _speechBubbleImage;
    Handle<Text> _speechBubbleText;
    Handle<Node> _tapToContinueObject;
    glm::vec2 _onScreenPosition{0};
    glm::vec2 _maxSpeechBubbleSize{900, 400};

    glm::vec2 _offScreenPosition{0};
    Handle<InputBlocker> _inputBlocker;
    // Holds the hidden HUD and the dialog hold in its frame, so they go back however it ends.
    RoutineHandle _showCoroutine;
    std::function<void()> _onTapped;
};

}  // namespace Quillmere
