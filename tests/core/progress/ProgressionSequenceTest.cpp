/*
 * Drives a sequence of stages by counting interactions and compares what it announces with short
 * strings of letters. A stage is passed when its interactions have been counted as often as its
 * completion target asks, and the last one finishes the sequence. Saved positions, listeners that
 * call back into the sequence, unplayable stages and the rising price of a harvest are tried as
 * well.
 */
#include <gmock/gmock.h>

#include "core/progress/ProgressionSequence.h"
#include "support/Throws.h"

namespace Quillmere {
namespace {

using Elements = ProgressionSequence::Elements;
constexpr int MOST = std::numeric_limits<int>::max();
constexpr auto Create = &ProgressionSequence::Factory::Create;

// An interaction target of -1 makes a stage endless, and so does a completion target of 0, which
// restarts it for good.
ProgressionSequenceElement Stage(int interactions, int completions = 1) {
    return {.DisplayKey = "Stage", .InteractionTarget = interactions, .CompletionTarget = completions};
}

// What four interactions announce: counted, restarted, next stage or finished, with a dot after each.
std::string Play(ProgressionSequence& sequence) {
    std::string heard;
    // The subscriptions must live until all four interactions are counted, hence the named array.
    const Subscription listening[] = {
        sequence.OnInteractionCounted.Subscribe([&] { heard += 'c'; }),
        sequence.OnElementRestarted.Subscribe([&] { heard += 'r'; }),
        sequence.OnSequenceIndexChanged.Subscribe([&] { heard += 'n'; }),
        sequence.OnSequenceFinished.Subscribe([&] { heard += 'f'; }),
    };
    for (int i = 0; i < 4; ++i) {
        sequence.CountSingleInteraction();
        heard += '.';
    }
    return heard;
}

TEST(ProgressionSequence, WalksItsStagesFromAnySavedPosition) {
    // The saved numbers are stage index, interactions and completions. {1, 1, 0} on Stage(2, 2)
    // needs one interaction for the first pass, "cr", and two for the second, "c.cnf". Negative
    // numbers count as 0, counts that are too high finish the stage with the next interaction, and
    // an index past the end leaves a finished, silent sequence.
    const struct {
        Elements stages;
        ProgressionSequenceSaveData saved;
        std::string heard;
    } cases[] = {
        {{Stage(2), Stage(-1)}, {}, "c.cn.c.c."},    {{Stage(1, 3)}, {}, "cr.cr.cnf.."},
        {{Stage(2, 0), Stage(1)}, {}, "c.cr.c.cr."}, {{Stage(1), Stage(2, 2)}, {1, 1, 0}, "cr.c.cnf.."},
        {{Stage(1)}, {MOST, 0, 0}, "...."},          {{Stage(2)}, {-1, -9, -9}, "c.cnf..."},
        {{Stage(2, 2)}, {0, MOST, MOST}, "cnf...."},
    };
    for (const auto& [stages, saved, heard] : cases) EXPECT_EQ(Play(*Create(stages, saved)), heard);
    // Index 1 of a single stage means finished, so there is no current element to return.
    EXPECT_THROW(Create({Stage(1)}, {1, 0, 0})->CurrentElement(), InvalidOperationError);
}

TEST(ProgressionSequence, FinishesOnceWhenAListenerCountsOn) {
    const auto sequence = Create({Stage(1), Stage(1)}, {});
    // The listener finishes the second stage while the count that passed the first is still
    // announcing. That outer call must not announce the finish again.
    const auto skipping =
        sequence->OnSequenceIndexChanged.Subscribe([&] { sequence->CountSingleInteraction(); });
    EXPECT_EQ(std::ranges::count(Play(*sequence), 'f'), 1);
}

TEST(ProgressionSequence, RefusesStagesThatCannotBePlayed) {
    const std::pair<Elements, std::string> cases[] = {
        {{}, "Count"},
        {Elements(1), "no display key"},
        {{Stage(-1), Stage(1)}, "BEFORE the final element"},
        {{Stage(0)}, "counts == 0"},
        {{Stage(-2)}, "counts < -1"},
    };
    for (const auto& [stages, message] : cases) EXPECT_THAT([&] { Create(stages, {}); }, ThrowsWith(message));
}

TEST(ProgressionSequence, EachHarvestCostsAndPaysTwoMoreThanTheLast) {
    ProgressionSequenceElement harvest = Stage(5);
    harvest.Cost = ItemCollection{{"ITEM_ENERGY", 1}};
    harvest.InteractionReward = ItemCollection{{"ITEM_XP", 1}, {"ITEM_NECTAR", 1}};
    // The saved position is the harvest stage with two interactions counted, so the prices below
    // are those of the third harvest: 2, 4, then 6. Of the rewards the nectar rises with it, while
    // the experience stays at 1.
    const auto flower = Create({Stage(1), harvest, Stage(1)}, {1, 2, 0});

    flower->UpdateFlowerCostsAndRewards();
    EXPECT_EQ(flower->CurrentElement().Cost, (ItemCollection{{"ITEM_ENERGY", 6}}));
    EXPECT_EQ(flower->CurrentElement().InteractionReward,
              (ItemCollection{{"ITEM_XP", 1}, {"ITEM_NECTAR", 6}}));
    EXPECT_FALSE(flower->CurrentElement().CompletionReward);

    // A price two steps above the largest int would overflow, so it stops at that number.
    flower->SetCurrentInteractionCount(MOST);
    flower->UpdateFlowerCostsAndRewards();
    EXPECT_EQ(flower->CurrentElement().Cost->front().Amount, MOST);
    EXPECT_THROW(Create({Stage(1), harvest}, {})->UpdateFlowerCostsAndRewards(), InvalidOperationError);
}

}  // namespace
}  // namespace Quillmere
