/*
 * Draws progress by moving the right-hand anchors of bar images within their parents. Setup picks
 * the mode and stores the total that later steps are divided by, so it has to come before the
 * dividers and the progress. Both of those first make sure that the layout has run, because an
 * anchor depends on the bar's measured height and its parent's width. Dividers and bar ends share
 * one conversion from step to anchor, which keeps them in line.
 */
#include "shell/widgets/ProgressBar.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutPass.h"

namespace Quillmere {

void ProgressBar::Setup(const Sprite* iconSprite, bool depleteSubBar, int totalAmount) {
    _barIcon->SetSprite(iconSprite);
    _depleteSubBar = depleteSubBar;
    _totalAmount = totalAmount;
    _subBarRoot->SetActive(depleteSubBar);
    if (depleteSubBar) {
        // In depleting mode UpdateProgress moves only the sub bar's two images, so the main bar is
        // filled once here.
        SetProgressBarFull(_mainBarFGImage->GetNode());
        Pulse(*_subBarBGImage, _subBarFGColor, _subBarBGColor);
    } else {
        Pulse(*_mainBarBGImage, _mainBarFGColor, _mainBarBGColor);
    }
}

void ProgressBar::SetupSegmentDividers(std::optional<std::span<const int>> segmentPositions) {
    if (_totalAmount == 0)
        throw InvalidOperationError("Cannot set up segment dividers before _totalAmount is set in Setup");
    // Clears the dividers of an earlier call, which would otherwise pile up under the new ones.
    _dividerRoot->DestroyAllChildren();
    EnsureLaidOut();

    const Node& usedBar = (_depleteSubBar ? _subBarFGImage : _mainBarFGImage)->GetNode();
    _dividerRoot->SetSizeDelta(
        {usedBar.SizeDelta().x, _depleteSubBar ? _dividerSubBarHeightOffset : _dividerMainBarHeightOffset});

    std::vector<int> positions;
    // An empty list gives no dividers, while no list at all gives one at each inner step: a total
    // of 5 puts them at 1, 2, 3 and 4, with none at the ends.
    if (segmentPositions) {
        positions.assign(segmentPositions->begin(), segmentPositions->end());
    } else {
        for (int step = 1; step < _totalAmount; ++step) positions.push_back(step);
    }
    const Color colour = _depleteSubBar ? _dividerSubBarColour : _dividerMainBarColour;
    const float multiplier =
        _depleteSubBar ? _dividerSubBarPixelsPerUnitMultiplier : _dividerMainBarPixelsPerUnitMultiplier;
    for (const int position : positions) {
        Node& divider = Instantiate(*_dividerTemplate, *_dividerRoot);
        if (auto* image = divider.Get<Image>()) {
            image->SetColor(colour);
            // The rim scale is the inverse of the multiplier, so a larger multiplier gives a
            // thinner rim.
            image->SetRimScale(1 / multiplier);
        }
        const float x = GetAnchorPercentForStep(usedBar, position, false);
        // Both anchors share one x and span the full height, so the divider keeps its fraction of
        // the width when the bar is resized.
        divider.SetAnchors({x, 0}, {x, 1});
        divider.SetSizeDelta({0, 0});
    }
}

// One image ends at the current amount and the other at current plus next, so the strip between
// them is the preview. In depleting mode the ends run backwards: ignoring the minimum width, a
// total of 10 with 3 now and 2 next ends the background at 0.7 and the foreground at 0.5.
void ProgressBar::UpdateProgress(int currentAmount, int nextAmount) {
    EnsureLaidOut();
    if (_depleteSubBar) {
        SetProgressBarAmount(_subBarBGImage->GetNode(), currentAmount, true);
        SetProgressBarAmount(_subBarFGImage->GetNode(), currentAmount + nextAmount, true);
    } else {
        SetProgressBarAmount(_mainBarFGImage->GetNode(), currentAmount, false);
        SetProgressBarAmount(_mainBarBGImage->GetNode(), currentAmount + nextAmount, false);
    }
}

// Squeezes the steps into the range from the minimum width to 1. A bar 20 high in a parent 200
// wide has a minimum of 0.1, so step 5 of 10 gives 0.1 + 0.9 * 0.5 = 0.55, and step 2 reversed
// gives 0.1 + 0.9 * 0.8 = 0.82.
float ProgressBar::GetAnchorPercentForStep(const Node& bar, int step, bool reversed) const {
    const float least = GetMinWidthPercent(bar);
    float fraction = static_cast<float>(step) / static_cast<float>(_totalAmount);
    if (reversed) fraction = 1 - fraction;
    return least + (1 - least) * fraction;
}

void ProgressBar::EnsureLaidOut() {
    // A bar set up in the frame it was made has no width yet, and its anchors are fractions of that width.
    if (GetMaximumWidth(_mainBarFGImage->GetNode()) > 0) return;
    // Starts from the canvas where there is one, since the bar's width comes from the nodes above
    // it. Without a canvas the bar's own node has to do.
    Node* root = &GetNode();
    if (const Canvas* canvas = GetNode().FindAbove<Canvas>()) root = &canvas->GetNode();
    LayOutNow(*root);
}

void ProgressBar::ReadFields(Fields& fields) {
    fields.Require("subBarRoot", _subBarRoot);
    fields.Require("dividerRoot", _dividerRoot);
    fields.Require("dividerTemplate", _dividerTemplate);
    fields.Read("dividerMainBarPixelsPerUnitMultiplier", _dividerMainBarPixelsPerUnitMultiplier);
    fields.Read("dividerSubBarPixelsPerUnitMultiplier", _dividerSubBarPixelsPerUnitMultiplier);
    fields.Read("dividerMainBarHeightOffset", _dividerMainBarHeightOffset);
    fields.Read("dividerSubBarHeightOffset", _dividerSubBarHeightOffset);
    fields.Require("mainBarFGImage", _mainBarFGImage);
    fields.Require("mainBarBGImage", _mainBarBGImage);
    fields.Require("subBarFGImage", _subBarFGImage);
    fields.Require("subBarBGImage", _subBarBGImage);
    fields.Require("mainBarFGColor", _mainBarFGColor);
    fields.Require("mainBarBGColor", _mainBarBGColor);
    fields.Require("subBarFGColor", _subBarFGColor);
    fields.Require("subBarBGColor", _subBarBGColor);
    fields.Require("dividerMainBarColour", _dividerMainBarColour);
    fields.Require("dividerSubBarColour", _dividerSubBarColour);
    fields.Require("barIcon", _barIcon);
}

// Both modes share one handle, so the old loop is stopped before a new one starts and two loops
// never tint at once. The image starts at the second colour because each cycle of 0.8 seconds goes
// to the first and back, which lets the loop repeat without a jump.
void ProgressBar::Pulse(Image& image, Color from, Color to) {
    _bgBarPulseAnimation.Kill();
    image.SetColor(to);
    _bgBarPulseAnimation = Play(Sequence()
                                    .Append(ColorTo(image, from, 0.4f, Ease::InOutSine))
                                    .Append(ColorTo(image, to, 0.4f, Ease::InOutSine))
                                    .Loop());
}

}  // namespace Quillmere
