/*
 * Shows the item of one hex tile and keeps its picture, scale and position in step with the tile's
 * events and the drag preview. Start records the resting scale and order, subscribes to the tile
 * and runs the first refresh; HandleHexTileUpdated repeats that refresh on later changes. Pops,
 * squashes, leans and the collect pulse share _activeItemAnimation, so whether that handle is
 * active decides who may start. The pulse yields to the others and comes back through
 * RestartCollectAnimation once they are done.
 */
#include "hive/merge/view/MergeTableItemView.h"

#include "core/data/DataStore.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "garden/grid/GardenManager.h"
#include "hive/merge/MergeTableHelper.h"
#include "hive/merge/view/MergeTableView.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

MergeTableItemView& MergeTableItemView::Factory::Create(HexTile& hexTile) const {
    // Start and Coordinates() dereference _hexTile, so the tile is handed over in Make's callback
    // and not after Make has returned.
    MergeTableItemView& view = Make([&](MergeTableItemView& made) { made._hexTile = &hexTile; });
    view.GetNode().SetName(
        fmt::format("MergeTableItemView ({}, {})", hexTile.HexCoordinates().X, hexTile.HexCoordinates().Z));
    return view;
}

void MergeTableItemView::Init(AssetLoader& assetLoader, MergeTableView& mergeTableView,
                              const MergeTableHelper& mergeTableHelper, const DataStore& dataStore,
                              const GardenManager& gardenManager) {
    _assetLoader = &assetLoader;
    _mergeTableView = &mergeTableView;
    _mergeTableHelper = &mergeTableHelper;
    _dataStore = &dataStore;
    _gardenManager = &gardenManager;
}

void MergeTableItemView::ReadFields(Fields& fields) {
    fields.Require("spriteRenderer", _spriteRenderer);
    fields.Require("mergeResultEffect", _mergeResultEffect);
    // Unlike the two fields above this one is optional and may stay null, which ShowUnlock tests
    // for.
    fields.Read("unlockEffect", _unlockEffect);
}

// The picture's own fields are read after this view's, so its size and order at rest are taken only now.
void MergeTableItemView::Start() {
    _startingLocalScale = _spriteRenderer->GetNode().Scale();
    _startingSortOrder = _spriteRenderer->SortingOrder();
    // Hidden until a sprite has been delivered; the callback in UpdateItemSprite switches the node
    // on.
    _spriteRenderer->GetNode().SetActive(false);
    // Taken before the first refresh, so a cell that is already open at the start does not play
    // the unlock effect.
    _wasUnlocked = _hexTile->IsUnlocked();
    Listen(_hexTile->OnHexTileUpdated, &MergeTableItemView::HandleHexTileUpdated);
    Listen(_hexTile->OnItemNewToTable, &MergeTableItemView::HandleItemNewToTable);
    HandleHexTileUpdated();
}

void MergeTableItemView::OnDestroy() {
    _activeItemAnimation.Kill();
    _settleAnimation.Kill();
}

void MergeTableItemView::HandleHexTileUpdated() {
    GetNode().SetPosition(_mergeTableView->GridToWorldPosition(Coordinates()));
    UpdateItemIsCollectable();
    UpdateItemSprite();
    _mergeTableView->SetTileVisible(Coordinates(), _hexTile->IsUnlocked());
    if (_hexTile->IsUnlocked() && !_wasUnlocked) ShowUnlock();
    _wasUnlocked = _hexTile->IsUnlocked();

    // The tile has really changed, so a preview on this view is out of date. Its lean is dropped
    // at once, without the easing of ClearChangeRecord, and the scale goes back to rest in case a
    // tween was cut off halfway.
    if (_currentChangeRecord) {
        _currentChangeRecord.reset();
        _activeItemAnimation.Kill();
        ResetSpriteToRest();
        _spriteRenderer->GetNode().SetScale(_startingLocalScale);
    }
    // This relies on UpdateItemIsCollectable having run above. A collectable item starts its pulse
    // only when nothing else is running, so repeated updates do not restart the pulse from its
    // beginning.
    if (!_isCollectable) {
        KillAnimation();
    } else if (!_activeItemAnimation.IsActive()) {
        CollectItemAnimation();
    }
}

void MergeTableItemView::UpdateItemIsCollectable() {
    _isCollectable = _mergeTableHelper->IsItemCollectable(ItemID());
}

void MergeTableItemView::UpdateItemSprite() {
    // Counted up before the empty check, so that emptying the cell also outdates a load under way.
    // Example: request 4 is loading when the cell empties and the counter becomes 5; when 4
    // arrives, 4 != 5 and the picture stays hidden.
    const std::uint64_t request = ++_spriteRequest;
    if (_hexTile->IsEmpty()) {
        _spriteRenderer->GetNode().SetActive(false);
        return;
    }
    auto show = Bind([this, request](const Sprite* sprite) {
        if (request != _spriteRequest) return;
        _spriteRenderer->SetSprite(sprite);
        _spriteRenderer->GetNode().SetActive(true);
    });
    const std::string& itemID = ItemID();
    // A flower that has not been discovered yet gets the common unknown sprite in place of its own
    // icon.
    if (_dataStore->FlowerData().Contains(itemID) && !_gardenManager->GetIsFlowerDiscovered(itemID)) {
        _assetLoader->LoadSeedSpriteAsync("FLOWER_UNKNOWN", show);
    } else {
        _assetLoader->GetBasicIconSpriteForIDAsync(itemID, show);
    }
}

void MergeTableItemView::HandleItemNewToTable(MergeTableItemOrigin origin) {
    Node& sprite = _spriteRenderer->GetNode();
    if (origin == MergeTableItemOrigin::MergeRemainder) return;
    // The pop grows from nothing to 1.2 times the resting scale in 0.35 s, shrinks back in 0.2 s
    // and waits 0.5 s, so the effect appears about 1.05 s after the merge. Both handles are killed
    // first because either tween could still be writing the scale.
    if (origin == MergeTableItemOrigin::MergeResult) {
        _activeItemAnimation.Kill();
        _settleAnimation.Kill();
        sprite.SetScale(0);
        _activeItemAnimation =
            Play(Sequence()
                     .Append(ScaleTo(sprite, _startingLocalScale * 1.2f, 0.35f, Ease::OutSine))
                     .Append(ScaleTo(sprite, _startingLocalScale, 0.2f, Ease::InSine))
                     .Interval(0.5f)
                     .Call([this] {
                         SpawnEffect(*_mergeResultEffect);
                         // Called from within the sequence that _activeItemAnimation holds; if
                         // that still counts as active, the pulse waits for it in PulseAfter.
                         RestartCollectAnimation();
                     }));
        return;
    }
    // For the remaining origins the item gives a short squash, wider and flatter, but not at the
    // cost of a pop, lean or pulse already running.
    if (_activeItemAnimation.IsActive()) return;
    _settleAnimation.Kill();
    _activeItemAnimation =
        Play(Sequence()
                 .Append(ScaleTo(sprite, {_startingLocalScale.x * 1.2f, _startingLocalScale.y * 0.7f}, 0.25f,
                                 Ease::InSine))
                 .Append(ScaleTo(sprite, _startingLocalScale, 0.1f, Ease::OutSine)));
}

void MergeTableItemView::SetChangeRecord(const HexTileChangeRecord& changeRecord) {
    // The same record may be set again whenever the drag target changes; returning here keeps a
    // lean under way from starting over.
    if (_currentChangeRecord == changeRecord) return;
    _currentChangeRecord = changeRecord;
    _activeItemAnimation.Kill();
    if (!changeRecord.IsDestinationValid()) {
        GetLog().Info("Item moving off the table.");
    } else if (changeRecord.IsOriginValid()) {
        const glm::vec2 from = _mergeTableView->GridToWorldPosition(changeRecord.OriginGridPosition);
        const glm::vec2 to = _mergeTableView->GridToWorldPosition(changeRecord.DestinationGridPosition);
        // Normalising a zero vector would divide by zero, so a record whose two cells share one
        // position gets no lean.
        if (glm::distance(from, to) > 0.00001f) {
            // The lean has the same length however far the item will travel. Example: an offset of
            // (3, 4) normalises to (0.6, 0.8) and gives a lean of (0.18, 0.24).
            const glm::vec2 lean = glm::normalize(to - from) * PREVIEW_LEAN;
            _activeItemAnimation =
                Play(LocalMoveTo(_spriteRenderer->GetNode(), lean, ITEM_ANIM_DURATION, Ease::OutCirc));
        }
    } else {
        GetLog().Info("Item moving onto the table.");
    }
    // With a lean running, the pulse follows after it; with none, a collectable item pulses
    // straight away.
    RestartCollectAnimation();
}

void MergeTableItemView::ClearChangeRecord() {
    // A view without a preview has nothing to undo, and its running animation must not be cut off.
    if (!_currentChangeRecord) return;
    _currentChangeRecord.reset();
    _activeItemAnimation.Kill();
    _settleAnimation.Kill();
    Node& sprite = _spriteRenderer->GetNode();
    // Position and scale ease back together, since the killed animation may have left either of
    // them between two values.
    _activeItemAnimation =
        Play(Sequence()
                 .Append(LocalMoveTo(sprite, {}, ITEM_ANIM_DURATION, Ease::OutCirc))
                 .Join(ScaleTo(sprite, _startingLocalScale, ITEM_ANIM_DURATION, Ease::OutCirc)));
    RestartCollectAnimation();
}

// The picture follows the finger in world space, above its neighbours.
void MergeTableItemView::SetDragTarget(glm::vec2 dragTarget) {
    if (!_isDragging) {
        _isDragging = true;
        _spriteRenderer->SetSortingOrder(_startingSortOrder + 1);
    }
    _dragTarget = dragTarget;
    _spriteRenderer->GetNode().SetPosition(dragTarget);
}

// Undoes SetDragTarget: the sorting order returns to rest, and the picture jumps back onto its own
// cell without a tween.
void MergeTableItemView::ReleaseDrag() {
    _isDragging = false;
    _spriteRenderer->SetSortingOrder(_startingSortOrder);
    ResetSpriteToRest();
}

// The new pulse overwrites _activeItemAnimation without killing what it held, so callers first
// make sure that it is not active. Example: with a resting height of 1 the scale runs 1.1, 0.95, 1
// over two seconds, and ending at rest lets the loop repeat without a jump.
void MergeTableItemView::CollectItemAnimation() {
    Node& sprite = _spriteRenderer->GetNode();
    const float height = _startingLocalScale.y;
    _settleAnimation.Kill();
    _activeItemAnimation = Play(Sequence()
                                    .Append(ScaleTo(sprite, height + 0.1f, 0.5f, Ease::OutSine))
                                    .Append(ScaleTo(sprite, height - 0.05f, 1.0f, Ease::InOutSine))
                                    .Append(ScaleTo(sprite, height, 0.5f, Ease::InSine))
                                    .Loop());
}

void MergeTableItemView::KillAnimation() {
    _activeItemAnimation.Kill();
    _settleAnimation.Kill();
    _settleAnimation = Play(ScaleTo(_spriteRenderer->GetNode(), _startingLocalScale.y, 0.2f));
}

void MergeTableItemView::RestartCollectAnimation() {
    if (!_isCollectable) return;
    if (!_activeItemAnimation.IsActive()) {
        CollectItemAnimation();
        return;
    }
    StartRoutine(PulseAfter(_activeItemAnimation));
}

// The handle is taken by value, so the wait stays with that tween even if the member is replaced
// meanwhile. Both conditions are tested again afterwards: the item may have changed, or another
// waiting routine may have started the pulse first.
Routine MergeTableItemView::PulseAfter(TweenHandle running) {
    co_await running;
    if (_isCollectable && !_activeItemAnimation.IsActive()) CollectItemAnimation();
}

void MergeTableItemView::ResetSpriteToRest() {
    _spriteRenderer->GetNode().SetLocalPosition({});
}

// A section that opens while the player looks on shows it.
void MergeTableItemView::ShowUnlock() {
    if (_unlockEffect) SpawnEffect(*_unlockEffect);
}

void MergeTableItemView::SpawnEffect(const Template& effect) {
    Node& made = Instantiate(effect, *GetNode().Parent());
    // The effect is a child of the view's parent, so the view's position has to be copied over.
    made.SetPosition(GetNode().Position());
    StartRoutine(ClearEffectAway(&made));
}

// The effect stands beside the view, not under it, so it outlives a move of the item; it goes by itself.
Routine MergeTableItemView::ClearEffectAway(Handle<Node> effect) {
    co_await Seconds(EFFECT_SECONDS);
    // The node may have gone during the wait, hence the test of the handle.
    if (effect) effect->Destroy();
}

}  // namespace Quillmere
