// The event queue's release order, pinned to its merge rule.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "SkewHeap.h"

namespace {

// The name is stored as the event's wire number, so an order of release reads back as a string.
struct Added {
    uint64_t time;
    char name;  // carried in the wire number
};

// Events go in vector order, and that order decides how ties at one time come out.
void fill(SkewHeap& heap, const std::vector<Added>& added)
{
    for (const Added& a : added)
        heap.add(Event(a.time, signalChange, a.name, ONE));
}

std::string releaseOrder(const std::vector<Added>& added)
{
    SkewHeap heap;
    fill(heap, added);
    std::string order;
    while (!heap.isEmpty()) {
        // The wire number is turned back into the name it carried.
        order += static_cast<char>(heap.min().signalSerialNumber);
        heap.removeMin();
    }
    return order;
}

// The same, the way the run loop takes events: the earliest time, then pop.
std::string popOrder(const std::vector<Added>& added)
{
    SkewHeap heap;
    fill(heap, added);
    std::string order;
    while (!heap.isEmpty()) {
        const uint64_t earliest = heap.earliestTime();
        const Event e = heap.pop();
        // The time reported before a pop must be that of the event the pop hands over.
        EXPECT_EQ(e.time, earliest);
        order += static_cast<char>(e.signalSerialNumber);
    }
    return order;
}

TEST(KernelHeap, EmptyQueue)
{
    SkewHeap heap;
    EXPECT_EQ(heap.isEmpty(), 1);
    EXPECT_EQ(heap.getLength(), 0);
}

// Equal times do not leave in insertion order. Four events at time 5 come out a c b d, so each
// expected string pins the exact shape the merge builds, and any change to the merge shows up
// here.
TEST(KernelHeap, ReleaseOrderFollowsTheMergeRule)
{
    // With big = 2^63, times are compared as unsigned 64-bit values: the big time leaves last in
    // either insertion order.
    const uint64_t big = uint64_t(1) << 63;
    struct Case {
        std::vector<Added> added;
        std::string expected;
    } cases[] = {
        {{{7, 'a'}, {5, 'b'}, {5, 'c'}, {5, 'd'}}, "bcda"},
        {{{5, 'a'}, {5, 'b'}, {5, 'c'}, {5, 'd'}}, "acbd"},
        {{{5, 'a'}, {5, 'b'}, {5, 'c'}, {5, 'd'}, {5, 'e'}, {5, 'f'}, {5, 'g'}, {5, 'h'}},
         "acgebfdh"},
        {{{big, 'a'}, {1, 'b'}}, "ba"},
        {{{1, 'a'}, {big, 'b'}}, "ab"},
        {{{3, 'a'}, {1, 'b'}, {2, 'c'}}, "bca"},
    };
    // Both ways of draining the heap must give the same order.
    for (const Case& c : cases) {
        EXPECT_EQ(releaseOrder(c.added), c.expected);
        EXPECT_EQ(popOrder(c.added), c.expected);
    }
}

TEST(KernelHeap, LengthCountsEveryEventAndMinIsACopy)
{
    SkewHeap heap;
    heap.add(Event(9, signalChange, 4, ZERO));
    heap.add(Event(3, signalChange, 5, HIZ));
    heap.add(Event(6, signalChange, 6, XXX));
    EXPECT_EQ(heap.getLength(), 3);
    // Reading the minimum leaves the length at 3.
    Event first = heap.min();
    EXPECT_EQ(first.time, 3u);
    EXPECT_EQ(first.signalSerialNumber, 5);
    EXPECT_EQ(first.sigValue, HIZ);
    EXPECT_EQ(heap.getLength(), 3);
    heap.removeMin();
    EXPECT_EQ(heap.getLength(), 2);
    EXPECT_EQ(heap.min().time, 6u);
    EXPECT_EQ(heap.isEmpty(), 0);
}

TEST(KernelHeap, PopHandsOverTheEarliestEventAndTakesItOut)
{
    SkewHeap heap;
    heap.add(Event(9, signalChange, 4, ZERO));
    heap.add(Event(3, signalChange, 5, HIZ));
    heap.add(Event(6, signalChange, 6, XXX));
    EXPECT_EQ(heap.earliestTime(), 3u);
    const Event first = heap.pop();
    EXPECT_EQ(first.time, 3u);
    EXPECT_EQ(first.signalSerialNumber, 5);
    EXPECT_EQ(first.sigValue, HIZ);
    EXPECT_EQ(heap.getLength(), 2);
    EXPECT_EQ(heap.earliestTime(), 6u);
    EXPECT_EQ(heap.pop().sigValue, XXX);
    EXPECT_EQ(heap.pop().sigValue, ZERO);
    EXPECT_EQ(heap.isEmpty(), 1);
    EXPECT_EQ(heap.getLength(), 0);
}

TEST(KernelHeap, LongQueueLeavesInTimeOrder)
{
    // Times from both ends of a wide range in turn, the earliest taken after
    // every third: single merges then walk paths of over a hundred thousand
    // nodes, deeper than a recursive merge can go on the stack.
    const int n = 2000000;
    SkewHeap heap;
    int queued = 0;
    for (int i = 0; i < n; ++i) {
        // Odd i queues time i and even i queues n - i, so i = 0, 1, 2 give 2000000, 1 and 1999998.
        heap.add(Event(uint64_t(i % 2 ? i : n - i), signalChange, i, ONE));
        ++queued;
        if (i % 3 == 2) {
            heap.removeMin();
            --queued;
        }
    }
    EXPECT_EQ(heap.getLength(), queued);
    uint64_t last = 0;
    bool ordered = true;
    while (!heap.isEmpty()) {
        // Times must never decrease as the heap drains.
        ordered = ordered && heap.min().time >= last;
        last = heap.min().time;
        heap.removeMin();
        --queued;
    }
    EXPECT_TRUE(ordered);
    EXPECT_EQ(queued, 0);
}

TEST(KernelHeap, PrintWritesTheTree)
{
    SkewHeap heap;
    heap.add(Event(5, signalChange, 1, ONE));
    heap.add(Event(5, signalChange, 2, ZERO));
    testing::internal::CaptureStderr();
    heap.print();
    // A pre-order walk. The second event at the same time sits as the left child of the first, and
    // each step down or back up is named.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              " printEvent()--Time: 5 EventType = 0 signalSerialNumber = 1 sigValue = ONE\n"
              " down-left printEvent()--Time: 5 EventType = 0 signalSerialNumber = 2 "
              "sigValue = ZERO\n"
              " down-left up down-right up up down-right up\n");
}

}
