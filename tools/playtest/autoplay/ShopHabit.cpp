#include "Habit.h"
#include "Wants.h"
#include "core/items/InventoryCategoryType.h"
#include "garden/grid/view/GardenSceneAssistant.h"
#include "garden/grid/view/GridView.h"

namespace Quillmere {
namespace {

constexpr const char* SHOP = "BUILDING_GARDENSHOP";
constexpr std::string_view MENU = "PurchaseMenu";
constexpr std::string_view HARD_CURRENCY = "ITEM_HC";
constexpr std::string_view NECTAR = "ITEM_NECTAR";
constexpr std::string_view ROW = "PurchaseMenuCell";
// The shop is for what is left over: so much nectar stays after a purchase.
constexpr int NECTAR_SPARE = 60;
constexpr int BUYS_A_VISIT = 1;
// Of each bush, planted or held.
constexpr int MOST_OF_A_BUSH = 2;
constexpr int MOST_STEPS = 10;
// Drags of the list's scroll bar looked through for a row, and how far the thumb goes for each.
constexpr int MOST_PAGES = 4;
constexpr int PAGE = 120;

// The garden's open ground, as the garden shows it: empty when the garden is not loaded.
std::vector<glm::ivec2> OpenGround(const Hands& hands) {
    auto* garden =
        dynamic_cast<GardenSceneAssistant*>(hands.Game().sceneLoader.LoadedSceneAssistant("GardenScene"));
    if (!garden || hands.CurrentScene() != "GardenScene") return {};
    const GridView& grid = garden->GetGridView();
    std::vector<glm::ivec2> open;
    std::ranges::copy_if(grid.GetAllTiles(), std::back_inserter(open),
                         [&](glm::ivec2 cell) { return grid.IsTileActive(cell); });
    return open;
}

// How much of the open ground nothing stands on.
int FreeCells(const GlobalLogicInstaller& game, const std::vector<glm::ivec2>& openGround) {
    std::set<std::pair<int, int>> taken;
    const auto take = [&](const auto& entities) {
        for (const auto& [id, entity] : entities) {
            for (const glm::ivec2 cell : entity->GetFootprintGridPositions()) taken.insert({cell.x, cell.y});
        }
    };
    take(game.gardenManager.AllFlowers());
    take(game.gardenManager.AllMines());
    take(game.gardenManager.AllTrees());
    return static_cast<int>(std::ranges::count_if(
        openGround, [&](glm::ivec2 cell) { return !taken.contains({cell.x, cell.y}); }));
}

// Seeds held and not yet planted.
int SeedsHeld(const GlobalLogicInstaller& game) {
    int seeds = 0;
    for (const auto& [id, count] : game.inventory.GetItems(InventoryCategoryType::Flower)) {
        if (game.dataStore.FlowerData().Contains(id)) seeds += count;
    }
    return seeds;
}

// The garden shop: while the garden has room for more than the seeds held, or a bush's harvest is wanted,
// buys a bush that has a price in nectar and petals, never in Zav Urode, one a visit and two of each at most;
// one that is not wanted only with petals that no recipe the needs take is kept for.
class ShopHabit final : public Habit {
public:
    std::string_view Name() const override { return "shop"; }

    void StartVisit(Hands& hands) override {
        _bought = 0;
        _steps = 0;
        _pages = 0;
        Look(hands);
    }

    bool Act(Hands& hands) override {
        Look(hands);
        const GlobalLogicInstaller& game = hands.Game();
        const std::optional<std::string> offer = Choose(game);
        if (!offer || ++_steps > MOST_STEPS) {
            if (IsOpen(hands, MENU) && hands.Tap("name:CloseButton")) return hands.Wait(1);
            return false;
        }
        const std::string& name = game.dataStore.GetBasicDataDetailsForID(*offer).Name;
        if (IsOpen(hands, MENU)) {
            const auto button = ButtonInRow(hands, name, ROW, "BuyButton");
            // A row further down the list is brought up by dragging the scroll bar's thumb down.
            if (!button && _pages < MOST_PAGES) {
                if (const auto thumb = hands.Look().Seek("name:ScrollThumb")) {
                    ++_pages;
                    hands.Drag(fmt::format("at:{},{}", std::lround(thumb->x), std::lround(thumb->y)),
                               fmt::format("at:{},{}", std::lround(thumb->x), std::lround(thumb->y - PAGE)));
                    return hands.Wait(0.5);
                }
            }
            if (!button) {
                _steps = MOST_STEPS;
                return hands.Tap("name:CloseButton") && hands.Wait(1);
            }
            hands.Tap(*button);
            ++_bought;
            return hands.Wait(1);
        }
        if (hands.CurrentScene() != InteriorOf(hands, SHOP)) return Enter(hands, SHOP);
        return hands.Tap("name:SeedShopButton") && WaitFor(hands, [&] { return IsOpen(hands, MENU); }) &&
               hands.Wait(1);
    }

private:
    // The open ground changes only as the garden opens up, so what was seen last holds while the garden is
    // away.
    void Look(const Hands& hands) {
        if (auto open = OpenGround(hands); !open.empty()) _openGround = std::move(open);
    }

    std::optional<std::string> Choose(const GlobalLogicInstaller& game) const {
        if (_bought >= BUYS_A_VISIT || !game.overworldManager.IsBuildingRebuilt(SHOP)) return std::nullopt;
        // A bush whose harvest is wanted is bought however many seeds wait, since none of them gives it; one
        // bought waits to be planted before the next.
        const std::vector<std::string> wanted = WantedBushes(game);
        const std::vector<ItemAmount> needs = Needs(game);
        const bool wantsOne = std::ranges::none_of(
            wanted, [&](const std::string& bush) { return game.inventory.GetAmount(bush) > 0; });
        const bool hasRoom = FreeCells(game, _openGround) > SeedsHeld(game);
        if (!hasRoom && !(wantsOne && !wanted.empty())) return std::nullopt;
        const int nectarLeft = std::max(NECTAR_SPARE, NectarKept(game));
        std::optional<std::string> cheapest;
        int cheapestNectar = 0;
        for (const FlowerData& flower : game.dataStore.FlowerData().Items()) {
            if (flower.PurchaseCost.empty() || !game.milestoneManager.DiscoveredItems().contains(flower.ID))
                continue;
            if (!hasRoom && std::ranges::count(wanted, flower.ID) == 0) continue;
            if (std::ranges::count(flower.PurchaseCost, HARD_CURRENCY, &ItemAmount::ItemID) > 0) continue;
            if (!game.inventory.HasAmount(flower.PurchaseCost)) continue;
            // A bush for the garden's sake is paid from what the needs leave: the petals of four kites are
            // kept.
            const bool isWanted = std::ranges::count(wanted, flower.ID) > 0;
            const bool isFromSpare = std::ranges::all_of(flower.PurchaseCost, [&](const ItemAmount& part) {
                return part.ItemID == NECTAR || Spare(game, needs, part.ItemID) >= part.Amount;
            });
            if (!isWanted && !isFromSpare) continue;
            const auto planted =
                std::ranges::count_if(game.gardenManager.AllFlowers(),
                                      [&](const auto& entry) { return entry.second->ItemID() == flower.ID; });
            if (planted + game.inventory.GetAmount(flower.ID) >= MOST_OF_A_BUSH) continue;
            const int spent = NectarIn(flower.PurchaseCost);
            if (game.inventory.GetAmount(NECTAR) - spent < nectarLeft) continue;
            if (!cheapest || spent < cheapestNectar) {
                cheapest = flower.ID;
                cheapestNectar = spent;
            }
        }
        return cheapest;
    }

    std::vector<glm::ivec2> _openGround;
    int _bought = 0;
    int _steps = 0;
    int _pages = 0;
};

}  // namespace

std::unique_ptr<Habit> MakeShopHabit() {
    return std::make_unique<ShopHabit>();
}

}  // namespace Quillmere
