#pragma once

#include "core/wiring/Game.h"
#include "support/EngineTest.h"

namespace Quillmere {

// The whole game on small data of its own and an empty garden scene, so that rebalancing breaks no rule test.
// A test sets its data and its save, then launches.
//
// Unless it says otherwise there are the five currencies and the levels 0 to 12, of which level 0 takes no
// experience and each other one 10; energy comes back by 1, or rapidly by 4, every 120 seconds up to 100; and
// a new game has no cutscenes. The one bee is Beatrice, the starting gardener, and a harvest takes 3 seconds.
// Level 1 starts the campaign C001, whose one story is STORY_FIRST. The tutorial is over, whatever the save
// says.
class GameTest : public EngineTest {
protected:
    GameTest();

    // Adds records to a data file: AddData("ItemData", R"({"ID": "ITEM_TWIG"}, {"ID": "ITEM_MOSS"})").
    void AddData(const std::string& file, std::string_view records);
    void ClearData(const std::string& file);
    // Adds a bee, or replaces the one with that ID. Her ranks are named "Rank 1" to "Rank 5", and each has
    // these chores.
    void AddBee(const std::string& id, const std::string& name, const std::string& job,
                const std::vector<BeeChoreData>& chores = {{"NURTURE_FLOWER", "", 2}});
    // Lists a dialog that the game has no scene for, with the bare layout that stands in for all the others.
    void AddBareDialog(const std::string& dialogType);
    // Lists an empty scene, for the loader to go to or to add.
    void AddBareScene(const std::string& name, bool isFoundation);
    // Lets the tutorial run as the save has it, or from its start in a new game.
    void KeepTutorial() { _keepsTutorial = true; }
    void WriteSave(const PlayerSaveData& save);
    // A save at that level, without cutscenes, that holds these currencies.
    static PlayerSaveData SaveWith(int level, const ItemCollection& currencies = {});

    // Both run until the garden is up, or start-up has failed.
    void Launch();
    void Restart();
    // Saves and restarts, as if the game had been closed for so long.
    void Relaunch(TimeSpan closedFor = {});
    // Lets time pass at once, and runs the frame in which timers notice.
    void Skip(TimeSpan span);

    GlobalLogicInstaller& Services() { return _game->Services(); }
    int Held(std::string_view itemID) { return Services().inventory.GetAmount(itemID); }
    std::string SaveText();
    // The analytics events sent since the last call, each as "Name" or "Name(Key=Value,Key=Value)".
    std::vector<std::string> TakeAnalytics();

    // The dialog on screen, after waiting a few frames for one. None when none comes.
    std::optional<ModalDialog> ShownDialog();
    // Answers it and lets it close.
    void AnswerDialog(bool result = true);
    // Answers it once for each result before a frame passes, as a quick second finger does.
    void AnswerDialogInOneFrame(const std::vector<bool>& results);

private:
    void WriteData(const std::string& file);
    void ListScene(const SceneInfo& scene, std::string_view elements);

    std::map<std::string, std::vector<std::string>> _data;
    std::optional<Game> _game;
    bool _keepsTutorial = false;
};

}  // namespace Quillmere
