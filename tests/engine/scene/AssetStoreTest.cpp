/*
 * Checks that the asset store answers its asynchronous loads from within a frame and not from
 * within the call. A batch and then a single load are requested, found unanswered, and found
 * answered after one frame. The single load repeats a path from the batch to show that both hand
 * out the same object.
 */
#include "engine/scene/AssetStore.h"
#include "support/EngineTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::Pointee;

class AssetStoreTest : public EngineTest {
protected:
    AssetStoreTest() {
        assets.Write("Data/a.txt", "alder");
        assets.Write("Data/b.txt", "birch");
    }

    // Pointee fails on a null pointer, so a missing asset cannot match.
    static auto HoldsText(const std::string& text) { return Pointee(testing::Field(&TextAsset::text, text)); }
};

// Loaded or not, an asset arrives in the next frame, so a caller never finds its answer half set up.
TEST_F(AssetStoreTest, ABatchAnswersInTheNextFrameWithWhatExistsEachOnceInOrder) {
    AssetStore& store = engine.Assets();
    std::vector<std::pair<std::string, const TextAsset*>> batch;
    bool answered = false;
    // Of four paths one does not exist and one is repeated, which leaves b and then a, in the
    // order first asked for.
    store.LoadBatchAsync<TextAsset>(
        {"Assets/Data/b.txt", "Assets/Data/none.txt", "Assets/Data/a.txt", "Assets/Data/b.txt"},
        [&](const AssetStore::Batch<TextAsset>& loaded) { batch = loaded, answered = true; });
    EXPECT_FALSE(answered);
    RunFrames(1);
    ASSERT_TRUE(answered);
    EXPECT_THAT(batch, ElementsAre(Pair("Assets/Data/b.txt", HoldsText("birch")),
                                   Pair("Assets/Data/a.txt", HoldsText("alder"))));

    const TextAsset* again = nullptr;
    store.LoadAsync<TextAsset>("Assets/Data/a.txt", [&](const TextAsset* asset) { again = asset; });
    EXPECT_EQ(again, nullptr);
    RunFrames(1);
    EXPECT_EQ(again, batch[1].second);
}

}  // namespace
}  // namespace Quillmere
