/*
 * Draws a tree by swapping its sprite as it grows. The picture starts out empty and is filled by
 * an asynchronous load, whose callback also moves the marker above the new picture.
 */
#include "garden/plants/view/TreeView.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

void TreeView::Start() {
    _plantImage->SetSprite(nullptr);
    PlantView::Start();
}

void TreeView::UpdatePlantSprite() {
    const ProgressableEntity* tree = Entity();
    if (!tree || tree->IsComplete()) return;
    // Stage indexes above 2 are drawn as stage 2, so a fourth stage with index 3 reuses that
    // picture.
    _assetLoader->LoadTreeSpriteAsync(tree->ItemID(),
                                      static_cast<GrowStage>(std::min(tree->CurrentStageIndex(), 2)),
                                      tree->CurrentStageProgressIndex(), Bind([this](const Sprite* sprite) {
                                          _plantImage->SetSprite(sprite);
                                          if (!_entityActionMarker) return;
                                          const float height = sprite->size.y / sprite->pixelsPerUnit;
                                          // Puts the marker at nine tenths of the height above the
                                          // pivot, plus 0.25. A sprite 200 high at 100 pixels per
                                          // unit with pivot.y 0.25 gives (2 - 0.5) * 0.9 + 0.25 =
                                          // 1.6.
                                          _entityActionMarker->GetNode().SetLocalPosition(
                                              {0, (height - sprite->pivot.y * height) * 0.9f + 0.25f});
                                      }));
}

}  // namespace Quillmere
