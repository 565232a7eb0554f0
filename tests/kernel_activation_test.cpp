// The activated set: members come out once each, in ascending order, at
// every size, also across the boundaries of its words and levels.
#include <gtest/gtest.h>
#include <set>
#include <vector>
#include "ActivationSet.h"

namespace {

std::vector<int> drained(ActivationSet& s)
{
    std::vector<int> out;
    s.drainAscending([&](int c) { out.push_back(c); });
    return out;
}

const int sizes[] = {1, 63, 64, 65, 4095, 4096, 4097, 262143, 262144, 262145, 600000};

TEST(KernelActivation, MembersLeaveAscendingAndOnce)
{
    for (int n : sizes) {
        SCOPED_TRACE(n);
        ActivationSet s(n);
        EXPECT_TRUE(s.isEmpty());
        // Inserted out of order and twice over; the last component included.
        std::set<int> expected;
        for (int c : {n - 1, 0, n / 2, 63 % n, 64 % n, 4095 % n, 4096 % n, n - 1, 0})
            if (c >= 0 && c < n) {
                s.insert(c);
                expected.insert(c);
            }
        EXPECT_FALSE(s.isEmpty());
        EXPECT_EQ(drained(s), std::vector<int>(expected.begin(), expected.end()));
        EXPECT_TRUE(s.isEmpty());
        EXPECT_TRUE(drained(s).empty());
    }
}

TEST(KernelActivation, InsertAllHoldsEveryComponentAndNoMore)
{
    for (int n : sizes) {
        SCOPED_TRACE(n);
        ActivationSet s(n);
        s.insertAll();
        std::vector<int> all = drained(s);
        ASSERT_EQ(int(all.size()), n);
        for (int c = 0; c < n; ++c)
            ASSERT_EQ(all[c], c);
        EXPECT_TRUE(s.isEmpty());
    }
}

TEST(KernelActivation, NoComponents)
{
    ActivationSet s(0);
    s.insertAll();
    EXPECT_TRUE(s.isEmpty());
    EXPECT_TRUE(drained(s).empty());
}

}
