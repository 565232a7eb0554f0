// The components activated since the last evaluation, visited in ascending
// number at a cost that follows their count, not the circuit's size: a tree
// of 64-bit words in which a bit of level k + 1 tells that word of level k
// has bits set, so that neither a scan of all components nor a sort is
// needed.
#ifndef ACTIVATIONSET_H
#define ACTIVATIONSET_H

#include <cstdint>

class ActivationSet {
public:
    explicit ActivationSet(int components);
    ~ActivationSet();
    ActivationSet(const ActivationSet&) = delete;
    ActivationSet& operator=(const ActivationSet&) = delete;

    // Setting a bit that is set changes nothing, so inserting a member again
    // is harmless, and no level needs a test: the run loop's activations go
    // without a branch to mispredict.
    void insert(int c)
    {
        uint32_t i = uint32_t(c);
        uint64_t* const* w = words;
        w[0][i >> 6] |= uint64_t(1) << (i & 63);
        for (int level = 1; level < levels; ++level) {
            i >>= 6;
            w[level][i >> 6] |= uint64_t(1) << (i & 63);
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
    static const int maxLevels = 6;   // 64^6 members
    uint64_t count;
    int levels;
    uint64_t* words[maxLevels];
    uint64_t sizes[maxLevels];

    template <typename Visit>
    void drain(int level, uint32_t index, Visit& visit)
    {
        uint64_t* const w = words[level];
        uint64_t bits = w[index];
        w[index] = 0;
        const uint32_t base = index << 6;
        if (level == 0) {
            while (bits) {
                visit(int(base | uint32_t(__builtin_ctzll(bits))));
                bits &= bits - 1;
            }
            return;
        }
        while (bits) {
            drain(level - 1, base | uint32_t(__builtin_ctzll(bits)), visit);
            bits &= bits - 1;
        }
    }
};

#endif
