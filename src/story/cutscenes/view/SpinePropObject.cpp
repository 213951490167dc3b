/*
 * Shows one skeleton for a cutscene and plays its clips. ReadFields has to fill the handle first,
 * since the other methods use it unchecked.
 */
#include "story/cutscenes/view/SpinePropObject.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Quillmere {

void SpinePropObject::ReadFields(Fields& fields) {
    fields.Require("propSelectionGraphic", _propSelectionGraphic);
}

void SpinePropObject::SetSkeleton(const SkeletonData* skeletonDataAsset) {
    _propSelectionGraphic->SetData(skeletonDataAsset);
    _propSelectionGraphic->GetNode().SetTouchable(false);
}

ClipHandle SpinePropObject::SetAnimation(std::string_view animationName, bool shouldLoop) {
    // Cleared even when the same clip is asked for again.
    _propSelectionGraphic->Clear();
    return _propSelectionGraphic->Play(animationName, shouldLoop);
}

}  // namespace Quillmere
