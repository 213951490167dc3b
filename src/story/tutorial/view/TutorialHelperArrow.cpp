/*
 * Fades the arrow in, then punches its picture along the line to the target until SignalDestroy
 * fades it out and destroys the node.
 */
#include "story/tutorial/view/TutorialHelperArrow.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace Quillmere {

void TutorialHelperArrow::ReadFields(Fields& fields) {
    fields.Require("arrowImage", _arrowImage);
    fields.Read("punchDistance", _punchDistance);
}

void TutorialHelperArrow::Start() {
    _arrowImage->SetAlpha(0);
    StartRoutine(Appear());
}

Routine TutorialHelperArrow::Appear() {
    // The creator sets the arrow distance right after creation, so the rest position is read a
    // frame later.
    co_await NextFrame();
    if (_isLeaving) co_return;
    Play(FadeTo(*_arrowImage, 1, FADE_SECONDS));
    Node& picture = _arrowImage->GetNode();
    const glm::vec2 rest = picture.LocalPosition();
    // Normalising a zero vector would give NaN. At a distance of 100, rest is {-100, 0} and along
    // is {-1, 0}.
    const glm::vec2 along = rest == glm::vec2{} ? glm::vec2{} : glm::normalize(rest);
    while (!_isLeaving) {
        co_await Seconds(0.1f);
        picture.SetLocalPosition(rest);
        co_await Play(Punch(picture, _punchDistance * along, 2, 2, 0));
        co_await Seconds(1.5f);
    }
}

void TutorialHelperArrow::SignalDestroy() {
    if (std::exchange(_isLeaving, true)) return;
    Play(FadeTo(*_arrowImage, 0, FADE_SECONDS).OnComplete([this] { GetNode().Destroy(); }));
}

}  // namespace Quillmere
