/*
 * Places a banner just beyond the right edge of the screen, then slides it in or sends it out over
 * the top. The factory measures and names the banner, and a later call to AnimatePanel starts the
 * movement. The holder node carries the motion.
 */
#include "world/overworld/view/NewLocationDiscoveredPanel.h"

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutPass.h"

namespace Quillmere {

NewLocationDiscoveredPanel& NewLocationDiscoveredPanel::Factory::Create(
    const std::string& locationName) const {
    NewLocationDiscoveredPanel& banner = Make();
    banner.Setup(locationName);
    return banner;
}

void NewLocationDiscoveredPanel::ReadFields(Fields& fields) {
    fields.Require("locationName", _locationName);
    fields.Require("movementHolder", _movementHolder);
}

void NewLocationDiscoveredPanel::Setup(const std::string& locationName) {
    const Canvas* canvas = _movementHolder->FindAbove<Canvas>();
    _canvasScaleFactor = canvas ? canvas->ScaleFactor() : 1;
    // Layout runs before the holder is measured, because the starting place depends on its width.
    LayOutNow(GetNode());
    const glm::vec2 screen = GetEngine().GetScreen().size;
    const Rect rect = _movementHolder->WorldRect();
    // On a screen 1000 wide, a holder 400 wide gets x = 1000 + 200 = 1200.
    _movementHolder->SetPosition({screen.x + rect.Size().x * 0.5f, _movementHolder->Position().y});
    _locationName->SetText(locationName);
}

void NewLocationDiscoveredPanel::AnimatePanel(bool animatePanelIn) {
    Node& holder = *_movementHolder;
    if (animatePanelIn) {
        Play(LocalMoveXTo(holder, 0, SLIDE_IN_SECONDS, Ease::InOutBack));
        return;
    }
    const float top = GetEngine().GetScreen().size.y + holder.WorldRect().Size().y * 0.5f;
    Play(MoveYTo(holder, top, SLIDE_OUT_SECONDS, Ease::InOutBack));
}

}  // namespace Quillmere
