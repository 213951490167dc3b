#include "garden/grid/view/InWorldProgressLabel.h"

#include "core/data/DataStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "garden/grid/view/ProgressableEntityView.h"
#include "garden/plants/Flower.h"
#include "garden/plants/FlowerData.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {

void InWorldProgressLabel::Init(SceneLoader& sceneLoader, DataStore& dataStore,
                                ModalDialogManager& modalDialogManager) {
    _sceneLoader = &sceneLoader;
    _dataStore = &dataStore;
    _modalDialogManager = &modalDialogManager;
}

void InWorldProgressLabel::ReadFields(Fields& fields) {
    fields.Require("markerHolder", _markerHolder);
    fields.Require("progressText", _progressText);
    fields.Require("icon", _icon);
    fields.Require("growIcon", _growIcon);
    fields.Require("nectarIcon", _nectarIcon);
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

const std::string& InWorldProgressLabel::LabelText() const {
    return _progressText->GetText();
}

void InWorldProgressLabel::UpdateLabel() {
    _showMarker = false;
    if (!_flowerEntity || _flowerEntity->IsComplete()) return;
    const int stage = _flowerEntity->CurrentStageIndex();
    if (stage > 1) return;
    const int done = _flowerEntity->CurrentStageProgressIndex();
    const int target = _flowerEntity->CurrentStageProgressTarget();
    int current = done;
    int total = target;
    if (stage == 0) {
        _icon->SetSprite(_growIcon);
    } else {
        _icon->SetSprite(_nectarIcon);
        const FlowerData* data = _dataStore->FlowerData().TryGet(_flowerEntity->ItemID());
        if (data && !data->TotalYieldItemAmounts.empty() &&
            data->TotalYieldItemAmounts.front().ItemID == "ITEM_NECTAR") {
            current = FlowerData::CalcuateNectarCollectSoFar(done);
            total = data->TotalYieldItemAmounts.front().Amount;
        }
    }
    _progressText->SetText(fmt::format("{}/{}", current, total));
    _showMarker = done > 0 && !_flowerEntity->Timer() && !_flowerEntity->IsAwaitingRewardCollection();
}

void InWorldProgressLabel::LateUpdate(float) {
    const bool shown = _showMarker && !_sceneLoader->IsSceneLoaded("CutsceneScene") &&
                       !_modalDialogManager->IsShowingDialog();
    if (_markerHolder->IsActive() != shown) _markerHolder->SetActive(shown);
}

void InWorldProgressLabel::OnPointerClick(Pointer&) {
    if (_entityView) _entityView->HandleTap();
}

}  // namespace Quillmere
