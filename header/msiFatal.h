// Build-time errors of the medium- and large-scale constructors: the
// message on standard error and one more fatal diagnostic; the build goes
// on and the program ends after it. A null text (a designation without a
// label or a position) prints as empty.
#ifndef MSIFATAL_H
#define MSIFATAL_H

#include <iostream>
#include "Ph1.h"
#include "Shown.h"

template <typename... Pieces>
void msiFatal(const Pieces&... pieces)
{
    (std::cerr << ... << shown(pieces)) << std::endl;
    phaseOne->fatalDiagnosticCount++;
}

// 2 to the power of n, or -1 when that does not fit an int: no pin group
// can be that long.
inline long long powerOfTwo(int n) { return n >= 0 && n < 31 ? 1LL << n : -1; }

#endif
