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
// The shop is for what is left over: the wants keep their nectar and so much more.
constexpr int NECTAR_SPARE = 60;
constexpr int BUYS_A_VISIT = 2;
constexpr int MOST_STEPS = 10;

// Free cells of the garden, as the garden shows them: open ground that nothing stands on.
std::optional<int> FreeCells(const Hands& hands) {
    const GlobalLogicInstaller& game = hands.Game();
    auto* garden = dynamic_cast<GardenSceneAssistant*>(game.sceneLoader.LoadedSceneAssistant("GardenScene"));
    if (!garden || hands.CurrentScene() != "GardenScene") return std::nullopt;
    std::set<std::pair<int, int>> taken;
    const auto take = [&](const auto& entities) {
        for (const auto& [id, entity] : entities) {
            for (const glm::ivec2 cell : entity->GetFootprintGridPositions()) taken.insert({cell.x, cell.y});
        }
    };
    take(game.gardenManager.AllFlowers());
    take(game.gardenManager.AllMines());
    take(game.gardenManager.AllTrees());
    const GridView& grid = garden->GetGridView();
    int free = 0;
    for (const glm::ivec2 cell : grid.GetAllTiles()) {
        if (grid.IsTileActive(cell) && !taken.contains({cell.x, cell.y})) ++free;
    }
    return free;
}

// Seeds held and not yet planted.
int SeedsHeld(const GlobalLogicInstaller& game) {
    int seeds = 0;
    for (const auto& [id, count] : game.inventory.GetItems(InventoryCategoryType::Flower)) {
        if (game.dataStore.FlowerData().Contains(id)) seeds += count;
    }
    return seeds;
}

// The garden shop: while the garden has room for more than the seeds held, buys a bush that has a price in
// nectar and petals, never in Zav Urode, and never out of what the wants need.
class ShopHabit final : public Habit {
public:
    std::string_view Name() const override { return "shop"; }

    void StartVisit(Hands&) override {
        _bought = 0;
        _steps = 0;
    }

    bool Act(Hands& hands) override {
        if (const auto free = FreeCells(hands)) _freeCells = *free;
        const GlobalLogicInstaller& game = hands.Game();
        const std::optional<std::string> offer = Choose(game);
        if (!offer || ++_steps > MOST_STEPS) {
            if (IsOpen(hands, MENU) && hands.Tap("name:CloseButton")) return hands.Wait(1);
            return false;
        }
        const std::string& name = game.dataStore.GetBasicDataDetailsForID(*offer).Name;
        if (IsOpen(hands, MENU)) {
            const auto button = ButtonInRow(hands, name, ROW, "BuyButton");
            if (!button) {
                _steps = MOST_STEPS;
                return hands.Tap("name:CloseButton") && hands.Wait(1);
            }
            hands.Tap(*button);
            ++_bought;
            --_freeCells;
            return hands.Wait(1);
        }
        if (hands.CurrentScene() != InteriorOf(hands, SHOP)) return Enter(hands, SHOP);
        return hands.Tap("name:SeedShopButton") && WaitFor(hands, [&] { return IsOpen(hands, MENU); }) &&
               hands.Wait(1);
    }

private:
    std::optional<std::string> Choose(const GlobalLogicInstaller& game) const {
        if (_bought >= BUYS_A_VISIT || !game.overworldManager.IsBuildingRebuilt(SHOP)) return std::nullopt;
        if (_freeCells <= SeedsHeld(game)) return std::nullopt;
        const std::vector<ItemAmount> wants = Wants(game);
        const auto want = std::ranges::find(wants, NECTAR, &ItemAmount::ItemID);
        const int kept = (want == wants.end() ? 0 : want->Amount) + NECTAR_SPARE;
        std::optional<std::string> cheapest;
        int cheapestNectar = 0;
        for (const FlowerData& flower : game.dataStore.FlowerData().Items()) {
            if (flower.PurchaseCost.empty() || !game.milestoneManager.DiscoveredItems().contains(flower.ID))
                continue;
            if (std::ranges::count(flower.PurchaseCost, HARD_CURRENCY, &ItemAmount::ItemID) > 0) continue;
            if (!game.inventory.HasAmount(flower.PurchaseCost)) continue;
            const auto nectar = std::ranges::find(flower.PurchaseCost, NECTAR, &ItemAmount::ItemID);
            const int spent = nectar == flower.PurchaseCost.end() ? 0 : nectar->Amount;
            if (game.inventory.GetAmount(NECTAR) - spent < kept) continue;
            if (!cheapest || spent < cheapestNectar) {
                cheapest = flower.ID;
                cheapestNectar = spent;
            }
        }
        return cheapest;
    }

    int _freeCells = 0;
    int _bought = 0;
    int _steps = 0;
};

}  // namespace

std::unique_ptr<Habit> MakeShopHabit() {
    return std::make_unique<ShopHabit>();
}

}  // namespace Quillmere
