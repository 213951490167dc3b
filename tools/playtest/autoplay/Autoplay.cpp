#include "Autoplay.h"

#include <iostream>

#include "core/items/CurrencyType.h"

namespace Quillmere {
namespace {

using Days = std::chrono::days;

// A visit ends when nothing has been done for so long, or when its time is up.
constexpr double IDLE_SECONDS = 60;
// A new player waits longer for what the tutorial asks.
constexpr double LEARNING_IDLE_SECONDS = 300;
constexpr double IDLE_WAIT = 15;
// A new game's first visit lasts until the tutorial is done, or this long.
constexpr double FIRST_VISIT_SECONDS = 3600;

std::vector<std::unique_ptr<Habit>> MakeHabits() {
    std::vector<std::unique_ptr<Habit>> habits;
    // What is in the way of everything else.
    habits.push_back(MakeDialogHabit());
    habits.push_back(MakeTutorialHabit());
    // What is there to collect, then what there is to spend it on, then what can be sent out. Explorers whose
    // provisions are held go as soon as they are free, so that they work while the player is away: a long
    // visit in the garden would otherwise keep them at home.
    habits.push_back(MakeCollectHabit());
    // A bee's new rank makes an explorer stronger before she is sent out.
    habits.push_back(MakeBeeHabit());
    habits.push_back(MakeFogStoryHabit());
    habits.push_back(MakeExpeditionHabit());
    habits.push_back(MakeTableHabit());
    habits.push_back(MakeGardenHabit());
    habits.push_back(MakeFriendHabit());
    habits.push_back(MakeMapHabit());
    habits.push_back(MakeCraftingHabit());
    habits.push_back(MakeShopHabit());
    return habits;
}

std::string HourOf(DateTime time) {
    const auto sinceMidnight =
        std::chrono::floor<std::chrono::minutes>(time - std::chrono::floor<Days>(time));
    return fmt::format("{:02}:{:02}", sinceMidnight.count() / 60, sinceMidnight.count() % 60);
}

}  // namespace

Autoplay::Autoplay(Playthrough& play, Hands::Perform perform)
    : _play(play),
      _hands(play,
             [this, perform = std::move(perform)](const std::string& line) {
                 const bool isDone = perform(line);
                 const int held = _play.Services().inventory.GetAmount(CurrencyType::HC);
                 _hardCurrencySpent += std::max(0, _hardCurrency - held);
                 _hardCurrency = held;
                 return isDone;
             }),
      _habits(MakeHabits()),
      _hardCurrency(play.Services().inventory.GetAmount(CurrencyType::HC)),
      _firstDay(std::chrono::floor<Days>(_hands.Clock())) {
    // What a loaded save has reached already is no milestone of this run.
    Note();
    _milestones.clear();
}

void Autoplay::Run(int days) {
    const auto lastDay = std::chrono::floor<Days>(_hands.Clock()) + Days(days);
    // A save loaded since the last run holds what it holds: only what leaves the player's hands is spent.
    _hardCurrency = _play.Services().inventory.GetAmount(CurrencyType::HC);
    if (_visits == 0) Visit();
    while (true) {
        const DateTime now = _hands.Clock();
        const auto today = std::chrono::floor<Days>(now);
        std::optional<DateTime> next;
        for (const auto day : {today, today + Days(1)}) {
            for (const int hour : VISIT_HOURS) {
                const DateTime time = day + std::chrono::hours(hour);
                if (!next && time > now) next = time;
            }
        }
        if (std::chrono::floor<Days>(*next) >= lastDay) break;
        const double seconds = std::chrono::duration<double>(*next - now).count();
        // Once a day the game has been closed in the meantime.
        const bool isMorning = *next - std::chrono::floor<Days>(*next) == std::chrono::hours(VISIT_HOURS[0]);
        isMorning ? _hands.Relaunch(seconds) : _hands.Away(seconds);
        Visit();
    }
}

void Autoplay::Visit() {
    ++_visits;
    _day = static_cast<int>((std::chrono::floor<Days>(_hands.Clock()) - _firstDay).count()) + 1;
    const DateTime arrived = _hands.Clock();
    const auto started = std::chrono::steady_clock::now();
    _visitActs.clear();
    for (const auto& habit : _habits) habit->StartVisit(_hands);

    const auto elapsed = [&] { return std::chrono::duration<double>(_hands.Clock() - arrived).count(); };
    double idleSince = 0;
    while (true) {
        const bool isLearning = _hands.Game().tutorialManager.IsTutorialActive();
        if (elapsed() > (isLearning ? FIRST_VISIT_SECONDS : VISIT_SECONDS)) break;
        const auto acting =
            std::ranges::find_if(_habits, [&](const auto& habit) { return habit->Act(_hands); });
        Note();
        if (acting != _habits.end()) {
            ++_acts[std::string((*acting)->Name())];
            ++_visitActs[std::string((*acting)->Name())];
            idleSince = elapsed();
            continue;
        }
        if (elapsed() - idleSince > (isLearning ? LEARNING_IDLE_SECONDS : IDLE_SECONDS)) break;
        _hands.Wait(IDLE_WAIT);
    }
    Report(arrived, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

void Autoplay::Note() {
    const GlobalLogicInstaller& game = _hands.Game();
    for (int level = 2; level <= game.milestoneManager.PlayerLevel(); ++level)
        Reach(fmt::format("level {}", level));
    for (const auto& section : game.overworldManager.GetUnlockedSectionInfo()) {
        if (game.overworldManager.IsOverworldSectionUnlocked(section.SectionID))
            Reach("section " + section.SectionID);
    }
    for (const std::string& building : game.overworldManager.UnlockedBuildings())
        Reach("building " + building);
    for (const std::string& flower : game.gardenManager.DiscoveredFlowerIDs()) Reach("flower " + flower);
    for (const auto& [id, forestFriend] : game.forestFriendManager.ForestFriendCollection()) {
        if (!game.forestFriendManager.IsForestFriendDiscovered(id)) continue;
        Reach("friend " + id);
        for (int level = 1; level <= forestFriend->FriendshipLevel(); ++level)
            Reach(fmt::format("friend {} level {}", id, level));
    }
}

void Autoplay::Reach(std::string what) {
    if (!_reached.insert(what).second) return;
    _milestones.push_back({std::move(what), _day});
}

void Autoplay::Report(DateTime arrived, double realSeconds) const {
    const GlobalLogicInstaller& game = _hands.Game();
    std::string acts;
    for (const auto& [habit, count] : _visitActs) acts += fmt::format(" {} {}", habit, count);
    const auto count = [&](std::string_view kind) {
        return std::ranges::count_if(_reached,
                                     [&](const std::string& what) { return what.starts_with(kind); });
    };
    std::cerr << fmt::format(
        "autoplay: day {} {} visit {}: level {}, {} sections, {} buildings, {} flowers, {} friends and "
        "friendship levels; "
        "acts{}; {} until {}, {:.1f} s\n",
        _day, HourOf(arrived), _visits, game.milestoneManager.PlayerLevel(), count("section "),
        count("building "), count("flower "), count("friend "), acts.empty() ? " none" : acts,
        _hands.CurrentScene(), HourOf(_hands.Clock()), realSeconds);
}

}  // namespace Quillmere
