/*
 * Builds a row of step elements from a template, and checks the total behind an image's fill.
 */
#include "shell/widgets/SeedlingProgressBar.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

namespace Quillmere {

void SeedlingProgressBar::SetState(int currentStep) {
    _foregroundContentParent->DestroyAllChildren();
    for (int index = 0; index < _totalSteps; ++index) {
        Node& element = Instantiate(*_elementTemplate, *_foregroundContentParent);
        // The first currentStep elements keep the template's colours: 2 of 5 leaves indices 0 and
        // 1 alone and greys 2 to 4.
        if (index < currentStep) continue;
        if (Image* image = element.Find<Image>()) image->SetColor(UNDONE);
    }
}

void SeedlingProgressBar::ReadFields(Fields& fields) {
    fields.Require("foregroundContentParent", _foregroundContentParent);
    fields.Require("elementTemplate", _elementTemplate);
}

void ProgressableUIElement::Setup(int currentStep, int totalSteps) {
    if (totalSteps <= 0)
        throw ArgumentError("totalSteps cannot be <= 0 to avoid divide-by-zero errors. (totalSteps)");
    // Stored before SetCurrentStep, which divides by it: 3 of 4 fills 0.75 of the image.
    _totalSteps = totalSteps;
    SetCurrentStep(currentStep);
}

void ProgressableUIElement::ReadFields(Fields& fields) {
    fields.Require("progressImage", _progressImage);
}

}  // namespace Quillmere
