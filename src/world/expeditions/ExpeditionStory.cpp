/*
 * Ties a story to its record in the data store and to its cutscene, which plays only when a
 * successful result is confirmed.
 */
#include "world/expeditions/ExpeditionStory.h"

#include "core/data/DataStore.h"
#include "story/cutscenes/CutsceneManager.h"
#include "world/expeditions/ExpeditionManager.h"

namespace Quillmere {

ExpeditionStory::ExpeditionStory(const ExpeditionStorySaveData& saveData, const ExpeditionServices& services)
    // The story keeps its own record in the store; the expedition copies the part they share.
    : Expedition(saveData,
                 static_cast<const ExpeditionBaseData&>(
                     services.dataStore.ExpeditionStoryData().Get(saveData.ExpeditionID)),
                 services) {}

// Looked up by ID on each call, because the base keeps only a copy of the shared
// ExpeditionBaseData part, without the cutscene.
const CutsceneData& ExpeditionStory::CutsceneData() const {
    return Services().dataStore.ExpeditionStoryData().Get(ExpeditionID()).CutsceneData;
}

void ExpeditionStory::JoinManager() {
    Services().expeditionManager.Register(SharedAs<ExpeditionStory>());
}

void ExpeditionStory::OnCompleteConfirmed() {
    if (WasSuccessful()) Services().cutsceneManager.PlayCutscene(CutsceneData());
    Expedition::OnCompleteConfirmed();
}

}  // namespace Quillmere
