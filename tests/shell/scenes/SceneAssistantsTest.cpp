/*
 * Opens the Workshop through the scene loader and goes back again, checking that HudManager
 * reports the inside of a building only in between.
 */
#include "support/GameTest.h"

namespace Quillmere {
namespace {

struct SceneAssistants : GameTest {};

TEST_F(SceneAssistants, ABuildingsInteriorIsKnownToBeOpenForAsLongAsItIs) {
    AddBareScene("Workshop", false);
    assets.Write("Scenes/Workshop.xml",
                 "<Scene name='Workshop'><Node><WorshopSceneAssistant/></Node></Scene>");
    Launch();
    HudManager& hud = Services().hudManager;
    EXPECT_FALSE(hud.InsideBuilding());

    Services().sceneLoader.NavigateToSceneAsync("Workshop");
    // Navigation is asynchronous, so the flag is read only after frames have run.
    RunFrames(2);
    EXPECT_TRUE(hud.InsideBuilding());
    Services().sceneLoader.NavigateToPreviousSceneAsync();
    RunFrames(2);
    EXPECT_FALSE(hud.InsideBuilding());
}

}  // namespace
}  // namespace Quillmere
