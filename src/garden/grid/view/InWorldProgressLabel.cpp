/*
 * Turns a flower's stage and progress into one of two bars and decides whether their marker may
 * show. AttachLabel ties the label to a view and a flower, and four of the flower's events then
 * lead back to UpdateLabel. That method only records its verdict in _showMarker; LateUpdate joins
 * it with the scene and dialog state, which is polled each frame, and switches the marker node.
 */
#include "garden/grid/view/InWorldProgressLabel.h"

#include "core/data/DataStore.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "garden/grid/view/ProgressableEntityView.h"
#include "garden/plants/Flower.h"
#include "garden/plants/FlowerData.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/widgets/ProgressBar.h"
#include "shell/widgets/SeedlingProgressBar.h"

namespace Quillmere {

void InWorldProgressLabel::Init(SceneLoader& sceneLoader, DataStore& dataStore,
                                ModalDialogManager& modalDialogManager,
                                Named<const SpriteLookup, "UIIcons"> uiIconLookup) {
    _sceneLoader = &sceneLoader;
    _dataStore = &dataStore;
    _modalDialogManager = &modalDialogManager;
    _uiIconLookup = &uiIconLookup.value;
}

void InWorldProgressLabel::ReadFields(Fields& fields) {
    fields.Require("markerHolder", _markerHolder);
    fields.Require("progressBar", _progressBar);
    fields.Require("seedlingProgressBar", _seedlingProgressBar);
}

void InWorldProgressLabel::AttachLabel(ProgressableEntityView& entityView, std::shared_ptr<Flower> flower,
                                       Node& entityViewTransform) {
    _entityView = Handle<ProgressableEntityView>(&entityView);
    _flowerEntity = std::move(flower);
    GetNode().SetParent(entityViewTransform);
    GetNode().SetLocalPosition({});
    if (_flowerEntity) {
        for (Event<>* event : {&_flowerEntity->OnInteractionStarted, &_flowerEntity->OnInteractionCompleted,
                               &_flowerEntity->OnStageCompleted, &_flowerEntity->OnRewardsCollected}) {
            Listen(*event, &InWorldProgressLabel::UpdateLabel);
        }
    }
    UpdateLabel();
}

void InWorldProgressLabel::UpdateLabel() {
    // Cleared first, so that each early return below leaves the marker hidden.
    _showMarker = false;
    if (!_flowerEntity || _flowerEntity->IsComplete()) return;
    const int stage = _flowerEntity->CurrentStageIndex();
    _progressBar->GetNode().SetActive(stage == 1);
    _seedlingProgressBar->GetNode().SetActive(stage != 1);
    // Past stage 1 there is no progress to draw, so the bars keep their old contents behind a
    // hidden marker.
    if (stage > 1) return;

    const int done = _flowerEntity->CurrentStageProgressIndex();
    const int target = _flowerEntity->CurrentStageProgressTarget();
    // These defaults suit nurturing: the bar counts steps, one at a time, without dividers.
    int currentAmount = done;
    int totalAmount = target;
    int nextAmount = 1;
    std::optional<std::vector<int>> dividers;
    bool isDepleting = false;
    const char* icon = "GROW";
    if (_flowerEntity->GetFlowerStage() != Flower::FlowerStage::Nurturing) {
        icon = "NECTAR";
        isDepleting = true;
        // If the data is missing or its first yield is not nectar, the bar still depletes under
        // the nectar icon but counts harvests.
        const FlowerData* data = _dataStore->FlowerData().TryGet(_flowerEntity->ItemID());
        if (data && !data->TotalYieldItemAmounts.empty() &&
            data->TotalYieldItemAmounts.front().ItemID == "ITEM_NECTAR") {
            totalAmount = data->TotalYieldItemAmounts.front().Amount;
            currentAmount = FlowerData::CalcuateNectarCollectSoFar(done);
            // The next step grows by two with each harvest done: 2 at none, 4 after one, 6 after
            // two.
            nextAmount = 2 * done + 2;
            // After each harvest, the nectar still to come.
            dividers.emplace();
            // Runs from 1 to target - 1, so a target of 4 harvests gives three dividers and none
            // for the last harvest, where the bar ends.
            for (int harvest = 1; harvest < target; ++harvest)
                dividers->push_back(totalAmount - FlowerData::CalcuateNectarCollectSoFar(harvest));
        }
    }

    _seedlingProgressBar->SetTotalSteps(target);
    _seedlingProgressBar->SetState(done);
    _progressBar->Setup(&_uiIconLookup->Get(icon, GetEngine().Assets()), isDepleting, totalAmount);
    // With a total of 0 the bar is set up but gets no dividers or progress.
    if (totalAmount > 0) {
        _progressBar->SetupSegmentDividers(dividers ? std::optional<std::span<const int>>(*dividers)
                                                    : std::nullopt);
        _progressBar->UpdateProgress(currentAmount, nextAmount);
    }
    // Shows only between steps: something is done, no timer runs and no reward waits. An untouched
    // flower has no marker.
    _showMarker = done > 0 && !_flowerEntity->Timer() && !_flowerEntity->IsAwaitingRewardCollection();
}

void InWorldProgressLabel::LateUpdate(float) {
    const bool shown = _showMarker && !_sceneLoader->IsSceneLoaded("CutsceneScene") &&
                       !_modalDialogManager->IsShowingDialog();
    // Switches the node only on a change, not every frame.
    if (_markerHolder->IsActive() != shown) _markerHolder->SetActive(shown);
}

void InWorldProgressLabel::OnPointerClick(Pointer&) {
    // A click on the label acts as a tap on the plant's view, as long as that view still exists.
    if (_entityView) _entityView->HandleTap();
}

}  // namespace Quillmere
