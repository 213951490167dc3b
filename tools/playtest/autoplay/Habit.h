#pragma once

#include <memory>
#include <string_view>

namespace Quillmere {

class Hands;

// One kind of play: the garden's chores, the table's merges, the map's sites. Each call does one thing, a tap
// or a drag or two, and says whether it did anything; the player asks its habits in turn, the most urgent
// first, until none of them has anything to do.
class Habit {
public:
    virtual ~Habit() = default;

    virtual std::string_view Name() const = 0;
    // False when there is nothing for it to do now.
    virtual bool Act(Hands& hands) = 0;
    // The player has just arrived, or come back into the game.
    virtual void StartVisit(Hands&) {}
};

// Each kind of play, in the order in which the player asks them.
std::unique_ptr<Habit> MakeDialogHabit();
std::unique_ptr<Habit> MakeTutorialHabit();
std::unique_ptr<Habit> MakeGardenHabit();
std::unique_ptr<Habit> MakeTableHabit();
// The island's: results collected, friends called on, ruins rebuilt, fog stories paid, things made, bushes
// bought, explorers sent out.
std::unique_ptr<Habit> MakeCollectHabit();
// The bees' chores claimed, and their ranks raised.
std::unique_ptr<Habit> MakeBeeHabit();
std::unique_ptr<Habit> MakeFriendHabit();
std::unique_ptr<Habit> MakeMapHabit();
std::unique_ptr<Habit> MakeFogStoryHabit();
std::unique_ptr<Habit> MakeCraftingHabit();
std::unique_ptr<Habit> MakeShopHabit();
std::unique_ptr<Habit> MakeExpeditionHabit();

}  // namespace Quillmere
