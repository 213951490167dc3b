#pragma once

#include <string>
#include <vector>

#include "core/lifecycle/IRestartable.h"
#include "engine/base/Guard.h"

namespace Quillmere {

class SceneLoader;

// Keeps the HUD scenes that the game scene asks for on the screen, and takes them away while anybody wants
// the screen clear. Overlays that load during such a hide are removed at once.
class HudManager final : public IRestartable {
public:
    HudManager(SceneLoader& sceneLoader, Log& log) : _sceneLoader(sceneLoader), _log(log) {}

    // During a hide, this chooses what appears when the hide ends.
    void SetHudElements(const std::vector<std::string>& targetHudElements);

    // Hides nest, and only the outermost acts. The flag leaves the letterbox bars' HUD where it is.
    void HideHudElements(bool showLetterboxingTransition);
    void ShowHiddenHudElements();
    Guard HideScoped(bool showLetterboxingTransition);

    // Lets an overlay load during a hide for as long as the guard is held.
    Guard Spare(std::string sceneName);
    void UnloadHudElement(const std::string& sceneName);

    void Restart() override;

    // While a building's interior or a friend's home is open, the status HUD offers only the way out.
    bool InsideBuilding() const { return _insideBuilding; }
    void SetInsideBuilding(bool insideBuilding) { _insideBuilding = insideBuilding; }

private:
    bool IsHidden() const { return _hideHudReferences > 0; }
    void LoadHudElement(const std::string& sceneName);
    void TurnAway(const std::string& sceneName);

    SceneLoader& _sceneLoader;
    Log& _log;
    std::vector<std::string> _currentHudElements;  // shown, or waiting for the hide to end
    std::vector<std::string> _spared;
    int _hideHudReferences = 0;
    bool _insideBuilding = false;
    Subscription _turningAway;
};

}  // namespace Quillmere
