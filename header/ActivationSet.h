// The components activated since the last evaluation, visited in ascending
// number at a cost that follows their count, not the circuit's size: three
// levels of 64-bit words in which a bit of level k + 1 tells that word of
// level k has bits set, so that neither a scan of all components nor a sort
// is needed. The top level has a word per 2^18 components.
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
    // is harmless and needs no test: the run loop's activations go without a
    // branch to mispredict.
    void insert(int c)
    {
        const uint32_t i = uint32_t(c);
        low[i >> 6] |= uint64_t(1) << (i & 63);
        middle[i >> 12] |= uint64_t(1) << ((i >> 6) & 63);
        top[i >> 18] |= uint64_t(1) << ((i >> 12) & 63);
    }

    void insertAll();
    bool isEmpty() const;

    // Calls visit for every member in ascending order, leaving the set empty.
    // Visits must not insert.
    template <typename Visit>
    void drainAscending(Visit&& visit)
    {
        for (uint32_t t = 0; t < topWords; ++t) {
            for (uint64_t tb = take(top[t]); tb; tb &= tb - 1) {
                const uint32_t m = (t << 6) | uint32_t(__builtin_ctzll(tb));
                for (uint64_t mb = take(middle[m]); mb; mb &= mb - 1) {
                    const uint32_t l = (m << 6) | uint32_t(__builtin_ctzll(mb));
                    for (uint64_t lb = take(low[l]); lb; lb &= lb - 1)
                        visit(int((l << 6) | uint32_t(__builtin_ctzll(lb))));
                }
            }
        }
    }

private:
    uint64_t count;
    uint32_t topWords;
    uint64_t* low;
    uint64_t* middle;
    uint64_t* top;

    static uint64_t take(uint64_t& word)
    {
        const uint64_t bits = word;
        word = 0;
        return bits;
    }
};

#endif
