/*
 * Keeps the bee views in step with the loaded scene and the roster. Start hooks one update to the
 * game's load, new bees, task changes and expeditions, and that update can be repeated freely: it
 * drops dead entries, then makes only the views still lacking.
 */
#include "garden/bees/view/BeeViewManager.h"

#include "core/lifecycle/GameCore.h"
#include "garden/bees/Bee.h"
#include "garden/bees/BeeManager.h"
#include "shell/scenes/SceneLoader.h"
#include "world/expeditions/ExpeditionManager.h"

namespace Quillmere {

void BeeViewManager::Init(BeeManager& beeManager, BeeView::Factory& beeViewFactory, GameCore& gameCore,
                          ExpeditionManager& expeditionManager, SceneLoader& sceneLoader) {
    _beeManager = &beeManager;
    _beeViewFactory = &beeViewFactory;
    _gameCore = &gameCore;
    _expeditionManager = &expeditionManager;
    _sceneLoader = &sceneLoader;
}

void BeeViewManager::Start() {
    _gameCore->AddLoadListener(Bind(&BeeViewManager::UpdateBeeViewsInScene));
    Listen(_beeManager->OnBeeCreated, [this](const std::string&) { UpdateBeeViewsInScene(); });
    Listen(_beeManager->OnBeeTaskUpdated, [this](const std::string&) { UpdateBeeViewsInScene(); });
    Listen(_expeditionManager->OnExpeditionCreated, [this](auto&&...) { UpdateBeeViewsInScene(); });
    // Waits a frame, so the bees are judged by their state after the completion has been handled.
    Listen(_expeditionManager->OnExpeditionCompleted, [this](auto&&...) { StartRoutine(UpdateNextFrame()); });
}

Routine BeeViewManager::UpdateNextFrame() {
    co_await NextFrame();
    UpdateBeeViewsInScene();
}

void BeeViewManager::UpdateBeeViewsInScene() {
    for (auto entry = _allBeeViews.begin(); entry != _allBeeViews.end();) {
        // A handle whose view is gone is removed, or the bee would count as shown and never get a
        // new view. Erasing returns the next entry, which keeps the walk valid.
        entry = entry->second ? std::next(entry) : _allBeeViews.erase(entry);
    }
    for (const auto& [id, bee] : _beeManager->BeesCollection()) {
        if (!bee) throw ArgumentError("bee");
        const std::string& job = bee->Job();
        bool wanted = false;
        if (_sceneLoader->IsSceneLoaded("GardenScene")) {
            wanted = job != "CRAFTER" && job != "EXPLORER";
        } else if (_sceneLoader->IsSceneLoaded("OverworldScene")) {
            if (job == "CRAFTER" || job == "GARDENER") continue;
            // In the overworld a bee is shown only while she has a task. Her view and its entry go
            // together, so her next task gives her a new one.
            if (!bee->HasTask()) {
                if (const auto found = _allBeeViews.find(id); found != _allBeeViews.end()) {
                    if (found->second) found->second->GetNode().Destroy();
                    _allBeeViews.erase(found);
                }
                continue;
            }
            wanted = true;
        } else if (_sceneLoader->IsSceneLoaded("HiveView")) {
            wanted = job == "CRAFTER";
        }
        // A bee who already has an entry is left alone, so an update never gives her a second
        // view.
        if (wanted && !_allBeeViews.contains(id)) {
            _allBeeViews.emplace(id, Handle<BeeView>(&_beeViewFactory->Create(*bee)));
        }
    }
}

void BeeViewManager::SetBeesVisibility(bool visible) {
    for (const auto& [id, view] : _allBeeViews) {
        // An entry can outlive its view until the next update, so the handle is tested first.
        if (view) view->SetVisibility(visible);
    }
}

}  // namespace Quillmere
