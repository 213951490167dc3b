/*
 * Shows how many bees of the current place's job are free, as "free/total". Start only registers
 * for the game's load; HandleGameLoaded then connects the bee, scene and button events. Bee and
 * scene events recount from scratch through Refresh, so no running tally can drift. A tap loads
 * the tooltip scene and fills it when the load has succeeded.
 */
#include "hud/status/view/BeeStatusEntry.h"

#include "core/lifecycle/GameCore.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "garden/bees/BeeData.h"
#include "garden/bees/BeeManager.h"
#include "shell/scenes/SceneCollection.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/widgets/Tooltip.h"

namespace Quillmere {

// The first loaded scene in this order decides, so with garden and overworld both loaded the
// gardeners are counted.
std::string BeeStatusEntry::CountedJob() const {
    if (_sceneLoader->IsSceneLoaded(GARDEN_SCENE_NAME)) return BeeData::JOB_ID_GARDENER;
    if (_sceneLoader->IsSceneLoaded(OVERWORLD_SCENE_NAME)) return BeeData::JOB_ID_EXPLORER;
    // Either floor of the hive is the crafters' place.
    if (_sceneLoader->IsSceneLoaded(HIVE_SCENE_NAME) || _sceneLoader->IsSceneLoaded(HIVE_WORKSHOP_SCENE_NAME))
        return BeeData::JOB_ID_CRAFTER;
    return {};
}

void BeeStatusEntry::ReadFields(Fields& fields) {
    fields.Require("amountText", _amountText);
    fields.Require("button", _button);
}

void BeeStatusEntry::Start() {
    _gameCore->AddLoadListener(Bind(&BeeStatusEntry::HandleGameLoaded));
}

void BeeStatusEntry::HandleGameLoaded() {
    Listen(_beeManager->OnBeeCreated, [this] { Refresh(); });
    Listen(_beeManager->OnBeeTaskUpdated, [this] { Refresh(); });
    Listen(_sceneLoader->OnSceneChangeComplete, [this] { Refresh(); });
    Listen(_button->OnClick, &BeeStatusEntry::OnButtonClick);
    // The events report only later changes, so the first count has to be made here.
    Refresh();
}

// With three bees of the job and one of them on a task the text is "2/3". Where no job applies
// both counts stay zero and it reads "0/0".
void BeeStatusEntry::Refresh() {
    const std::string job = CountedJob();
    int free = 0;
    int total = 0;
    if (!job.empty()) {
        for (const auto& [id, bee] : _beeManager->BeesCollection()) {
            if (bee->Job() != job) continue;
            ++total;
            if (!bee->CurrentTask()) ++free;
        }
    }
    _amountText->SetText(fmt::format("{0}/{1}", free, total));
}

void BeeStatusEntry::OnButtonClick() {
    // Taken at the tap and captured by value, since the tooltip scene arrives later.
    const glm::vec2 anchor = GetNode().Position();
    if (_sceneLoader->IsSceneLoaded(Tooltip::SCENE_NAME)) _sceneLoader->RemoveSceneAsync(Tooltip::SCENE_NAME);
    _sceneLoader->AddSceneAsync(Tooltip::SCENE_NAME, Bind([this, anchor](bool success) {
                                    if (success) SetUpTooltip(anchor);
                                }));
}

// Returns quietly if the scene or its Tooltip can't be found. The job is worked out anew, so the
// text names the place loaded now, not the one at the tap.
void BeeStatusEntry::SetUpTooltip(glm::vec2 anchor) {
    Scene* scene = GetEngine().Scenes().FindScene(Tooltip::SCENE_NAME);
    Tooltip* tooltip = scene ? scene->Root().Find<Tooltip>() : nullptr;
    if (!tooltip) return;
    const std::string job = CountedJob();
    const Canvas* canvas = GetNode().FindAbove<Canvas>();
    // On a canvas scaled by 0.5 the drop becomes -190; without a canvas above, it stays at -380.
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    tooltip->Setup(
        "Available Bees",
        fmt::format("This shows the {0} bees for this area that are currently free, and the total {0} "
                    "Bees you have.",
                    job),
        anchor, {0, TOOLTIP_DROP * scale});
}

}  // namespace Quillmere
