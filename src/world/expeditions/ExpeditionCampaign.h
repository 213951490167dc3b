#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/expeditions/ExpeditionData.h"
#include "world/expeditions/ExpeditionFactory.h"
#include "world/expeditions/ExpeditionManagerSaveData.h"

namespace Quillmere {

// A chain of stories, of which only the current one exists. A lost story comes back, a won one brings the
// next, and the last brings the campaign that follows.
class ExpeditionCampaign final : public std::enable_shared_from_this<ExpeditionCampaign> {
public:
    using Factory = ExpeditionFactory<ExpeditionCampaign, ExpeditionCampaignSaveData,
                                      &ExpeditionCampaignSaveData::CampaignID>;

    ExpeditionCampaignSaveData SaveData() const { return {_currentExpeditionIndex, CampaignID()}; }

    const std::string& CampaignID() const { return _data.ID; }
    const std::string& Name() const { return _data.Name; }
    const std::vector<std::string>& ExpeditionList() const { return _data.ExpeditionList; }
    int CurrentExpeditionIndex() const { return _currentExpeditionIndex; }

private:
    friend Factory;
    friend class ExpeditionManager;

    ExpeditionCampaign(const ExpeditionCampaignSaveData& saveData, const ExpeditionServices& services);

    void JoinManager();
    void Retire() { _storyEnd.Reset(); }

    void AssignCampaignExpedition();
    void OnStoryConfirmed(const std::string& storyID);
    void IncrementExpeditionIndex();
    void OnCampaignCompleted();

    const ExpeditionServices& _services;
    const ExpeditionCampaignData& _data;
    int _currentExpeditionIndex;  // always within the list
    // Waits for the story's confirmation, and after a failure for its removal.
    Subscription _storyEnd;
};

}  // namespace Quillmere
