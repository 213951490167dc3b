/*
 * Tests that PriorityQueue hands out the lowest priority first, keeps equals in order of arrival,
 * and refuses Dequeue and Peek when empty.
 */
#include <gmock/gmock.h>

#include "core/collections/PriorityQueue.h"
#include "support/Throws.h"

namespace Quillmere {
namespace {

struct Errand {
    char name;
    int priority;

    int Priority() const { return priority; }
};

TEST(PriorityQueue, HandsOutLowestFirstAndEqualsInOrderOfArrival) {
    PriorityQueue<Errand> queue;
    const auto cancelled = std::make_shared<Errand>('x', 0);
    queue.Enqueue(cancelled);
    // The a at -1 overtakes all the others; b, c and d tie at 0 and keep their order; e at 5 comes
    // last.
    for (const Errand& errand : {Errand{'e', 5}, {'b', 0}, {'c', 0}, {'a', -1}, {'d', 0}}) {
        queue.Enqueue(std::make_shared<Errand>(errand));
    }
    queue.Remove(cancelled);
    // A different object with equal contents removes nothing: entries are matched by pointer, so b
    // still comes out below.
    queue.Remove(std::make_shared<Errand>('b', 0));
    EXPECT_EQ(queue.Peek()->name, 'a');

    std::string order;
    while (!queue.IsEmpty()) order += queue.Dequeue()->name;
    EXPECT_EQ(order, "abcde");
    EXPECT_THAT([&] { queue.Dequeue(); }, ThrowsWith("Attempted to dequeue from an empty queue."));
    EXPECT_THAT([&] { queue.Peek(); }, ThrowsWith("Attempted to peek at an empty queue."));
}

}  // namespace
}  // namespace Quillmere
