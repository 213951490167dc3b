#pragma once

#include "engine/ui/Image.h"

namespace Quillmere {

// A row of steps, those done in full colour and the rest grey.
class SeedlingProgressBar final : public Component {
public:
    static constexpr Color UNDONE{0.5f, 0.5f, 0.5f, 1};

    void Setup(int currentStep, int totalSteps) {
        _totalSteps = totalSteps;
        SetState(currentStep);
    }
    // The flower's label sets the total itself before it sets the state.
    void SetTotalSteps(int totalSteps) { _totalSteps = totalSteps; }
    int TotalSteps() const { return _totalSteps; }
    void SetState(int currentStep);

private:
    void ReadFields(Fields& fields) override;

    Handle<Node> _foregroundContentParent;
    const Template* _elementTemplate = nullptr;
    int _totalSteps = 0;
};

// An image whose fill is a count of steps.
class ProgressableUIElement final : public Component {
public:
    void Setup(int currentStep, int totalSteps);
    void SetCurrentStep(int currentStep) {
        _progressImage->SetFillAmount(static_cast<float>(currentStep) / static_cast<float>(_totalSteps));
    }

private:
    void ReadFields(Fields& fields) override;

    Handle<Image> _progressImage;
    int _totalSteps = 1;
};

}  // namespace Quillmere
