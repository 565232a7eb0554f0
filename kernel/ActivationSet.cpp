#include "ActivationSet.h"

namespace {

uint64_t wordsFor(uint64_t bits) { return bits == 0 ? 1 : (bits + 63) / 64; }

// Sets the first n bits of the words.
void setFirst(uint64_t* words, uint64_t size, uint64_t n)
{
    for (uint64_t i = 0; i < size; ++i) {
        const uint64_t first = i * 64;
        if (n >= first + 64)
            words[i] = ~uint64_t(0);
        else if (n > first)
            words[i] = (uint64_t(1) << (n - first)) - 1;
        else
            words[i] = 0;
    }
}

}

ActivationSet::ActivationSet(int components)
    : count(components > 0 ? uint64_t(components) : 0),
      topWords(uint32_t(wordsFor(wordsFor(wordsFor(count))))), low(new uint64_t[wordsFor(count)]()),
      middle(new uint64_t[wordsFor(wordsFor(count))]()), top(new uint64_t[topWords]())
{
}

ActivationSet::~ActivationSet()
{
    delete[] low;
    delete[] middle;
    delete[] top;
}

// Sets a bit for every component and for every word below that holds one,
// and none for anything beyond the last component.
void ActivationSet::insertAll()
{
    const uint64_t lowWords = count == 0 ? 0 : wordsFor(count);
    const uint64_t middleWords = lowWords == 0 ? 0 : wordsFor(lowWords);
    setFirst(low, wordsFor(count), count);
    setFirst(middle, wordsFor(wordsFor(count)), lowWords);
    setFirst(top, topWords, middleWords);
}

bool ActivationSet::isEmpty() const
{
    for (uint32_t t = 0; t < topWords; ++t)
        if (top[t])
            return false;
    return true;
}
