// The components activated since the last evaluation, visited in ascending
// number at a cost that follows their count, not the circuit's size: a tree
// of 64-bit words in which a bit of level k + 1 tells that word of level k
// has bits set, so that neither a scan of all components nor a sort is
// needed.
#ifndef ACTIVATIONSET_H
#define ACTIVATIONSET_H

#include <cstdint>
#include <vector>

class ActivationSet {
public:
    explicit ActivationSet(int components);

    // Setting a bit that is set changes nothing, so inserting a member again
    // is harmless, and no level needs a test: the run loop's activations go
    // without a branch to mispredict.
    void insert(int c)
    {
        uint32_t i = uint32_t(c);
        for (int level = 0; level < levels; ++level) {
            words[level][i >> 6] |= uint64_t(1) << (i & 63);
            i >>= 6;
        }
    }

    void insertAll();
    bool isEmpty() const { return words[levels - 1][0] == 0; }

    // Calls visit for every member in ascending order, leaving the set empty.
    // Visits must not insert.
    template <typename Visit>
    void drainAscending(Visit&& visit)
    {
        drain(levels - 1, 0, visit);
    }

private:
    uint64_t count;
    int levels;
    std::vector<uint64_t> words[6];

    template <typename Visit>
    void drain(int level, uint32_t index, Visit& visit)
    {
        uint64_t bits = words[level][index];
        words[level][index] = 0;
        while (bits) {
            const uint32_t member = (index << 6) | uint32_t(__builtin_ctzll(bits));
            bits &= bits - 1;
            if (level == 0)
                visit(int(member));
            else
                drain(level - 1, member, visit);
        }
    }
};

#endif
