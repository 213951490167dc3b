#include "Habit.h"
#include "Hands.h"
#include "Wants.h"
#include "engine/input/PointerRouter.h"
#include "garden/grid/view/GardenSceneAssistant.h"
#include "garden/grid/view/GridView.h"
#include "garden/planting/view/SeedPanel.h"

namespace Quillmere {
namespace {

constexpr std::string_view GARDEN = "GardenScene";
// A tap that changes nothing, when a dialog came in its way or a bee took the job, is tried once more.
constexpr int TRIES = 2;
constexpr std::chrono::seconds RETRY(30);
// Palette pages looked through for a seed, and how far the scroll bar's thumb is dragged for one.
constexpr int MOST_PAGES = 6;
constexpr int PAGE = 120;
// The buttons of a flower's or an obstacle's panel that set a gardener to work.
constexpr std::array WORK = {"text:\"Nurture\"", "text:\"Collect\"", "text:\"Gather\"", "text:\"Clear\""};

std::string CellOf(glm::ivec2 cell) {
    return fmt::format("cell:{},{}", cell.x, cell.y);
}

// Bushes held whose harvest the wants are short of.
std::vector<std::string> HeldWantedBushes(const GlobalLogicInstaller& game) {
    std::vector<std::string> bushes = WantedBushes(game);
    std::erase_if(bushes, [&](const std::string& bush) { return game.inventory.GetAmount(bush) < 1; });
    return bushes;
}

// Seeds held of flowers never grown, of which none is planted yet: the rarest first.
std::vector<std::string> NewSeeds(const GlobalLogicInstaller& game) {
    static constexpr std::array RARITIES = {"LEGENDARY", "EPIC", "RARE", "UNCOMMON", "COMMON"};
    std::vector<std::string> seeds;
    for (const char* rarity : RARITIES) {
        for (const auto& [id, count] : game.inventory.GetItems("Flower")) {
            const FlowerData* flower = game.dataStore.FlowerData().TryGet(id);
            if (count < 1 || !flower || flower->Rarity != rarity ||
                game.gardenManager.DiscoveredFlowerIDs().contains(id))
                continue;
            const bool isPlanted =
                std::ranges::any_of(game.gardenManager.AllFlowers(),
                                    [&](const auto& entry) { return entry.second->ItemID() == id; });
            if (!isPlanted) seeds.push_back(id);
        }
    }
    return seeds;
}

bool HasSeeds(const GlobalLogicInstaller& game) {
    return std::ranges::any_of(game.inventory.GetItems("Flower"),
                               [](const auto& item) { return item.second > 0; });
}

// The garden: collects what is ready, sets the free gardeners to the next stage of a flower or to an obstacle
// that the tools held can clear, and plants the seeds held in the free cells.
class GardenHabit final : public Habit {
public:
    std::string_view Name() const override { return "garden"; }

    void StartVisit(Hands&) override {
        _tried.clear();
        _refused.clear();
    }

    bool Act(Hands& hands) override {
        const GlobalLogicInstaller& game = hands.Game();
        // A panel that is open says what the tap on its entity offered.
        if (hands.CurrentScene() == GARDEN) {
            for (const char* work : WORK) {
                if (hands.IsShownAndEnabled(work)) {
                    hands.Tap(work);
                    return hands.Wait(1);
                }
            }
        }
        const std::optional<std::string> next = NextTarget(hands);
        // The palette left open after the last seed went in lies over the HUD.
        if (!next && hands.CurrentScene() == GARDEN && hands.IsUp("ItemPalette"))
            return hands.Tap("name:CloseButton") && hands.Wait(1);
        if (!next) return false;
        if (hands.CurrentScene() != GARDEN) {
            // The tutorial leads a new player back to the garden when it wants them there.
            if (game.tutorialManager.IsTutorialActive()) return false;
            return hands.GoTo(GARDEN);
        }
        _hadRoom = FreeCell(hands).has_value();
        if (*next == "plant") return Plant(hands);
        // The open palette lies over the garden.
        if (hands.IsUp("ItemPalette")) {
            if (!hands.Tap("name:CloseButton")) return false;
            return hands.Wait(1);
        }
        Try(hands, Attempt(game, *next));
        const auto entity = game.gardenManager.FindEntity(*next);
        const std::string cell = "entity:" + *next;
        if (!hands.Bring(cell)) return false;
        hands.Tap(cell);
        return hands.Wait(1);
    }

private:
    // What a tap would be tried on, by the entity and the state it is in, so that a tap that does nothing is
    // not tried again in the same state.
    static std::string Attempt(const GlobalLogicInstaller& game, const std::string& entityID) {
        const auto entity = game.gardenManager.FindEntity(entityID);
        return fmt::format("{} {} {} {}", entityID, entity->CurrentStageIndex(),
                           entity->CurrentStageProgressIndex(), entity->IsAwaitingRewardCollection());
    }

    // The entity to tap next, "plant" for a seed to plant, or none.
    std::optional<std::string> NextTarget(Hands& hands) const {
        const GlobalLogicInstaller& game = hands.Game();
        const auto untried = [&](const std::string& id) {
            const auto tries = _tried.find(id == "plant" ? id : Attempt(game, id));
            return tries == _tried.end() || tries->second.count < TRIES ||
                   hands.Clock() > tries->second.last + RETRY;
        };
        for (const auto& [id, flower] : game.gardenManager.AllFlowers()) {
            if (flower->IsAwaitingRewardCollection() && untried(id)) return id;
        }
        for (const auto& [id, mine] : game.gardenManager.AllMines()) {
            if (mine->IsAwaitingRewardCollection() && untried(id)) return id;
        }
        // Away from the garden the player remembers that there is room in it.
        const bool hasRoom = hands.CurrentScene() == GARDEN ? FreeCell(hands).has_value() : _hadRoom;
        // A bush bought for its harvest goes in at once, busy gardeners or not, and so does a flower never
        // grown before.
        const bool hasNew = !HeldWantedBushes(game).empty() || !NewSeeds(game).empty();
        if (hasRoom && hasNew && untried("plant")) return "plant";
        if (!game.beeManager.IfAnyGardenerBeeIsAvailable()) return std::nullopt;
        // More seeds held than there is room for: the tools held clear an obstacle before a bee goes to a
        // flower.
        const bool isCramped = hands.CurrentScene() == GARDEN && SeedCount(game) > FreeCells(hands).size();
        if (isCramped) {
            if (auto mine = ClearableMine(hands, untried)) return mine;
        }
        // A free gardener goes to a bush whose harvest is wanted before any other flower.
        const std::vector<std::string> wanted = WantedBushes(game);
        for (const bool isWantedOnly : {true, false}) {
            for (const auto& [id, flower] : game.gardenManager.AllFlowers()) {
                if (isWantedOnly && std::ranges::count(wanted, flower->ItemID()) == 0) continue;
                if (flower->CanInteract() && !flower->IsAwaitingRewardCollection() && untried(id)) return id;
            }
        }
        if (HasSeeds(game) && hasRoom && untried("plant")) return "plant";
        return ClearableMine(hands, untried);
    }

    template <class Untried>
    static std::optional<std::string> ClearableMine(Hands& hands, const Untried& untried) {
        for (const auto& [id, mine] : hands.Game().gardenManager.AllMines()) {
            if (mine->CanInteract() && !mine->IsAwaitingRewardCollection() && IsOpen(hands, *mine) &&
                untried(id))
                return id;
        }
        return std::nullopt;
    }

    static const GridView* Ground(Hands& hands) {
        const auto* garden = dynamic_cast<const GardenSceneAssistant*>(
            hands.Game().sceneLoader.LoadedSceneAssistant(std::string(GARDEN)));
        return garden ? &garden->GetGridView() : nullptr;
    }

    // An obstacle can be cleared from a free cell beside it.
    static bool IsOpen(Hands& hands, const Mine& mine) {
        const GridView* grid = Ground(hands);
        if (!grid) return false;
        const auto& mines = hands.Game().gardenManager.AllMines();
        return std::ranges::any_of(mine.GetAdjacentGridPositions(), [&](glm::ivec2 cell) {
            return grid->IsTileActive(cell) && std::ranges::none_of(mines, [&](const auto& other) {
                       return other.second->DoesFootprintContainPosition(cell);
                   });
        });
    }

    static std::size_t SeedCount(const GlobalLogicInstaller& game) {
        std::size_t count = 0;
        for (const auto& [id, amount] : game.inventory.GetItems("Flower")) count += std::max(0, amount);
        return count;
    }

    // A cell that a seed can go in, the nearest the middle first, or none outside the garden.
    std::optional<glm::ivec2> FreeCell(Hands& hands) const {
        std::vector<glm::ivec2> cells = FreeCells(hands);
        std::erase_if(cells, [&](glm::ivec2 c) { return _refused.contains({c.x, c.y}); });
        if (cells.empty()) return std::nullopt;
        return *std::ranges::min_element(cells, {},
                                         [](glm::ivec2 c) { return std::abs(c.x) + std::abs(c.y); });
    }

    // The cells that a seed can go in, none outside the garden.
    static std::vector<glm::ivec2> FreeCells(Hands& hands) {
        const GlobalLogicInstaller& game = hands.Game();
        const GridView* grid = Ground(hands);
        if (!grid) return {};
        std::set<std::pair<int, int>> taken;
        const auto take = [&](const auto& entities) {
            for (const auto& [id, entity] : entities) {
                for (const glm::ivec2 cell : entity->GetFootprintGridPositions())
                    taken.emplace(cell.x, cell.y);
            }
        };
        take(game.gardenManager.AllFlowers());
        take(game.gardenManager.AllMines());
        take(game.gardenManager.AllTrees());
        std::vector<glm::ivec2> cells;
        for (const glm::ivec2 cell : grid->GetAllTiles()) {
            if (grid->IsTileActive(cell) && !taken.contains({cell.x, cell.y})) cells.push_back(cell);
        }
        return cells;
    }

    bool Plant(Hands& hands) {
        const std::optional<glm::ivec2> cell = FreeCell(hands);
        if (!cell) return false;
        const std::string to = CellOf(*cell);
        Try(hands, "plant");
        if (!hands.IsUp("ItemPalette")) {
            if (!hands.Bring(to) || !hands.Tap("name:SeedButton")) return false;
            for (int second = 0; second < 5 && !hands.IsShown("name:SeedPanel"); ++second) hands.Wait(1);
        }
        std::string seed = SeedToPlant(hands);
        for (int page = 0; seed.empty() && page < MOST_PAGES && ScrollPalette(hands); ++page) {
            hands.Wait(0.5);
            seed = SeedToPlant(hands);
        }
        // The bush is not to be found: no other seed takes its place.
        const std::size_t planted = hands.Game().gardenManager.AllFlowers().size();
        if (seed.empty() || !hands.Drag(seed, to)) return false;
        hands.Wait(1);
        // Each seed planted is a fresh start; a cell that took none is left alone for the rest of the visit.
        if (hands.Game().gardenManager.AllFlowers().size() > planted) {
            _tried.erase("plant");
        } else {
            _refused.insert({cell->x, cell->y});
        }
        return true;
    }

    // A held bush whose harvest is wanted goes in first, then a flower never grown: the point of its panel,
    // or empty while the palette does not show it. Else the first seed.
    static std::string SeedToPlant(const Hands& hands) {
        std::vector<std::string> wanted = HeldWantedBushes(hands.Game());
        if (wanted.empty()) wanted = NewSeeds(hands.Game());
        if (wanted.empty()) return "name:SeedPanel";
        const Sight sight = hands.Look();
        for (const Sight::Target& target : sight.Targets()) {
            if (!target.isEnabled) continue;
            const Node* hit = hands.Game().engine.Pointers().HitTest(target.point);
            while (hit && !hit->Get<SeedPanel>()) hit = hit->Parent();
            if (hit && std::ranges::count(wanted, hit->Get<SeedPanel>()->SeedID()) > 0)
                return fmt::format("at:{},{}", std::lround(target.point.x), std::lround(target.point.y));
        }
        return {};
    }

    // Drags the palette's scroll bar on by about a page, to show the seeds further along. False when there
    // is no bar.
    static bool ScrollPalette(Hands& hands) {
        const std::optional<glm::vec2> thumb = hands.Look().Seek("name:ScrollThumb");
        if (!thumb) return false;
        return hands.Drag(fmt::format("at:{},{}", std::lround(thumb->x), std::lround(thumb->y)),
                          fmt::format("at:{},{}", std::lround(thumb->x + PAGE), std::lround(thumb->y)));
    }

    void Try(Hands& hands, const std::string& attempt) {
        Tries& tries = _tried[attempt];
        tries.count = hands.Clock() > tries.last + RETRY ? 1 : tries.count + 1;
        tries.last = hands.Clock();
    }

    struct Tries {
        int count = 0;
        DateTime last;
    };
    // How often a tap was tried on each entity in each state, lately.
    std::map<std::string, Tries, std::less<>> _tried;
    bool _hadRoom = true;
    // Free cells that a seed dropped on did not take, this visit.
    std::set<std::pair<int, int>> _refused;
};

}  // namespace

std::unique_ptr<Habit> MakeGardenHabit() {
    return std::make_unique<GardenHabit>();
}

}  // namespace Quillmere
