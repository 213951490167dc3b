#pragma once

#include "Habit.h"
#include "Hands.h"

namespace Quillmere {

// A plain player who comes three times a day, does what there is to do and leaves, and never pays in Zav
// Urode. It notes the day on which each milestone came: each level, map section, rebuilt building, flower
// first grown and friendship level.
class Autoplay {
public:
    struct Milestone {
        std::string what;
        int day;
    };

    // The hours of the day at which the player comes, on the device's clock.
    static constexpr std::array VISIT_HOURS = {8, 13, 20};
    // About so much of the game's time a visit lasts, when there is that much to do.
    static constexpr double VISIT_SECONDS = 600;

    Autoplay(Playthrough& play, Hands::Perform perform);

    // Plays so many days from now; the day of the first visit is day 1. Progress goes to standard error, a
    // line a visit.
    void Run(int days);

    const std::vector<Milestone>& Milestones() const { return _milestones; }
    // All the Zav Urode that left the player's hands.
    int HardCurrencySpent() const { return _hardCurrencySpent; }
    int Visits() const { return _visits; }
    int Day() const { return _day; }
    Hands& GetHands() { return _hands; }
    // How many things each habit did.
    const std::map<std::string, int, std::less<>>& Acts() const { return _acts; }

private:
    void Visit();
    void Note();
    void Reach(std::string what);
    void Report(DateTime arrived, double realSeconds) const;

    Playthrough& _play;
    Hands _hands;
    std::vector<std::unique_ptr<Habit>> _habits;
    std::vector<Milestone> _milestones;
    std::set<std::string, std::less<>> _reached;
    std::map<std::string, int, std::less<>> _acts;
    std::map<std::string, int, std::less<>> _visitActs;
    int _hardCurrency = 0;
    int _hardCurrencySpent = 0;
    int _visits = 0;
    int _day = 1;
    std::chrono::sys_days _firstDay;
};

}  // namespace Quillmere
