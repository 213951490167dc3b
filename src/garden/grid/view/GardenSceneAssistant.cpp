/*
 * Runs the garden scene's opening and its clearing up. StartSequence lets the base sequence finish
 * and then adds PlayIntroCutscene as a load listener, so the milestones are not asked before that.
 * OnDestroy takes away the overlay scenes that are still loaded.
 */
#include "garden/grid/view/GardenSceneAssistant.h"

#include "core/lifecycle/GameCore.h"
#include "core/progress/MilestoneManager.h"
#include "engine/scene/Fields.h"
#include "garden/grid/view/GridView.h"
#include "shell/scenes/SceneCollection.h"
#include "shell/scenes/SceneLoader.h"
#include "story/cutscenes/CutsceneManager.h"

namespace Quillmere {

void GardenSceneAssistant::ReadFields(Fields& fields) {
    PlaceholderGameSceneAssistant::ReadFields(fields);
    fields.Require("gridView", _gridView);
    fields.Require("gridEntityViewLayer", _gridEntityViewLayer);
}

Routine GardenSceneAssistant::StartSequence() {
    co_await PlaceholderGameSceneAssistant::StartSequence();
    GetGameCore().AddLoadListener(Bind(&GardenSceneAssistant::PlayIntroCutscene));
}

void GardenSceneAssistant::PlayIntroCutscene() {
    if (!_milestoneManager->ShouldShowGardenIntroCutscene()) return;
    // The flag waits for a game that has somewhere to show the cutscene.
    if (!_scenes->Find("CutsceneScene")) return;
    _cutsceneManager->PlayCutscene({.CutsceneID = "CUTSCENE_GARDEN_INTRO", .DisplayCutsceneAsOverlay = true});
    // Cleared only after the cutscene has been requested: if PlayCutscene throws, or an early
    // return is taken above, the flag stays set and a later call can try again.
    _milestoneManager->SetShouldShowGardenIntroCutscene(false);
}

void GardenSceneAssistant::OnDestroy() {
    for (const char* overlay : {"ItemPalette", "BeeInfoUI", "InventoryMenu"}) {
        if (GetSceneLoader().IsSceneLoaded(overlay)) GetSceneLoader().RemoveSceneAsync(overlay);
    }
}

}  // namespace Quillmere
