#include "Habit.h"
#include "Wants.h"

namespace Quillmere {
namespace {

constexpr std::string_view VISIT_BUTTON = "name:FriendVisitButton";
constexpr std::string_view INVENTORY = "InventoryMenu";
constexpr std::string_view CHAT_WAITS = "Tap to continue";
// A home that has not been done with after so many steps is left for the next visit.
constexpr int MOST_STEPS = 16;
constexpr int MOST_SCROLLS = 4;

// The friends: answers a visit note, calls on a friend who has not been met, whose errand the player can do,
// or who would like a gift that nothing else needs (nor any known recipe), and there gives the errands' items
// and the gifts from the inventory until the friend is at the last level.
class FriendHabit final : public Habit {
public:
    std::string_view Name() const override { return "friends"; }

    void StartVisit(Hands&) override {
        _called.clear();
        _homeSteps.clear();
        _steps = 0;
    }

    bool Act(Hands& hands) override {
        const GlobalLogicInstaller& game = hands.Game();
        if (IsPressable(hands, VISIT_BUTTON)) {
            hands.Tap(VISIT_BUTTON);
            return hands.Wait(1);
        }
        const std::optional<std::string> home = HomeShown(hands);
        if (home) return AtHome(hands, *home);
        if (++_steps > MOST_STEPS * 3) return false;
        for (const auto& [id, forestFriend] : game.forestFriendManager.ForestFriendCollection()) {
            if (_called.contains(id) || !game.forestFriendManager.IsForestFriendDiscovered(id)) continue;
            const bool isNew = forestFriend->FriendshipLevel() == 0;
            const bool asks =
                game.forestFriendManager.GetAttentionLevelForForestFriend(id) != AttentionLevel::None;
            // A friend who only has news is called on once a day; one who can be given something, at once.
            const int today = Today(hands);
            const bool isDue = asks && _lastCalled[id] != today;
            if (!isNew && !isDue && !Gift(game, *forestFriend)) continue;
            _lastCalled[id] = today;
            // A friend whose home cannot be reached from the map waits for the next visit.
            if (!ToMap(hands)) return false;
            if (Enter(hands, id)) return true;
            _called.insert(id);
        }
        return false;
    }

private:
    std::optional<std::string> HomeShown(const Hands& hands) const {
        for (const auto& [id, forestFriend] : hands.Game().forestFriendManager.ForestFriendCollection()) {
            if (hands.CurrentScene() == InteriorOf(hands, id)) return id;
        }
        return std::nullopt;
    }

    bool AtHome(Hands& hands, const std::string& id) {
        const GlobalLogicInstaller& game = hands.Game();
        const ForestFriend& forestFriend = game.forestFriendManager.GetForestFriend(id);
        if (++_homeSteps[id] > MOST_STEPS) return Leave(hands, id);
        if (IsOpen(hands, INVENTORY)) {
            const std::optional<std::string> gift = Gift(game, forestFriend);
            if (!gift) return hands.Tap("name:CloseButton") && hands.Wait(1);
            if (IsPressable(hands, "name:GiftButton")) {
                hands.Tap("name:GiftButton");
                // The friend takes it in, and the home holds every tap until then.
                return hands.Wait(5);
            }
            const std::string item =
                fmt::format("text:\"{}\"", game.dataStore.GetBasicDataDetailsForID(*gift).Name);
            if (hands.Tap(item)) return hands.Wait(1);
            // Further down the list, whose rows show their names only once they are wholly in it.
            if (!std::exchange(_isGiftsTab, true) && hands.Tap("name:GiftsTab")) return hands.Wait(1);
            if (++_scrolls <= MOST_SCROLLS) return ScrollOn(hands);
            return hands.Tap("name:CloseButton") && hands.Wait(1);
        }
        if (ShowsTitle(hands, CHAT_WAITS) && hands.Tap("name:ChatPanel")) return hands.Wait(1.5);
        if (Gift(game, forestFriend) && hands.Tap("name:InventoryButton")) {
            _isGiftsTab = false;
            _scrolls = 0;
            // Just after a gift the home may not open it yet: the next step taps again.
            WaitFor(hands, [&] { return IsOpen(hands, INVENTORY); });
            return hands.Wait(1);
        }
        return Leave(hands, id);
    }

    static bool ScrollOn(Hands& hands) {
        const auto list = hands.Look().Seek("name:ScrollView");
        if (!list) return false;
        return hands.Drag(fmt::format("at:{},{}", std::lround(list->x), std::lround(list->y)),
                          fmt::format("at:{},{}", std::lround(list->x), std::lround(list->y + 180))) &&
               hands.Wait(0.5);
    }

    bool Leave(Hands& hands, const std::string& id) {
        _called.insert(id);
        if (IsOpen(hands, INVENTORY)) hands.Tap("name:CloseButton");
        // A friend who is still talking holds the way out until the last line has been read.
        for (int line = 0;
             line < 3 && WaitFor(hands, [&] { return ShowsTitle(hands, CHAT_WAITS); }, 2); ++line) {
            hands.Tap("name:ChatPanel");
            hands.Wait(1.5);
        }
        return ToMap(hands);
    }

    // What the friend should have now: an errand's item, one that nothing else needs if any will do; or
    // while there are levels to go a gift it likes that nothing else needs.
    static std::optional<std::string> Gift(const GlobalLogicInstaller& game,
                                           const ForestFriend& forestFriend) {
        const InventoryItems& items = game.inventory.GetItems(InventoryCategoryType::Item);
        const std::vector<ItemAmount> needs = Needs(game);
        for (const ForestFriendRequest& request : forestFriend.ActiveRequests()) {
            std::optional<std::string> fits;
            for (const auto& [itemID, count] : items) {
                if (count < 1 || !request.DoesItemFulfillRequest(game.dataStore.ItemData().Get(itemID)))
                    continue;
                if (Spare(game, needs, itemID) > 0) return itemID;
                if (!fits) fits = itemID;
            }
            if (fits) return fits;
        }
        if (IsAtLastLevel(forestFriend)) return std::nullopt;
        std::optional<std::string> best;
        int bestPoints = 0;
        for (const auto& [itemID, count] : items) {
            const int points = game.dataStore.ItemData().Get(itemID).FriendshipPoints;
            if (Spare(game, needs, itemID) > 0 && Likes(game, forestFriend, itemID) && points > bestPoints &&
                !IsIngredient(game, itemID)) {
                best = itemID;
                bestPoints = points;
            }
        }
        return best;
    }

    // What a known recipe takes is kept for the recipe books; errands may have it.
    static bool IsIngredient(const GlobalLogicInstaller& game, const std::string& itemID) {
        for (const Station& station : Stations(game)) {
            const auto recipes = game.recipeManager.GetDiscoveredRecipesForRecipeGroup(station.group);
            for (const std::string& recipe : recipes.value_or(std::vector<std::string>{})) {
                const ItemCollection& cost = game.dataStore.RecipeData().Get(recipe).Cost;
                if (std::ranges::count(cost, itemID, &ItemAmount::ItemID) > 0) return true;
            }
        }
        return false;
    }

    static int Today(const Hands& hands) {
        return static_cast<int>(
            std::chrono::floor<std::chrono::days>(hands.Clock()).time_since_epoch().count());
    }

    std::set<std::string> _called;
    std::map<std::string, int> _lastCalled;  // the day
    std::map<std::string, int> _homeSteps;
    int _steps = 0;
    bool _isGiftsTab = false;
    int _scrolls = 0;
};

}  // namespace

std::unique_ptr<Habit> MakeFriendHabit() {
    return std::make_unique<FriendHabit>();
}

}  // namespace Quillmere
