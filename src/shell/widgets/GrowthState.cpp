/*
 * Keeps which flower to show and at what stage, and asks the loader for the matching picture, from
 * Start or from a later Setup.
 */
#include "shell/widgets/GrowthState.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

GrowthState& GrowthState::Setup(std::string_view flowerID, GrowStage stage, int interactionCount) {
    _flowerID = flowerID;
    _growStage = stage;
    _interactionCount = interactionCount;
    // Before its start the picture is asked for there.
    if (_isStarted) ShowFlower();
    return *this;
}

void GrowthState::ReadFields(Fields& fields) {
    fields.Require("image", _image);
    fields.Read("flowerID", _flowerID);
    fields.Read("growStage", _growStage);
    fields.Read("interactionCount", _interactionCount);
}

void GrowthState::Start() {
    // Set even when no flower is named yet, so that a Setup that comes later loads the picture
    // itself.
    _isStarted = true;
    if (!_flowerID.empty()) ShowFlower();
}

void GrowthState::ShowFlower() {
    _assetLoader->LoadFlowerSpriteAsync(_flowerID, _growStage, _interactionCount,
                                        _image->Bind(&Image::SetSprite));
}

}  // namespace Quillmere
