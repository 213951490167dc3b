#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <vector>

#include "core/lifecycle/IRestartable.h"
#include "engine/base/Owner.h"
#include "world/expeditions/ExpeditionCampaign.h"
#include "world/expeditions/ExpeditionSite.h"
#include "world/expeditions/ExpeditionStory.h"

namespace Quillmere {

class SceneLoader;
class SceneManager;

// Owns every story, site and campaign, and queues the results that wait for the player.
class ExpeditionManager final : public IRestartable {
public:
    // By ID, oldest first.
    template <class Model>
    using Registry = tsl::ordered_map<std::string, std::shared_ptr<Model>>;

    // The expedition's ID. After each of its runs a site is announced as destroyed and then as created.
    Event<std::string> OnExpeditionCreated;
    Event<std::string> OnExpeditionStarted;
    Event<std::string> OnExpeditionCompleted;  // before its bees are freed; a load does not raise it again
    Event<std::string> OnExpeditionDestroyed;
    // The campaign's ID.
    Event<std::string> OnCampaignCreated;  // after its first story
    Event<std::string> OnCampaignDestroyed;

    // The panel in front of the others, below the dialogs and the tooltips that explain its rewards.
    static constexpr int COMPLETE_PANEL_SORTING_ORDER = 40;

    ExpeditionManager(const ExpeditionSite::Factory& siteFactory,
                      const ExpeditionCampaign::Factory& campaignFactory,
                      const ExpeditionStory::Factory& storyFactory, SceneLoader& sceneLoader,
                      const SceneManager& scenes)
        : _siteFactory(siteFactory),
          _campaignFactory(campaignFactory),
          _storyFactory(storyFactory),
          _sceneLoader(sceneLoader),
          _scenes(scenes) {}

    // Call it after the bees are restored, and before their tasks are.
    void Setup(const ExpeditionManagerSaveData& saveData);
    ExpeditionManagerSaveData GetSaveData() const;
    void Restart() override;

    // For the stories, sites and campaigns themselves. A site registers twice: as a site when it is made, and
    // as an expedition whenever it opens.
    void Register(const std::shared_ptr<ExpeditionStory>& story);
    void Register(const std::shared_ptr<ExpeditionCampaign>& campaign);
    void Register(const std::shared_ptr<ExpeditionSite>& site);
    void RegisterExpeditionSite(const std::shared_ptr<ExpeditionSite>& site);
    // Removes a story or a campaign. A site only leaves the queue of results.
    void Destroy(std::string id);

    const Registry<ExpeditionStory>& ExpeditionStories() const { return _stories; }
    const Registry<ExpeditionSite>& ExpeditionSites() const { return _sites; }
    const Registry<ExpeditionCampaign>& ExpeditionCampaigns() const { return _campaigns; }
    // The stories and the discovered sites.
    const Registry<Expedition>& AllExpeditions() const { return _allExpeditions; }
    // The IDs of the results that wait, oldest first.
    const std::vector<std::string>& CompleteExpeditions() const { return _completeExpeditions; }
    // Null when none waits.
    std::shared_ptr<Expedition> PeekCompleteExpeditions() const;
    // Opens the result panel, afresh, on the oldest result that waits. Nothing happens when none does.
    void DisplayNextExpeditionCompleteUI();

    // Does nothing for a campaign that is under way.
    void AddCampaign(std::string campaignID) { _campaignFactory.Create(std::move(campaignID)); }
    // Throws, and nothing changes, for one that is running or complete, a cost that is not held, a bee that
    // is busy, unknown or named twice, and more than Expedition::MAX_BEES. Too little power is allowed.
    void StartExpedition(Expedition& expedition, std::vector<std::string> expeditionBees);

    // Undiscovered sites count too.
    bool DoesRequireAttention() const;

private:
    // Queues its result if one waits, and listens for the next.
    void Follow(const std::shared_ptr<Expedition>& expedition);
    void OnExpeditionComplete(const std::string& expeditionID);

    const ExpeditionSite::Factory& _siteFactory;
    const ExpeditionCampaign::Factory& _campaignFactory;
    const ExpeditionStory::Factory& _storyFactory;
    SceneLoader& _sceneLoader;
    const SceneManager& _scenes;

    Registry<ExpeditionStory> _stories;
    Registry<ExpeditionSite> _sites;
    Registry<ExpeditionCampaign> _campaigns;
    Registry<Expedition> _allExpeditions;
    std::vector<std::string> _completeExpeditions;
    Lifetime _run;
};

}  // namespace Quillmere
