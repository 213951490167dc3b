/*
 * Fills a panel with text and places it above a screen point, inside the screen's edges. Setup
 * stores the point, so the same placement can run again whenever the screen changes.
 */
#include "shell/widgets/Tooltip.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutPass.h"

namespace Quillmere {
namespace {

constexpr float LIFT = 50;  // canvas units between the anchor and the panel

}  // namespace

Tooltip& Tooltip::Setup(std::string itemHeading, std::string itemBody, glm::vec2 anchor,
                        glm::vec2 positionOffset) {
    _headingText->SetText(std::move(itemHeading));
    _bodyText->SetText(std::move(itemBody));
    _anchor = anchor + positionOffset;
    UpdatePosition();
    return *this;
}

void Tooltip::ReadFields(Fields& fields) {
    fields.Require("headingText", _headingText);
    fields.Require("bodyText", _bodyText);
}

void Tooltip::Start() {
    Listen(GetEngine().OnScreenChanged, &Tooltip::UpdatePosition);
    _audioController->FireAndForget("event:/SFX/DisplayToolTip");
}

void Tooltip::UpdatePosition() {
    Node& panel = GetNode();
    // New text can change the panel's size, so it is laid out before it is measured.
    LayOutNow(panel);
    const float scale = Handle<Canvas>(panel.FindAbove<Canvas>())->ScaleFactor();
    const glm::vec2 half = panel.Size() * scale / 2.0f;
    // This is the panel's centre in pixels. At scale 2, a panel 100 units high has a half height
    // of 100, so its centre stands 200 pixels above the anchor.
    const glm::vec2 wanted = _anchor + glm::vec2(0, LIFT * scale + half.y);
    // Where it cannot fit, the left and bottom edges win.
    panel.SetPosition(glm::max(glm::min(wanted, glm::vec2(GetEngine().GetScreen().size) - half), half));
}

}  // namespace Quillmere
