#pragma once

#include "world/expeditions/Expedition.h"
#include "world/expeditions/ExpeditionFactory.h"

namespace Quillmere {

// An expedition that is run once. It leaves the manager when its result is confirmed, won or lost.
class ExpeditionStory final : public Expedition {
public:
    using Factory =
        ExpeditionFactory<ExpeditionStory, ExpeditionStorySaveData, &ExpeditionSaveData::ExpeditionID>;

    ExpeditionStorySaveData SaveData() const { return {RunSaveData()}; }
    const Quillmere::CutsceneData& CutsceneData() const;

private:
    friend Factory;

    ExpeditionStory(const ExpeditionStorySaveData& saveData, const ExpeditionServices& services);

    void JoinManager();
    void OnCompleteConfirmed() override;
};

}  // namespace Quillmere
