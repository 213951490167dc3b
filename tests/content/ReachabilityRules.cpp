/*
 * Works out which ids a player can ever obtain from the content's steps, then reports what that
 * leaves broken. CheckReachability builds the step list once and hands it to Reach, whose
 * constructor does the whole search, so the later queries only read finished sets. Supplies are
 * weighed against those sets, while the checks for uses and for flowers' sources need the step
 * list alone.
 */
#include <unordered_set>

#include "content/Rules.h"
#include "content/Steps.h"
#include "core/items/CurrencyType.h"
#include "hive/bundles/HiveManager.h"

namespace Quillmere::ContentCheck {
namespace {

// All that a player can come to have, by taking every step that is open until none brings anything new.
class Reach {
public:
    explicit Reach(const std::vector<Step>& steps) {
        std::list<const Step*> open;
        for (const Step& step : steps) open.push_back(&step);
        // Size() counts both sets, since a pass may only turn something already had into something
        // renewable, and that too can open steps. The sets never shrink, so the loop ends; -1
        // becomes the largest size_t, which forces a first pass.
        for (std::size_t before = -1; std::exchange(before, Size()) != Size();)
            open.remove_if([this](const Step* step) { return Exhaust(*step); });
    }

    bool Has(const std::string& id) const { return _had.contains(id); }
    bool IsRenewable(const std::string& id) const { return _renewable.contains(id); }

    // The first thing that keeps a step from being taken.
    std::optional<std::string> Lack(const Step& step) const {
        for (const std::string& id : step.needs) {
            if (!id.empty() && !Has(id)) return id;
        }
        for (const auto& [id, amount] : step.cost) {
            if (!Has(id)) return id;
            // A risky step may have to be paid for more than once, so having its cost a single
            // time is not enough.
            if (step.kind == Step::Kind::Risky && !IsRenewable(id)) return "a way to get " + id + " again";
        }
        return std::nullopt;
    }

private:
    std::size_t Size() const { return _had.size() + _renewable.size(); }

    // Takes the step if it can. True when it has nothing more to give.
    bool Exhaust(const Step& step) {
        if (Lack(step)) return false;
        for (const ItemAmount& gift : step.gives) _had.insert(gift.ItemID);
        if (step.kind != Step::Kind::Repeatable) return true;
        // A repeatable step with a one-time cost stays open, as a later pass may make that cost
        // renewable. If it turns A into B, B is had as soon as A is, but renewable only once A is.
        // With no cost, its gifts are renewable at once.
        for (const ItemAmount& cost : step.cost) {
            if (!IsRenewable(cost.ItemID)) return false;
        }
        for (const ItemAmount& gift : step.gives) _renewable.insert(gift.ItemID);
        return true;
    }

    // Contains all of _renewable, because Exhaust inserts a step's gifts here first.
    std::unordered_set<std::string> _had;
    std::unordered_set<std::string> _renewable;
};

// Of what runs out, the game must hand out as much as it asks for.
void CheckSupplies(const std::vector<Step>& steps, const Reach& reach) {
    // Each step counts once, whatever its order: gifts of 3 and 2 against costs of 4 and 2 leave
    // -1, which is reported at each step with that cost.
    std::map<std::string, int> spare;
    for (const Step& step : steps) {
        for (const auto& [id, amount] : step.gives) spare[id] += amount;
        for (const auto& [id, amount] : step.cost) spare[id] -= amount;
    }
    for (const Step& step : steps) {
        for (const auto& [id, amount] : step.cost) {
            // An unobtainable cost is already reported by CheckReachability, and a renewable one
            // cannot run short.
            if (!reach.Has(id) || reach.IsRenewable(id)) continue;
            step.source.Expect(spare[id] >= 0, "there is not enough {} for all that costs it", id);
        }
    }
}

void CheckUses(const Content& content, const std::vector<Step>& steps) {
    // These ids count as used even if no step asks for them.
    std::unordered_set<std::string> used(CurrencyType::All.begin(), CurrencyType::All.end());
    used.insert(HiveManager::HIVE_UPGRADES.begin(), HiveManager::HIVE_UPGRADES.end());
    used.insert(HiveManager::MERGE_TABLE_UPGRADES.begin(), HiveManager::MERGE_TABLE_UPGRADES.end());
    for (const Step& step : steps) {
        used.insert(step.needs.begin(), step.needs.end());
        for (const ItemAmount& cost : step.cost) used.insert(cost.ItemID);
    }
    for (const Table* table : {&content.items, &content.upgrades, &content.discoveries}) {
        for (const Field& record : *table) record.Expect(used.contains(record.ID()), "has no use");
    }
}

void CheckFixedSourcesOfFlowers(const Content& content, const std::vector<Step>& steps) {
    std::unordered_set<std::string> given;
    for (const Step& step : steps) {
        // A flower that only repeatable steps give still fails.
        if (step.kind == Step::Kind::Repeatable) continue;
        for (const ItemAmount& gift : step.gives) given.insert(gift.ItemID);
    }
    for (const Field& flower : content.flowers)
        flower.Expect(given.contains(flower.ID()), "has no fixed source");
}

}  // namespace

void CheckReachability(const Content& content) {
    const std::vector<Step> steps = StepsOf(content);
    const Reach reach(steps);
    for (const Step& step : steps) {
        if (const auto lack = reach.Lack(step))
            step.source.Expect(false, "is out of reach for lack of {}", *lack);
    }
    for (const Table* table : {&content.items, &content.upgrades, &content.discoveries}) {
        for (const Field& record : *table) record.Expect(reach.Has(record.ID()), "cannot be obtained");
    }
    CheckSupplies(steps, reach);
    CheckUses(content, steps);
    CheckFixedSourcesOfFlowers(content, steps);
}

}  // namespace Quillmere::ContentCheck
