#pragma once

#include <optional>
#include <span>

#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

namespace Quillmere {

// A bar of an amount out of a total, with a preview of what the next step adds, or in depleting mode takes
// away, segment dividers and a pulsing background. A bar is never narrower than it is tall.
class ProgressBar final : public Component {
public:
    void Setup(const Sprite* iconSprite, bool depleteSubBar, int totalAmount);
    // None puts a divider at every whole step.
    void SetupSegmentDividers(std::optional<std::span<const int>> segmentPositions);
    void UpdateProgress(int currentAmount, int nextAmount);

    void SetProgressBarFull(Node& bar) { bar.SetAnchorMaxX(1); }
    void SetProgressBarAmount(Node& bar, int currentStep, bool reversed) {
        bar.SetAnchorMaxX(GetAnchorPercentForStep(bar, currentStep, reversed));
    }
    float GetAnchorPercentForStep(const Node& bar, int step, bool reversed) const;
    static float GetMinimumWidth(const Node& bar) { return bar.Size().y; }
    static float GetMaximumWidth(const Node& bar) { return bar.Parent()->Size().x; }
    static float GetMinWidthPercent(const Node& bar) { return GetMinimumWidth(bar) / GetMaximumWidth(bar); }

    int TotalAmount() const { return _totalAmount; }

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override { _dividerRoot->DestroyAllChildren(); }
    void Pulse(Image& image, Color from, Color to);
    void EnsureLaidOut();

    Handle<Node> _subBarRoot;
    Handle<Node> _dividerRoot;
    const Template* _dividerTemplate = nullptr;
    float _dividerMainBarPixelsPerUnitMultiplier = 11;
    float _dividerSubBarPixelsPerUnitMultiplier = 13;
    float _dividerMainBarHeightOffset = 10;
    float _dividerSubBarHeightOffset = 0;
    Handle<Image> _mainBarFGImage;
    Handle<Image> _mainBarBGImage;
    Handle<Image> _subBarFGImage;
    Handle<Image> _subBarBGImage;
    Color _mainBarFGColor;
    Color _mainBarBGColor;
    Color _subBarFGColor;
    Color _subBarBGColor;
    Color _dividerMainBarColour;
    Color _dividerSubBarColour;
    Handle<Image> _barIcon;

    bool _depleteSubBar = false;
    int _totalAmount = 0;
    TweenHandle _bgBarPulseAnimation;
};

}  // namespace Quillmere
