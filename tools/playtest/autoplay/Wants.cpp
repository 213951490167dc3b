/*
 * Works out from the game's state which items are called for and how to make them, then offers
 * helpers that find, reach and press things on the screen. Wants gathers costs into one list and
 * Needs adds the ingredients of what is short; Missing and Spare hold such a list against the
 * inventory. Recipes are looked up through Stations, whose order decides which one is taken. On
 * the screen side, Enter goes to the map, reaches the building, taps it and waits for its scene.
 * Nothing is kept between calls, so a list or a screen position is only as fresh as the call that
 * made it.
 */
#include "Wants.h"

#include "core/items/InventoryCategoryType.h"
#include "engine/input/PointerRouter.h"

namespace Quillmere {
namespace {

constexpr const char* RESEARCH_BEE = "BEE_CRAFTER_01";
constexpr const char* KITCHEN_BEE = "BEE_CRAFTER_02";
constexpr const char* KITCHEN_GROUP = "RECIPEGROUP_HIVESTATION01";
// Looked for anywhere in an expedition's ID, not only at its start.
constexpr std::string_view FOG = "CLEARFOG";

// Keeps one entry for each item ID, in order of first mention: 3 of an item and later 2 more
// become one entry of 5. Missing and Spare read only the first entry they find, so a second one
// for the same item would be overlooked.
void Add(std::vector<ItemAmount>& wants, const ItemCollection& items) {
    for (const ItemAmount& item : items) {
        const auto known = std::ranges::find(wants, item.ItemID, &ItemAmount::ItemID);
        if (known == wants.end()) {
            wants.push_back(item);
        } else {
            known->Amount += item.Amount;
        }
    }
}

// Takes the title alone or with something in brackets after it: "Jam" matches "Jam" and "Jam (2)",
// but not "Jam Tart".
bool IsTitled(std::string_view text, std::string_view title) {
    return text == title || (text.starts_with(title) && text.substr(title.size()).starts_with(" ("));
}

}  // namespace

// The amounts are full costs, with nothing taken off for what is already held; Missing does that.
std::vector<ItemAmount> Wants(const GlobalLogicInstaller& game) {
    std::vector<ItemAmount> wants;
    const auto& expeditions = game.expeditionManager.AllExpeditions();
    // Two passes over the same expeditions put the costs of the fog ones at the front of the list.
    // Each expedition passes the test in just one of them, so none is counted twice.
    for (const bool isFog : {true, false}) {
        for (const auto& [id, expedition] : expeditions) {
            if (expedition->CanStart() && (id.find(FOG) != std::string::npos) == isFog)
                Add(wants, expedition->CostItems());
        }
    }
    for (const std::string& building : game.overworldManager.GetDiscoveredUnbuiltBuildings())
        Add(wants, game.dataStore.OverworldBuildingData().Get(building).RebuildCost);
    for (const auto& [id, forestFriend] : game.forestFriendManager.ForestFriendCollection()) {
        if (!game.forestFriendManager.IsForestFriendDiscovered(id)) continue;
        for (const ForestFriendRequest& request : forestFriend->ActiveRequests()) {
            // One item for each request, so two requests that come to the same item ask for 2. A
            // request that nothing held or makeable answers adds nothing.
            if (const auto item = ErrandItem(game, request.RequestID)) Add(wants, {{*item, 1}});
        }
    }
    if (game.beeManager.IsBeeUnlocked(RESEARCH_BEE)) {
        const auto research =
            game.recipeManager.GetDiscoveredRecipesForRecipeGroup(RecipeManager::RECIPEGROUP_RESEARCH_ID);
        for (const std::string& recipe : research.value_or(std::vector<std::string>{}))
            Add(wants, game.dataStore.RecipeData().Get(recipe).Cost);
    }
    for (const std::string& building : game.overworldManager.UnlockedBuildings()) {
        for (const auto& [group, upgrade] :
             game.dataStore.OverworldBuildingData().Get(building).BuildingUpgrades) {
            // Holding the token marks the upgrade as done, and its cost is then left out.
            if (!game.inventory.HasAny(upgrade.RecipeGroupUpgradeToken)) Add(wants, {upgrade.CostForUpgrade});
        }
    }
    return wants;
}

// Never below zero: with 5 wanted, holding 3 gives 2 and holding 7 gives 0. An item that is not on
// the list is not missing.
int Missing(const GlobalLogicInstaller& game, const std::vector<ItemAmount>& wants, std::string_view itemID) {
    const auto want = std::ranges::find(wants, itemID, &ItemAmount::ItemID);
    return want == wants.end() ? 0 : std::max(0, want->Amount - game.inventory.GetAmount(itemID));
}

// Goes one recipe deep. With 3 wanted, 1 held and a recipe that costs 2 berries, 2 makings add 4
// berries; what the berries themselves might be made from is not followed.
std::vector<ItemAmount> Needs(const GlobalLogicInstaller& game) {
    const std::vector<ItemAmount> wants = Wants(game);
    // A second list, because Add may grow it and move its entries, which must not happen to the
    // list the loop is walking.
    std::vector<ItemAmount> needs = wants;
    for (const ItemAmount& want : wants) {
        const int missing = Missing(game, wants, want.ItemID);
        if (missing == 0) continue;
        const auto recipe = RecipeFor(game, want.ItemID);
        if (!recipe) continue;
        // As many makings as are missing.
        ItemCollection cost = game.dataStore.RecipeData().Get(recipe->first).Cost;
        // Multiplies a copy, so the recipe in the data store keeps its own amounts.
        for (ItemAmount& part : cost) part.Amount *= missing;
        Add(needs, cost);
    }
    return needs;
}

// Goes below zero when less is held than needed: 2 held and 5 needed gives -3. An item that is not
// needed is spare in full.
int Spare(const GlobalLogicInstaller& game, const std::vector<ItemAmount>& needs, std::string_view itemID) {
    const auto need = std::ranges::find(needs, itemID, &ItemAmount::ItemID);
    return game.inventory.GetAmount(itemID) - (need == needs.end() ? 0 : need->Amount);
}

int NectarIn(const ItemCollection& cost) {
    const auto nectar = std::ranges::find(cost, "ITEM_NECTAR", &ItemAmount::ItemID);
    return nectar == cost.end() ? 0 : nectar->Amount;
}

// The dearest nectar cost among the buildings that lack nothing else, not their sum: two such
// buildings at 100 and 250 keep 250. A building still short of another material keeps nothing
// back, while one that costs nectar alone counts at once.
int NectarKept(const GlobalLogicInstaller& game) {
    int kept = 0;
    for (const std::string& building : game.overworldManager.GetDiscoveredUnbuiltBuildings()) {
        const ItemCollection& cost = game.dataStore.OverworldBuildingData().Get(building).RebuildCost;
        const bool isRestHeld = std::ranges::all_of(cost, [&](const ItemAmount& part) {
            return part.ItemID == "ITEM_NECTAR" || game.inventory.HasAmount(part);
        });
        if (isRestHeld) kept = std::max(kept, NectarIn(cost));
    }
    return kept;
}

std::vector<std::string> WantedBushes(const GlobalLogicInstaller& game) {
    // Needs rather than Wants, so that a bush is also chosen for an ingredient that is short.
    const std::vector<ItemAmount> needs = Needs(game);
    std::vector<std::string> bushes;
    for (const FlowerData& flower : game.dataStore.FlowerData().Items()) {
        if (flower.Group != FlowerData::BUSH_GROUP_ID || flower.PurchaseCost.empty()) continue;
        // One short yield is enough. Petals do not count, so a bush is never listed for them
        // alone.
        const bool isShort = std::ranges::any_of(flower.TotalYieldItemAmounts, [&](const ItemAmount& yield) {
            return game.dataStore.ItemData().Contains(yield.ItemID) && yield.ItemID != "ITEM_PETAL" &&
                   Missing(game, needs, yield.ItemID) > 0;
        });
        if (isShort) bushes.push_back(flower.ID);
    }
    return bushes;
}

// The order matters: RecipeFor and ErrandItem take the first match, so research comes before the
// kitchen, and both before the buildings.
std::vector<Station> Stations(const GlobalLogicInstaller& game) {
    std::vector<Station> stations;
    if (game.beeManager.IsBeeUnlocked(RESEARCH_BEE))
        stations.push_back({RecipeManager::RECIPEGROUP_RESEARCH_ID, ""});
    if (game.beeManager.IsBeeUnlocked(KITCHEN_BEE)) stations.push_back({KITCHEN_GROUP, ""});
    for (const std::string& building : game.overworldManager.UnlockedBuildings()) {
        for (const std::string& group :
             game.overworldManager.GetListOfUnlockedRecipeGroupsForBuilding(building))
            stations.push_back({group, building});
    }
    return stations;
}

// Takes the first discovered recipe with this result at a station open now, without comparing
// costs with any later one.
std::optional<std::pair<std::string, Station>> RecipeFor(const GlobalLogicInstaller& game,
                                                         std::string_view itemID) {
    for (const Station& station : Stations(game)) {
        const auto recipes = game.recipeManager.GetDiscoveredRecipesForRecipeGroup(station.group);
        for (const std::string& recipe : recipes.value_or(std::vector<std::string>{})) {
            if (game.dataStore.RecipeData().Get(recipe).ResultID == itemID) return std::pair(recipe, station);
        }
    }
    return std::nullopt;
}

// A request names either an item or a kind of item. For a kind, something already held is chosen
// before something that would have to be made.
std::optional<std::string> ErrandItem(const GlobalLogicInstaller& game, const std::string& requestID) {
    if (game.dataStore.ItemData().Contains(requestID)) return requestID;
    const auto isOfKind = [&](std::string_view itemID) {
        const ItemData* item = game.dataStore.ItemData().TryGet(itemID);
        return item && std::ranges::count(item->ItemTypes, requestID) > 0;
    };
    // An entry may stand at zero, so its presence alone does not mean the item is held.
    for (const auto& [itemID, count] : game.inventory.GetItems(InventoryCategoryType::Item)) {
        if (count > 0 && isOfKind(itemID)) return itemID;
    }
    for (const Station& station : Stations(game)) {
        const auto recipes = game.recipeManager.GetDiscoveredRecipesForRecipeGroup(station.group);
        for (const std::string& recipe : recipes.value_or(std::vector<std::string>{})) {
            const std::string& result = game.dataStore.RecipeData().Get(recipe).ResultID;
            if (isOfKind(result)) return result;
        }
    }
    return std::nullopt;
}

bool Likes(const GlobalLogicInstaller& game, const ForestFriend& forestFriend, std::string_view itemID) {
    // Bundles and the like are no gifts.
    if (!game.dataStore.ItemData().Contains(itemID)) return false;
    return game.forestFriendManager.DoesItemContainPreferredTraits(std::string(itemID),
                                                                   forestFriend.EntityID());
}

// Levels count from zero: with 5 levels in the data, level 4 is the last, as 4 + 1 reaches 5.
bool IsAtLastLevel(const ForestFriend& forestFriend) {
    return forestFriend.FriendshipLevel() + 1 >= std::ssize(forestFriend.Data().FriendshipLevelData);
}

// Climbs from the title's label to its row, then looks for the button inside that row's rectangle.
// The answer is a place on the screen, so it holds only until the panel scrolls or changes.
std::optional<std::string> ButtonInRow(const Hands& hands, std::string_view title, std::string_view rowName,
                                       std::string_view buttonName) {
    const Sight sight = hands.Look();
    for (const Sight::Label& label : sight.Labels()) {
        if (!IsTitled(label.text, title)) continue;
        const Node* row = label.node;
        while (row && row->Name() != rowName) row = row->Parent();
        // The same title may also stand outside such a row; the climb then runs out of parents and
        // the next label is tried.
        if (!row) continue;
        const Rect rect = row->WorldRect();
        for (const Sight::Target& target : sight.Targets()) {
            // The button may be listed by its text instead of its name, so those targets are let
            // through here and the hit test below decides.
            const bool isButton =
                target.target == fmt::format("name:{}", buttonName) || target.target.starts_with("text:");
            if (!isButton || !rect.Contains(target.point) || !target.isEnabled) continue;
            // A row's title and its result are buttons too: the named one is the rightmost.
            const Node* hit = hands.Game().engine.Pointers().HitTest(target.point);
            while (hit && hit->Name() != buttonName) hit = hit->Parent();
            if (!hit) continue;
            return fmt::format("at:{},{}", std::lround(target.point.x), std::lround(target.point.y));
        }
    }
    return std::nullopt;
}

// A scene that is up but shows no text yet does not count as open.
bool IsOpen(const Hands& hands, std::string_view scene) {
    return hands.IsUp(scene) && !hands.TextsIn(scene).empty();
}

bool IsPressable(const Hands& hands, std::string_view target) {
    const Sight sight = hands.Look();
    const auto point = sight.Seek(target);
    if (!point) return false;
    return std::ranges::any_of(sight.Targets(), [&](const Sight::Target& shown) {
        // The same button may be listed under another target, so an enabled one less than a pixel
        // from the sought point counts too.
        return shown.isEnabled && (shown.target == target || glm::distance(shown.point, *point) < 1);
    });
}

bool ShowsTitle(const Hands& hands, std::string_view title) {
    const Sight sight = hands.Look();
    return std::ranges::any_of(sight.Labels(),
                               [&](const Sight::Label& label) { return IsTitled(label.text, title); });
}

// Tests before each wait and once more at the limit: with 1 second it tests at 0, 0.5 and 1. With
// a limit of zero it tests once and does not wait.
bool WaitFor(Hands& hands, const std::function<bool()>& holds, double seconds) {
    for (double waited = 0; !holds(); waited += 0.5) {
        if (waited >= seconds) return false;
        hands.Wait(0.5);
    }
    return true;
}

bool ToMap(Hands& hands) {
    if (hands.CurrentScene() == "OverworldScene") return true;
    const auto& doors = hands.Game().config.buildingSceneLookup.BuildingSceneLookupTable;
    const bool isInside =
        std::ranges::count(doors, hands.CurrentScene(), &BuildingSceneLookupEntry::sceneName) > 0;
    // Leaves a building by its own back button first. If the tap fails or the map is not there
    // within 10 seconds, GoTo below is the fallback.
    if (isInside && hands.Tap("name:BackButton") &&
        WaitFor(hands, [&] { return hands.CurrentScene() == "OverworldScene"; }, 10))
        return hands.Wait(1);
    return hands.GoTo("OverworldScene");
}

// Expects a "name:" target, bare or quoted, as that is what the touched node and its parents are
// compared with. Brings the target into view first, then drags up to 3 times while something else
// covers it, looking again after each drag.
bool Reach(Hands& hands, std::string_view target) {
    constexpr int DRAGS = 3;
    constexpr float MOVE = 8;  // pixels: less is a tap
    for (int drag = 0;; ++drag) {
        const Sight sight = hands.Look();
        const auto point = sight.Seek(target);
        if (!point) return false;
        // What a finger there would touch is the target, or a part of it.
        const bool isOnScreen = hands.Game().engine.GetScreen().Bounds().Contains(*point);
        // A point off the screen touches nothing, so it goes on to be brought into view.
        const Node* hit = isOnScreen ? hands.Game().engine.Pointers().HitTest(*point) : nullptr;
        while (hit && fmt::format("name:{}", hit->Name()) != target &&
               fmt::format("name:\"{}\"", hit->Name()) != target)
            hit = hit->Parent();
        if (hit) return true;
        if (drag == 0) {
            if (!hands.Bring(target)) return false;
            continue;
        }
        // Straight to the middle of the screen, where the panels at its edges are not.
        const glm::vec2 centre = hands.Game().engine.GetScreen().Bounds().Centre();
        // Drags from the centre by the target's offset, reversed. With the centre at (500, 400)
        // and the target at (900, 500), the finger ends at (100, 300), and a view that follows it
        // carries the target to the centre.
        const glm::vec2 to = centre + (centre - *point);
        // A target already this near the centre and still covered gains nothing from another drag,
        // which would land as a tap.
        if (drag > DRAGS || glm::distance(to, centre) < MOVE) return false;
        hands.Drag(fmt::format("at:{},{}", std::lround(centre.x), std::lround(centre.y)),
                   fmt::format("at:{},{}", std::lround(to.x), std::lround(to.y)));
        hands.Wait(0.5);
    }
}

// False does not always mean a failed attempt: it is also the answer when the player is already
// inside.
bool Enter(Hands& hands, const std::string& buildingID) {
    const std::string interior = InteriorOf(hands, buildingID);
    if (interior.empty() || hands.CurrentScene() == interior) return false;
    if (!ToMap(hands)) return false;
    const std::string target = "name:" + buildingID;
    if (!Reach(hands, target) || !hands.Tap(target)) return false;
    return WaitFor(hands, [&] { return hands.CurrentScene() == interior; }) && hands.Wait(1);
}

std::string InteriorOf(const Hands& hands, const std::string& buildingID) {
    return hands.Game().config.buildingSceneLookup.GetEntry(buildingID).value_or("");
}

// The name has a space in it and is put in quotes, a form that Reach also compares with.
std::string MarkerOf(std::string_view expeditionID) {
    return fmt::format("name:\"Marker {}\"", expeditionID);
}

}  // namespace Quillmere
