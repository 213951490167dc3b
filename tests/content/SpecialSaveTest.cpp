/*
 * Restarts the game on the special save, lets it run for two seconds, then checks that no warning
 * or error was logged and that levels, flowers, sections and friendship show the progress
 * expected.
 */
#include "support/ShippedGameTest.h"

namespace Quillmere {
namespace {

using SpecialSaveTest = ShippedGameTest;

TEST_F(SpecialSaveTest, LoadsAMidGamePlayerWithoutComplaint) {
    GlobalLogicInstaller& services = game.Services();
    services.gameCore.SetGameAbleToSave(false);
    // The file is chosen before RestartGame so that the restart finds it selected.
    services.saveManager.UseSpecialSaveFile();
    services.gameCore.RestartGame();
    RunSeconds(2);

    EXPECT_THAT(TakeLogged(LogType::Warning), testing::IsEmpty());
    EXPECT_THAT(TakeLogged(LogType::Error), testing::IsEmpty());
    EXPECT_EQ(services.milestoneManager.PlayerLevel(), 10);
    EXPECT_EQ(services.hiveManager.HiveLevel(), 2);
    EXPECT_GE(services.gardenManager.AllFlowers().size(), 5);
    EXPECT_EQ(services.overworldManager.GetUnlockedSectionInfo().size(), 2);
    EXPECT_GE(services.forestFriendManager.GetForestFriend("FRIEND_LULU").FriendshipLevel(), 2);
}

}  // namespace
}  // namespace Quillmere
