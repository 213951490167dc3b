#include "Habit.h"
#include "Hands.h"

namespace Quillmere {
namespace {

// The hive's table: collects the collectors, merges two alike, and takes out what is made.
class TableHabit final : public Habit {
public:
    std::string_view Name() const override { return "table"; }

    bool Act(Hands&) override { return false; }
};

}  // namespace

std::unique_ptr<Habit> MakeTableHabit() {
    return std::make_unique<TableHabit>();
}

}  // namespace Quillmere
