/*
 * Owns the stories, sites and campaigns, and keeps a queue of finished expeditions whose results
 * the player has yet to confirm. Factories create the models, which then register themselves here.
 * Their completion events fill the queue, the complete panel shows its front, and Destroy takes an
 * entry out. _allExpeditions gives stories and sites one common lookup by ID, so it has to change
 * together with the registries.
 */
#include "world/expeditions/ExpeditionManager.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "shell/scenes/SceneLoader.h"
#include "world/expeditions/view/ExpeditionCompletePanel.h"

namespace Quillmere {
namespace {

// The record type is taken from the model's own SaveData, so one function serves all three
// registries.
template <class Model>
auto RecordsOf(const ExpeditionManager::Registry<Model>& models) {
    std::vector<decltype(std::declval<Model>().SaveData())> records;
    for (const auto& [id, model] : models) records.push_back(model->SaveData());
    return records;
}

}  // namespace

void ExpeditionManager::Setup(const ExpeditionManagerSaveData& saveData) {
    // The stories first, so that each campaign finds its own and makes no new one.
    for (const auto& story : saveData.ExpeditionStorySaveData) _storyFactory.Create(story);
    for (const auto& campaign : saveData.ExpeditionCampaignSaveData) _campaignFactory.Create(campaign);
    for (const auto& site : saveData.ExpeditionSiteSaveData) _siteFactory.Create(site);
}

ExpeditionManagerSaveData ExpeditionManager::GetSaveData() const {
    return {RecordsOf(_campaigns), RecordsOf(_stories), RecordsOf(_sites)};
}

void ExpeditionManager::Restart() {
    const auto retireAll = [](auto& models) {
        // Views may still hold a model after the registry lets go of it, so each is retired before
        // the clear.
        for (const auto& [id, model] : models) model->Retire();
        models.clear();
    };
    _run.Renew();
    retireAll(_stories);
    retireAll(_sites);
    retireAll(_campaigns);
    _allExpeditions.clear();
    _completeExpeditions.clear();
    for (auto* event : {&OnExpeditionCreated, &OnExpeditionStarted, &OnExpeditionCompleted,
                        &OnExpeditionDestroyed, &OnCampaignCreated, &OnCampaignDestroyed})
        event->Clear();
}

void ExpeditionManager::Register(const std::shared_ptr<ExpeditionStory>& story) {
    const std::string& id = story->ExpeditionID();
    // A second story with the same ID is retired at once and never announced.
    if (!_stories.try_emplace(id, story).second) return story->Retire();
    _allExpeditions.try_emplace(id, story);
    // A story is announced before its waiting result is queued, and a site after.
    OnExpeditionCreated.Raise(id);
    // Unless a listener has already destroyed it.
    if (story->CanInteract()) Follow(story);
}

void ExpeditionManager::Register(const std::shared_ptr<ExpeditionCampaign>& campaign) {
    // Nothing is retired for a duplicate, as a campaign subscribes to no story when its ID is
    // already taken.
    if (_campaigns.try_emplace(campaign->CampaignID(), campaign).second)
        OnCampaignCreated.Raise(campaign->CampaignID());
}

void ExpeditionManager::Register(const std::shared_ptr<ExpeditionSite>& site) {
    const std::string& id = site->ExpeditionID();
    // A site that is already listed is announced again but not followed again, or each completion
    // would be queued twice.
    if (_allExpeditions.try_emplace(id, site).second) Follow(site);
    OnExpeditionCreated.Raise(id);
}

// Keeps the site, and so saves it, without announcing it or listing it among the expeditions.
void ExpeditionManager::RegisterExpeditionSite(const std::shared_ptr<ExpeditionSite>& site) {
    if (!_sites.try_emplace(site->ExpeditionID(), site).second) site->Retire();
}

// The ID is taken by value because callers pass the model's own string, which may die with the
// model below.
void ExpeditionManager::Destroy(std::string id) {
    std::erase(_completeExpeditions, id);
    if (_stories.contains(id)) {
        _stories.at(id)->Retire();
        _stories.erase(id);
        _allExpeditions.erase(id);
    } else if (_campaigns.contains(id)) {
        _campaigns.at(id)->Retire();
        _campaigns.erase(id);
        return OnCampaignDestroyed.Raise(id);
    }
    // A site's ID reaches this point too: its result leaves the queue and the event is raised, but
    // the site stays registered.
    OnExpeditionDestroyed.Raise(id);
}

void ExpeditionManager::DisplayNextExpeditionCompleteUI() {
    std::shared_ptr<Expedition> expedition = PeekCompleteExpeditions();
    if (!expedition) return;
    const std::string_view scene = ExpeditionCompletePanel::SCENE_NAME;
    // A panel still open from an earlier result is removed first, so that the new one starts
    // fresh.
    if (_sceneLoader.IsSceneLoaded(scene)) _sceneLoader.RemoveSceneAsync(scene);
    const SceneManager& scenes = _scenes;
    // The load ends later, so the callback holds the expedition itself. It could be gone from the
    // manager by then.
    _sceneLoader.AddSceneAsync(scene, [&scenes, expedition, scene](bool) {
        Scene* loaded = scenes.FindScene(scene);
        auto* panel = loaded ? loaded->Root().Find<ExpeditionCompletePanel>() : nullptr;
        // Without a panel nothing is shown, and the result stays at the front of the queue for the
        // next call.
        if (!panel) return;
        panel->Setup(expedition);
        panel->MainCanvas().SetSortingOrder(COMPLETE_PANEL_SORTING_ORDER);
    });
}

// Only looks. The entry stays until Destroy removes it, so asking twice gives the same expedition.
std::shared_ptr<Expedition> ExpeditionManager::PeekCompleteExpeditions() const {
    if (_completeExpeditions.empty()) return nullptr;
    const auto found = _allExpeditions.find(_completeExpeditions.front());
    return found == _allExpeditions.end() ? nullptr : found->second;
}

void ExpeditionManager::StartExpedition(Expedition& expedition, std::vector<std::string> expeditionBees) {
    // This is the check that stops a retired expedition, as the expedition's own checks do not ask
    // about it.
    if (!expedition.CanInteract()) return;
    const auto kept = expedition.shared_from_this();
    // If this throws, the start is not announced here.
    expedition.StartExpedition(std::move(expeditionBees));
    OnExpeditionStarted.Raise(expedition.ExpeditionID());
}

// Lower levels of attention do not count. One story or site at High is enough.
bool ExpeditionManager::DoesRequireAttention() const {
    const auto calls = [](const auto& entry) {
        return entry.second->GetAttentionLevel() == AttentionLevel::High;
    };
    return std::ranges::any_of(_stories.values_container(), calls) ||
           std::ranges::any_of(_sites.values_container(), calls);
}

void ExpeditionManager::Follow(const std::shared_ptr<Expedition>& expedition) {
    // A result restored from the save raises no completion event any more, so it is queued here.
    if (expedition->IsComplete()) _completeExpeditions.push_back(expedition->ExpeditionID());
    _run.Listen(expedition->OnExpeditionComplete,
                std::bind_front(&ExpeditionManager::OnExpeditionComplete, this));
}

void ExpeditionManager::OnExpeditionComplete(const std::string& expeditionID) {
    // Queued before the event, so a listener can ask for the complete panel straight away and find
    // it.
    _completeExpeditions.push_back(expeditionID);
    OnExpeditionCompleted.Raise(expeditionID);
}

}  // namespace Quillmere
