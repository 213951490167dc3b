#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quillmere {

class BeeManager;
class GameCore;
class SceneLoader;

// How many of this place's bees are free, out of all of them. A tap explains the count.
class BeeStatusEntry final : public Component {
public:
    // Design pixels below the counter. It is scaled with the canvas like the other counters' tooltips:
    // unscaled, it put the tooltip half a small window's height below the count.
    static constexpr float TOOLTIP_DROP = -380;

    void Init(SceneLoader& sceneLoader, BeeManager& beeManager, GameCore& gameCore) {
        _sceneLoader = &sceneLoader;
        _beeManager = &beeManager;
        _gameCore = &gameCore;
    }

    void OnButtonClick();
    void DisplayToolTip(bool display) { _button->SetInteractable(display); }
    // The job whose bees are counted here, or empty where none are.
    std::string CountedJob() const;

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void HandleGameLoaded();
    void Refresh();
    void SetUpTooltip(glm::vec2 anchor);

    SceneLoader* _sceneLoader = nullptr;
    BeeManager* _beeManager = nullptr;
    GameCore* _gameCore = nullptr;
    Handle<Text> _amountText;
    Handle<Button> _button;
};

}  // namespace Quillmere
