/*
 * Tests which changes an ObservableDictionary announces, in what order, and how it goes through
 * JSON. The fixture's listener writes each full report into heard as text, so a test can compare
 * the whole history at once.
 */
#include <gmock/gmock.h>

#include "core/collections/ObservableDictionary.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The subscription comes last because members are destroyed in reverse order: it goes before the
// heard list that its callback writes to.
struct ObservableDictionaryTest : testing::Test {
    ObservableDictionary<std::string, int> counts;
    std::vector<std::string> heard;
    Subscription full = counts.OnValueChanged.Subscribe(
        [this](const std::string& key, DictionaryChangeState state, int before, int after) {
            // Indexed by the value of the enum, so the order here must match that of
            // DictionaryChangeState.
            constexpr const char* STATES[] = {"added", "removed", "changed"};
            heard.push_back(fmt::format("{} {} {}>{}", STATES[static_cast<int>(state)], key, before, after));
        });
};

TEST_F(ObservableDictionaryTest, ReportsEachChangeInFullAndThenInShort) {
    const auto slim = counts.OnValueChangedSlim.Subscribe(
        [this](const std::string& key, int value) { heard.push_back(fmt::format("{}={}", key, value)); });
    counts.Set("a", 1);
    // Setting an equal value is still announced, as "changed a 1>1".
    counts.Set("a", 1);
    EXPECT_FALSE(counts.TryAdd("a", 2));
    EXPECT_THROW(counts.Add("a", 2), ArgumentError);
    EXPECT_FALSE(counts.Remove("b"));
    // The argument refers to the key stored in the entry being removed, yet the report must still
    // name it. The short form gives 0 for a removed entry.
    EXPECT_TRUE(counts.Remove(counts.begin()->first));
    EXPECT_THROW(counts.Get("a"), KeyNotFoundError);
    EXPECT_THAT(heard, ElementsAre("added a 0>1", "a=1", "changed a 1>1", "a=1", "removed a 1>0", "a=0"));
}

TEST_F(ObservableDictionaryTest, KeepsInsertionOrderThroughASaveAndLoadsSilently) {
    // The copy does not take the listener along: the changes made to it leave heard empty.
    auto original = counts;
    for (const char* key : {"z", "m", "a", "q"}) original.Add(key, 1);
    original.Remove("m");
    original.Set("z", 7);
    const std::string text = Json::ToText(original);
    EXPECT_EQ(text, R"({"_items":[{"Key":"z","Value":7},{"Key":"a","Value":1},{"Key":"q","Value":1}]})");

    // Reading replaces the contents without an announcement, and so does Clear below.
    Json::Read(JsonValue::Parse(text, "counts.json"), counts);
    EXPECT_THAT(std::vector(counts.begin(), counts.end()),
                ElementsAre(Pair("z", 7), Pair("a", 1), Pair("q", 1)));
    EXPECT_TRUE(counts.ContainsValue(7));
    counts.Clear();
    EXPECT_EQ(counts.Count(), 0);
    EXPECT_THAT(heard, ElementsAre());
}

}  // namespace
}  // namespace Quillmere
