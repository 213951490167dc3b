#pragma once

#include "world/expeditions/Expedition.h"
#include "world/expeditions/ExpeditionFactory.h"

namespace Quillmere {

// An expedition that is open again after each run. Every run, won or lost, counts towards its next level.
// Until its discovery token arrives it is not among the manager's expeditions.
class ExpeditionSite final : public Expedition {
public:
    using Factory =
        ExpeditionFactory<ExpeditionSite, ExpeditionSiteSaveData, &ExpeditionSaveData::ExpeditionID>;

    ExpeditionSiteSaveData SaveData() const { return {RunSaveData(), _progression->SaveData()}; }

    const ExpeditionSiteData& Data() const { return _site; }
    const ProgressionSequence& Progression() const { return *_progression; }
    const std::string& RequiredDiscoverTokenID() const { return _site.RequiredDiscoverTokenID; }
    bool IsDiscovered() const;
    // Whether no run has counted at the current level.
    bool IsPristine() const;

private:
    friend Factory;

    ExpeditionSite(const ExpeditionSiteSaveData& saveData, const ExpeditionServices& services);

    void JoinManager();
    void Open();
    void OnItemChanged(const std::string& category, const std::string& itemID, int, int);
    void OnCompleteConfirmed() override;
    AttentionLevel AttentionWhenAffordable() const override;

    const ExpeditionSiteData& _site;
    std::unique_ptr<ProgressionSequence> _progression;
    Subscription _itemChanged;
};

}  // namespace Quillmere
