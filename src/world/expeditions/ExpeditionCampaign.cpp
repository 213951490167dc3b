/*
 * Leads the player through a list of stories, one at a time. The campaign makes or finds the
 * current story in the manager and waits for its confirmation. A win moves the index on, and a
 * loss makes the same story again once the old one is gone. _storyEnd holds the one subscription
 * that this waiting needs, and each step puts a new one in its place.
 */
#include "world/expeditions/ExpeditionCampaign.h"

#include "core/data/DataStore.h"
#include "world/expeditions/ExpeditionManager.h"

namespace Quillmere {
namespace {

// The campaign keeps this reference, so the data store has to outlive it.
const ExpeditionCampaignData& DataOf(const std::string& campaignID, const DataStore& dataStore) {
    if (const auto* data = dataStore.ExpeditionCampaignData().TryGet(campaignID)) return *data;
    throw Error("Unable to get ExpeditionCampaignData for CampaignID");
}

}  // namespace

ExpeditionCampaign::ExpeditionCampaign(const ExpeditionCampaignSaveData& saveData,
                                       const ExpeditionServices& services)
    : _services(services),
      _data(DataOf(saveData.CampaignID, services.dataStore)),
      _currentExpeditionIndex(saveData.CurrentExpeditionIndex) {
    // An empty list fails here too, even with index 0.
    if (_currentExpeditionIndex < 0 || _currentExpeditionIndex >= std::ssize(ExpeditionList()))
        throw ArgumentError("{} has no expedition {}.", CampaignID(), _currentExpeditionIndex);
}

void ExpeditionCampaign::JoinManager() {
    // A second one must not bring back a story that the first has left behind.
    if (_services.expeditionManager.ExpeditionCampaigns().contains(CampaignID())) return;
    AssignCampaignExpedition();
    _services.expeditionManager.Register(shared_from_this());
}

void ExpeditionCampaign::AssignCampaignExpedition() {
    const std::string& storyID = ExpeditionList()[_currentExpeditionIndex];
    const auto& stories = _services.expeditionManager.ExpeditionStories();
    // A story restored from the save is taken up as it is, with its run.
    const auto story =
        stories.contains(storyID) ? stories.at(storyID) : ExpeditionStory::Factory(_services).Create(storyID);
    _storyEnd = story->OnExpeditionCompleteConfirmed.Subscribe(this, &ExpeditionCampaign::OnStoryConfirmed);
}

void ExpeditionCampaign::OnStoryConfirmed(const std::string& storyID) {
    ExpeditionManager& manager = _services.expeditionManager;
    // The story is still registered while its confirmation is raised, so the lookup finds it.
    if (manager.ExpeditionStories().at(storyID)->WasSuccessful()) return IncrementExpeditionIndex();

    // Until it is destroyed the lost story still holds its ID, and assigning now would only find
    // it again.
    _storyEnd = manager.OnExpeditionDestroyed.Subscribe([this, storyID](const std::string& destroyedID) {
        if (destroyedID == storyID) AssignCampaignExpedition();
    });
}

void ExpeditionCampaign::IncrementExpeditionIndex() {
    // In a list of three, index 2 is the last, as 2 + 1 == 3. The index never steps past the end.
    if (_currentExpeditionIndex + 1 == std::ssize(ExpeditionList())) return OnCampaignCompleted();
    ++_currentExpeditionIndex;
    AssignCampaignExpedition();
}

void ExpeditionCampaign::OnCampaignCompleted() {
    // Destroy drops the manager's reference to this campaign.
    const auto self = shared_from_this();
    if (!_data.CampaignsOnComplete.empty())
        _services.expeditionManager.AddCampaign(_data.CampaignsOnComplete);
    _services.expeditionManager.Destroy(CampaignID());
}

}  // namespace Quillmere
