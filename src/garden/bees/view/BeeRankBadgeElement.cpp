/*
 * Fills one rank badge from the values its factory gave it.
 */
#include "garden/bees/view/BeeRankBadgeElement.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

void BeeRankBadgeElement::ReadFields(Fields& fields) {
    fields.Require("rankText", _rankText);
    fields.Require("rankIconImage", _rankIconImage);
}

void BeeRankBadgeElement::Start() {
    if (_beeRoleID.empty()) return;
    _rankText->SetText(_beeRankTitle);
    // The name joins role and number: GARDENER with rank 2 asks for BeeRankBadgeGARDENER2.
    _assetLoader->LoadBeeRankBadgeSpriteAsync(fmt::format("BeeRankBadge{}{}", _beeRoleID, _beeRankNumber),
                                              _rankIconImage->Bind(&Image::SetSprite));
    // Only the icon is hidden; the title still shows.
    if (!_beeHasThisRank) _rankIconImage->GetNode().SetActive(false);
}

}  // namespace Quillmere
