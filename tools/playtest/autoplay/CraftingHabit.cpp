#include "Habit.h"
#include "Wants.h"

namespace Quillmere {
namespace {

constexpr std::string_view HIVE_PANEL = "HiveCraftingPanel";
constexpr std::string_view RECIPE_BOOK = "WorkshopRecipeBook";
constexpr std::string_view ROW = "CraftingRecipeCell";
constexpr const char* KITCHEN_GROUP = "RECIPEGROUP_HIVESTATION01";
// A plan that has not come off after so many steps is left for the next visit.
constexpr int MOST_STEPS = 14;
// Gifts are made from what is left over: so much nectar stays after one.
constexpr int GIFT_NECTAR_SPARE = 120;
constexpr int GIFTS_A_VISIT = 2;
constexpr std::string_view SPECIAL = "SPECIAL_";
constexpr int MOST_SCROLLS = 2;

// Something to make at a station, or a workshop's upgrade to buy.
struct Plan {
    std::string recipe;  // empty for an upgrade
    Station station;
    bool isGift = false;

    std::string Key() const { return recipe.empty() ? "upgrade " + station.building : recipe; }
};

// The recipe books of the hive and the workshops: makes what the wants need and the player can afford (or the
// part of it that can be made first), researches at the hive's desk, buys the workshops' upgrades, and with
// nectar to spare makes a gift that a friend likes.
class CraftingHabit final : public Habit {
public:
    std::string_view Name() const override { return "crafting"; }

    void StartVisit(Hands&) override {
        _steps.clear();
        _gifts = 0;
    }

    bool Act(Hands& hands) override {
        const std::optional<Plan> plan = Choose(hands.Game());
        if (!plan) return Close(hands);
        if (++_steps[plan->Key()] > MOST_STEPS) return Close(hands);
        return plan->recipe.empty() ? Upgrade(hands, *plan) : Craft(hands, *plan);
    }

private:
    std::optional<Plan> Choose(const GlobalLogicInstaller& game) const {
        const auto isLeft = [&](const std::string& key) {
            const auto steps = _steps.find(key);
            return steps == _steps.end() || steps->second <= MOST_STEPS;
        };
        const auto affordable = [&](std::string_view itemID) -> std::optional<Plan> {
            const auto recipe = RecipeFor(game, itemID);
            if (!recipe || !isLeft(recipe->first)) return std::nullopt;
            if (!game.inventory.HasAmount(game.dataStore.RecipeData().Get(recipe->first).Cost))
                return std::nullopt;
            return Plan{recipe->first, recipe->second};
        };

        // What is wanted, or failing that what it takes that can be made first.
        const std::vector<ItemAmount> wants = Wants(game);
        for (const ItemAmount& want : wants) {
            if (Missing(game, wants, want.ItemID) == 0) continue;
            if (auto plan = affordable(want.ItemID)) return plan;
            const auto recipe = RecipeFor(game, want.ItemID);
            if (!recipe) continue;
            for (const ItemAmount& part : game.dataStore.RecipeData().Get(recipe->first).Cost) {
                if (game.inventory.HasAmount(part)) continue;
                if (auto plan = affordable(part.ItemID)) return plan;
            }
        }

        // Research can wait while a ruin waits on nectar alone.
        const int nectarKept = NectarKept(game);
        const auto leavesKept = [&](const ItemCollection& cost) {
            const int spent = NectarIn(cost);
            return spent == 0 || game.inventory.GetAmount("ITEM_NECTAR") - spent >= nectarKept;
        };
        for (const Station& station : Stations(game)) {
            if (station.group != RecipeManager::RECIPEGROUP_RESEARCH_ID) continue;
            const auto recipes = game.recipeManager.GetDiscoveredRecipesForRecipeGroup(station.group);
            for (const std::string& recipe : recipes.value_or(std::vector<std::string>{})) {
                const ItemCollection& cost = game.dataStore.RecipeData().Get(recipe).Cost;
                const bool canAfford = game.inventory.HasAmount(cost) && leavesKept(cost);
                if (canAfford && isLeft(recipe)) return Plan{recipe, station};
            }
        }

        for (const std::string& building : game.overworldManager.UnlockedBuildings()) {
            for (const auto& [group, upgrade] :
                 game.dataStore.OverworldBuildingData().Get(building).BuildingUpgrades) {
                const Plan plan{"", {group, building}};
                if (!game.inventory.HasAny(upgrade.RecipeGroupUpgradeToken) &&
                    game.inventory.HasAmount(upgrade.CostForUpgrade) && isLeft(plan.Key()))
                    return plan;
            }
        }

        if (_gifts < GIFTS_A_VISIT) return ChooseGift(game, isLeft);
        return std::nullopt;
    }

    // A gift for a friend who is not yet at the last level, of which none is held, made of what is spare: no
    // find that research or an upgrade takes, and nothing that the needs keep. Of those, the one worth the
    // most friendship.
    template <class IsLeft>
    static std::optional<Plan> ChooseGift(const GlobalLogicInstaller& game, const IsLeft& isLeft) {
        const int nectar = game.inventory.GetAmount("ITEM_NECTAR");
        const int nectarLeft = std::max(GIFT_NECTAR_SPARE, NectarKept(game));
        // Petals kept for four kites stay petals.
        const std::vector<ItemAmount> needs = Needs(game);
        const auto isSpare = [&](const ItemAmount& part) {
            if (part.ItemID == "ITEM_NECTAR") return true;
            return !part.ItemID.starts_with(SPECIAL) && Spare(game, needs, part.ItemID) >= part.Amount;
        };
        for (const auto& [id, forestFriend] : game.forestFriendManager.ForestFriendCollection()) {
            if (!game.forestFriendManager.IsForestFriendDiscovered(id) || IsAtLastLevel(*forestFriend))
                continue;
            std::optional<Plan> best;
            int bestPoints = 0;
            for (const Station& station : Stations(game)) {
                const auto recipes = game.recipeManager.GetDiscoveredRecipesForRecipeGroup(station.group);
                for (const std::string& recipe : recipes.value_or(std::vector<std::string>{})) {
                    const RecipeData& data = game.dataStore.RecipeData().Get(recipe);
                    if (!Likes(game, *forestFriend, data.ResultID) || game.inventory.HasAny(data.ResultID))
                        continue;
                    if (nectar - NectarIn(data.Cost) < nectarLeft) continue;
                    // A part that is not held is made first, of what is spare: the candle of a lantern.
                    std::optional<Plan> plan = Plan{recipe, station, true};
                    for (const ItemAmount& part : data.Cost) {
                        if (isSpare(part)) continue;
                        const auto partRecipe = RecipeFor(game, part.ItemID);
                        const bool canMake =
                            partRecipe && plan->recipe == recipe && part.Amount == 1 &&
                            std::ranges::all_of(game.dataStore.RecipeData().Get(partRecipe->first).Cost,
                                                isSpare);
                        plan = canMake ? std::optional(Plan{partRecipe->first, partRecipe->second, true})
                                       : std::nullopt;
                        if (!plan) break;
                    }
                    const int points = game.dataStore.ItemData().Get(data.ResultID).FriendshipPoints;
                    if (plan && isLeft(plan->recipe) && (!best || points > bestPoints)) {
                        best = plan;
                        bestPoints = points;
                    }
                }
            }
            // The friend met first is served first, with the best gift of those that can be made.
            if (best) return best;
        }
        return std::nullopt;
    }

    bool Craft(Hands& hands, const Plan& plan) {
        const GlobalLogicInstaller& game = hands.Game();
        const std::string& name = game.dataStore.RecipeData().Get(plan.recipe).Name;
        const bool isHive = plan.station.building.empty();
        const std::string_view panel = isHive ? HIVE_PANEL : RECIPE_BOOK;
        if (IsOpen(hands, panel)) {
            if (const auto button = ButtonInRow(hands, name, ROW, "CraftButton")) {
                hands.Tap(*button);
                if (plan.isGift) ++_gifts;
                _steps.erase(plan.Key());
                return hands.Wait(1);
            }
            // Further down the list, or in another station's panel, which is closed.
            if (++_scrolls <= MOST_SCROLLS)
                return ScrollOn(hands, isHive ? "name:ScrollView" : "name:StationScroll");
            return Close(hands);
        }
        if (Close(hands)) return true;

        if (!isHive) {
            if (hands.CurrentScene() != InteriorOf(hands, plan.station.building))
                return Enter(hands, plan.station.building);
            return hands.Tap("name:RecipeBookButton") && WaitFor(hands, [&] { return IsOpen(hands, panel); });
        }
        const bool isKitchen = plan.station.group == KITCHEN_GROUP;
        const std::string_view floor = isKitchen ? "HiveWorkshop" : "HiveScene";
        if (hands.CurrentScene() == floor) {
            return hands.Tap(isKitchen ? "name:Kitchen" : "name:ResearchStation") &&
                   WaitFor(hands, [&] { return IsOpen(hands, panel); });
        }
        if (hands.CurrentScene() == "HiveScene" || hands.CurrentScene() == "HiveWorkshop") {
            return hands.Tap("name:FloorButton") &&
                   WaitFor(hands, [&] { return hands.CurrentScene() == floor; }) && hands.Wait(1);
        }
        return hands.GoTo("HiveScene") && hands.Wait(1);
    }

    bool Upgrade(Hands& hands, const Plan& plan) {
        if (Close(hands)) return true;
        if (hands.CurrentScene() != InteriorOf(hands, plan.station.building))
            return Enter(hands, plan.station.building);
        if (!IsPressable(hands, "name:UpgradeButton")) {
            _steps[plan.Key()] = MOST_STEPS + 1;
            return false;
        }
        hands.Tap("name:UpgradeButton");
        return hands.Wait(1);
    }

    // Shows the rows further down a workshop's book.
    static bool ScrollOn(Hands& hands, std::string_view scroll) {
        const auto list = hands.Look().Seek(scroll);
        if (!list) return false;
        return hands.Drag(fmt::format("at:{},{}", std::lround(list->x), std::lround(list->y)),
                          fmt::format("at:{},{}", std::lround(list->x), std::lround(list->y + 250))) &&
               hands.Wait(0.5);
    }

    // Closes a recipe panel left open: true when it tapped.
    bool Close(Hands& hands) {
        _scrolls = 0;
        if (IsOpen(hands, HIVE_PANEL) && hands.Tap("name:CraftingClose"))
            return WaitFor(hands, [&] { return !IsOpen(hands, HIVE_PANEL); }, 2) || true;
        if (IsOpen(hands, RECIPE_BOOK) && hands.Tap("name:CloseButton"))
            return WaitFor(hands, [&] { return !IsOpen(hands, RECIPE_BOOK); }, 2) || true;
        return false;
    }

    std::map<std::string, int> _steps;
    int _gifts = 0;
    int _scrolls = 0;  // since the panel opened
};

}  // namespace

std::unique_ptr<Habit> MakeCraftingHabit() {
    return std::make_unique<CraftingHabit>();
}

}  // namespace Quillmere
