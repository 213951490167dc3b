/*
 * Runs a collector from loading to tap. Once the game has loaded, it finds the camera's input
 * handler, makes its timer label and begins to keep its attention badge current. A touch goes to
 * the camera first, and only a lift without dragging counts as a tap, which may give the bundle.
 * The honey and seed views supply the bundle, the time left and the giving, each from its own part
 * of the hive manager.
 */
#include "hive/bundles/view/ItemGenerator.h"

#include "core/lifecycle/GameCore.h"
#include "engine/scene/Fields.h"
#include "hive/bundles/HiveManager.h"
#include "hive/merge/MergeTableGridManager.h"
#include "shell/camera/CameraController.h"
#include "shell/device/HapticFeedbackManager.h"

namespace Quillmere {

void ItemGenerator::Init(HiveManager& hiveManager, const DataStore& dataStore,
                         const MergeTableGridManager& mergeTableGridManager, GameCore& gameCore,
                         HapticFeedbackManager& hapticFeedbackManager,
                         GeneratorTimerText::Factory& generatorTimerTextFactory) {
    _hiveManager = &hiveManager;
    _dataStore = &dataStore;
    _mergeTableGridManager = &mergeTableGridManager;
    _gameCore = &gameCore;
    _hapticFeedbackManager = &hapticFeedbackManager;
    _generatorTimerTextFactory = &generatorTimerTextFactory;
}

void ItemGenerator::ReadFields(Fields& fields) {
    fields.Require("spriteRenderer", _spriteRenderer);
    fields.Require("hiveAttentionBadge", _hiveAttentionBadge);
}

void ItemGenerator::Start() {
    // The label and the camera handler are set up only when this listener runs. Until then
    // _canUpdateAttentionBadge keeps Update from asking the hive manager about readiness.
    _gameCore->AddLoadListener(Bind([this] {
        Setup();
        _canUpdateAttentionBadge = true;
        const Kind kind = GetKind();
        _generatorTimerText = &_generatorTimerTextFactory->Create();
        _generatorTimerText->Setup(GetNode(), kind.labelOffset, kind.generatorType);
        SetAttentionBadgeActive();
    }));
}

void ItemGenerator::Setup() {
    // Without a main camera controller _cameraPanner stays unset; touches then skip the camera and
    // taps still work.
    if (CameraController* controller = _gameCore->MainCameraController())
        _cameraPanner = &controller->CameraInputHandler();
}

// Readiness comes with the passing of time, so the badge is worked out again on each update.
void ItemGenerator::Update(float) {
    if (_canUpdateAttentionBadge) SetAttentionBadgeActive();
}

void ItemGenerator::OnPointerDown(Pointer& pointer) {
    if (_cameraPanner) _cameraPanner->GrabInProgressDrag(pointer);
}

// The camera takes over a touch that moves, and this hears of it as a lift with the finger still dragging.
void ItemGenerator::OnPointerUp(Pointer& pointer) {
    if (_cameraPanner) _cameraPanner->DragEnded(pointer);
    if (!pointer.IsDragging()) HandleTap();
}

void ItemGenerator::HandleTap() {
    const ProcessedItemBundleData& bundle = Bundle();
    // An empty ID means there is no bundle to give. This return also skips the badge update at the
    // end.
    if (bundle.BundleID.empty() || !_hiveManager->MergeTableUnlocked()) return;
    // A bundle that is partly placed may go on as soon as there is room.
    const bool isLetThrough =
        bundle.IsPartialyOpened ? _mergeTableGridManager->GetEmptyCellCount() > 0 || IsReady() : IsReady();
    // With 1200 left on the timer and one empty cell, a partly opened bundle passes but an
    // unopened one does not. At 0 both pass, even with no empty cell.
    if (isLetThrough) {
        _hapticFeedbackManager->PlayHapticPatternPreset(HapticPreset::LightImpact);
        Give();
    }
    // Giving can change the time left, so the badge is brought up to date here without waiting for
    // the next update.
    SetAttentionBadgeActive();
}

void ItemGenerator::SetAttentionBadgeActive() {
    const bool isUnlocked = _hiveManager->MergeTableUnlocked();
    // A tap can lead here before the load listener has made the label, hence the check.
    if (_generatorTimerText) _generatorTimerText->GetNode().SetActive(isUnlocked);
    _hiveAttentionBadge->SetAttentionBadgeLevel(isUnlocked && IsReady() ? AttentionLevel::High
                                                                        : AttentionLevel::None);
}

const ProcessedItemBundleData& HoneyGeneratorView::Bundle() const {
    return Hive().HoneyProcessedItemBundleData();
}
std::int64_t HoneyGeneratorView::TimeLeft() const {
    return Hive().TimeLeftUntilHoneyBundleReady();
}
void HoneyGeneratorView::Give() {
    Hive().GiveHoneyBundle();
}

const ProcessedItemBundleData& SeedGeneratorView::Bundle() const {
    return Hive().SeedsProcessedItemBundleData();
}
std::int64_t SeedGeneratorView::TimeLeft() const {
    return Hive().TimeLeftUntilSeedsBundleReady();
}
void SeedGeneratorView::Give() {
    Hive().GiveSeedsBundle();
}

}  // namespace Quillmere
