/*
 * Finds the panel's reward image and loads the picture of the last interaction reward into it.
 */
#include "garden/plants/view/CollectRewardPanel.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

void CollectRewardPanel::ReadFields(Fields& fields) {
    fields.Require("rewardImage", _rewardImage);
}

void CollectRewardPanel::Start() {
    // Calling back() on an empty list is undefined.
    if (_interactionRewards.empty()) return;
    _assetLoader->LoadItemSpriteAsync(_interactionRewards.back().ItemID,
                                      _rewardImage->Bind(&SpriteRenderer::SetSprite));
}

}  // namespace Quillmere
