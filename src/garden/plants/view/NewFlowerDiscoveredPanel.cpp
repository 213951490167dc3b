/*
 * Places, fills and animates the discovery banner, and runs the twinkle of its stars. Setup leaves
 * the banner off screen with its name and picture transparent; the caller then plays the slide and
 * the two pops through the handles returned.
 */
#include "garden/plants/view/NewFlowerDiscoveredPanel.h"

#include "core/data/DataStore.h"
#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace Quillmere {

NewFlowerDiscoveredPanel& NewFlowerDiscoveredPanel::Setup(const std::string& flowerID, bool) {
    const glm::vec2 screen = GetEngine().GetScreen().size;
    Node& holder = *_movementHolder;
    // Half the banner's scaled width past the right edge: 400 wide at scale 1.5 on a 1080 screen
    // gives 300 + 1080 = 1380.
    holder.SetPosition({CanvasScale() * holder.Size().x * 0.5f + screen.x, holder.Position().y});
    _flowerText->SetText(_dataStore->GetBasicDataDetailsForID(flowerID).Name);
    _flowerText->SetAlpha(0);
    _flowerImage->SetAlpha(0);
    _assetLoader->LoadFlowerSpriteAsync(flowerID, GrowStage::Active, 0,
                                        _flowerImage->Bind(&Image::SetSprite));
    return *this;
}

TweenHandle NewFlowerDiscoveredPanel::AnimatePanel(bool animatePanelIn) {
    Node& holder = *_movementHolder;
    if (animatePanelIn) return Play(LocalMoveXTo(holder, 0, SLIDE_IN_SECONDS, Ease::InOutBack));
    const float above = CanvasScale() * holder.Size().y * 0.5f + GetEngine().GetScreen().size.y;
    return Play(MoveYTo(holder, above, SLIDE_OUT_SECONDS, Ease::InOutBack));
}

// Scale and fade last equally long, so the returned scale tween also stands for the end of the
// fade.
TweenHandle NewFlowerDiscoveredPanel::PopIn(Node& node, Drawable& drawable) {
    node.SetScale(0.0f);
    Play(FadeTo(drawable, 1, POP_SECONDS));
    return Play(ScaleTo(node, 1.0f, POP_SECONDS, Ease::OutBack));
}

float NewFlowerDiscoveredPanel::CanvasScale() const {
    // Sizes are in canvas units and positions in screen units; without a canvas above, the two are
    // taken as equal.
    const Canvas* canvas = _movementHolder->FindAbove<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

void NewFlowerDiscoveredPanel::ReadFields(Fields& fields) {
    fields.Require("flowerText", _flowerText);
    fields.Require("movementHolder", _movementHolder);
    fields.Require("flowerImage", _flowerImage);
}

void StarSparkle::ReadFields(Fields& fields) {
    fields.Require("sparkleImage", _sparkleImage);
}

void StarSparkle::Start() {
    Image& star = *_sparkleImage;
    star.SetAlpha(0);
    const float delay = GetEngine().EffectsRandom().Between(0, 1);
    // One round lasts 1.1 seconds: 0.3 up, 0.3 down and 0.5 dark.
    Sequence twinkle;
    twinkle.Append(FadeTo(star, 1, 0.3f, Ease::InOutSine))
        .Append(FadeTo(star, 0, 0.3f, Ease::InOutSine))
        .Interval(0.5f);
    twinkle.Loop().Delay(delay);  // once, before the first round
    _sparkleSequence = Play(std::move(twinkle));
}

}  // namespace Quillmere
