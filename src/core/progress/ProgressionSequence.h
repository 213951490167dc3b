#pragma once

#include <boost/describe.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/items/ItemAmount.h"
#include "engine/base/Event.h"

namespace Quillmere {

// One stage of a ProgressionSequence. The sequence reads the two targets; the rest is for its owner.
struct ProgressionSequenceElement {
    static constexpr int ENDLESS = -1;

    std::string DisplayKey;
    int InteractionTarget = 1;    // interactions per completion; ENDLESS only in the last stage
    int InteractionDuration = 0;  // seconds
    int CompletionTarget = 1;     // completions before the next stage; 0 or less repeats for ever
    int CompletionDelay = 0;
    std::optional<ItemCollection> Cost;
    std::optional<ItemCollection> InteractionReward;
    std::optional<ItemCollection> CompletionReward;

    bool HasAnyRewards() const { return InteractionReward || CompletionReward; }
};

struct ProgressionSequenceSaveData {
    int CurrentElementIndex = 0;  // the number of elements once the sequence is finished
    int InteractionCount = 0;
    int CompletionCount = 0;
};
BOOST_DESCRIBE_STRUCT(ProgressionSequenceSaveData, (),
                      (CurrentElementIndex, InteractionCount, CompletionCount))

// Counts interactions through the stages of a flower, a mine or an expedition site. It only counts and
// announces: its owner runs the timers and pays. Listeners see the new state.
class ProgressionSequence {
public:
    using Elements = std::vector<ProgressionSequenceElement>;

    struct Factory {
        // Throws ArgumentError for stages that cannot be played through.
        static std::unique_ptr<ProgressionSequence> Create(Elements sequence,
                                                           const ProgressionSequenceSaveData& saveData = {});
    };

    Event<> OnInteractionCounted;
    Event<> OnSequenceIndexChanged;
    Event<> OnSequenceFinished;
    Event<> OnElementRestarted;

    const Elements& ProgressionElements() const { return _progressionSequence; }
    const ProgressionSequenceSaveData& SaveData() const { return _saveData; }
    int ElementCount() const { return static_cast<int>(_progressionSequence.size()); }
    int LastElementIndex() const { return ElementCount() - 1; }

    int CurrentElementIndex() const { return _saveData.CurrentElementIndex; }
    int CurrentInteractionCount() const { return _saveData.InteractionCount; }
    int CurrentCompletionCount() const { return _saveData.CompletionCount; }
    // These clamp, as does restoring from a save: nothing is negative and no index lies beyond "finished".
    void SetCurrentElementIndex(int index);
    void SetCurrentInteractionCount(int count);
    void SetCurrentCompletionCount(int count);

    bool IsFinite() const { return _progressionSequence.back().InteractionTarget > 0; }
    bool IsFinished() const { return CurrentElementIndex() > LastElementIndex(); }
    // Throws once the sequence is finished.
    const ProgressionSequenceElement& CurrentElement() const;
    bool IsCurrentElementFinite() const { return IsFinished() || CurrentElement().InteractionTarget > 0; }
    bool IsCurrentElementFinished() const;

    void CountSingleInteraction();
    // Prices a flower's harvest stage for the next interaction: the k-th costs 2k energy and pays 2k nectar.
    void UpdateFlowerCostsAndRewards();

private:
    explicit ProgressionSequence(Elements sequence) : _progressionSequence(std::move(sequence)) {}

    void CountCompletion(int completionTarget);

    Elements _progressionSequence;
    ProgressionSequenceSaveData _saveData;
};

}  // namespace Quillmere
