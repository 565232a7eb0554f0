#include "ActivationSet.h"

// Enough levels that the top one is a single word.
ActivationSet::ActivationSet(int components)
    : count(components > 0 ? uint64_t(components) : 0), levels(0), words{}, sizes{}
{
    uint64_t span = count > 0 ? count : 1;
    do {
        span = (span + 63) / 64;
        sizes[levels] = span;
        words[levels] = new uint64_t[span]();
        ++levels;
    } while (span > 1 && levels < maxLevels);
}

ActivationSet::~ActivationSet()
{
    for (int level = 0; level < levels; ++level)
        delete[] words[level];
}

// Sets the first `members` bits of every level, members being the number of
// components at level 0 and the number of words below at each level above,
// so that no bit stands for a component that does not exist.
void ActivationSet::insertAll()
{
    uint64_t members = count;
    for (int level = 0; level < levels; ++level) {
        for (uint64_t i = 0; i < sizes[level]; ++i) {
            const uint64_t first = i * 64;
            if (members >= first + 64)
                words[level][i] = ~uint64_t(0);
            else if (members > first)
                words[level][i] = (uint64_t(1) << (members - first)) - 1;
            else
                words[level][i] = 0;
        }
        members = sizes[level];
    }
}
