#pragma once

#include "engine/base/Guard.h"
#include "engine/scene/Component.h"

namespace Quillmere {

class GameCore;
class GardenManager;
class HudManager;
class OverworldManager;

// Frames the screen with a black bar above and below while a scripted moment plays, and clears the rest of
// the HUD meanwhile. Moments may overlap: the HUD returns when the last one ends.
class LetterboxingViewManager final : public Component {
public:
    static constexpr float BAR_ANIMATION_TIME = 0.75f;  // seconds
    static constexpr const char* SCENE_NAME = "LetterboxingViewHUD";

    void Init(GameCore& gameCore, GardenManager& gardenManager, OverworldManager& overworldManager,
              HudManager& hudManager) {
        _gameCore = &gameCore;
        _gardenManager = &gardenManager;
        _overworldManager = &overworldManager;
        _hudManager = &hudManager;
    }

    void ShowBars();
    // An end without its start changes nothing.
    void HideBars(float duration, bool unhideHud);
    int MomentsPlaying() const { return static_cast<int>(_hudHides.size()); }

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void HandleGameLoaded();
    void EndMoment() { HideBars(BAR_ANIMATION_TIME, true); }

    GameCore* _gameCore = nullptr;
    GardenManager* _gardenManager = nullptr;
    OverworldManager* _overworldManager = nullptr;
    HudManager* _hudManager = nullptr;

    Handle<Node> _barTopScreen;
    Handle<Node> _barBottomScreen;
    glm::vec2 _barTopScreenAnchorMin{};
    glm::vec2 _barBottomScreenAnchorMax{};
    // One for each moment that has begun and not ended. Whatever happens to this view, they are given back.
    std::vector<Guard> _hudHides;
};

}  // namespace Quillmere
