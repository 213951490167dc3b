#include "shell/widgets/GrowthState.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

GrowthState& GrowthState::Setup(std::string_view flowerID, GrowStage stage, int interactionCount) {
    _assetLoader->LoadFlowerSpriteAsync(flowerID, stage, interactionCount, _image->Bind(&Image::SetSprite));
    return *this;
}

void GrowthState::ReadFields(Fields& fields) {
    fields.Require("image", _image);
}

}  // namespace Quillmere
