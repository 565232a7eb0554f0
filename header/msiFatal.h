// Build-time errors of the medium- and large-scale constructors: the
// message on standard error and one more fatal diagnostic; the build goes
// on and the program ends after it.
#ifndef MSIFATAL_H
#define MSIFATAL_H

#include <iostream>
#include "Ph1.h"
#include "Schmtc.h"
#include "Shown.h"

template <typename... Pieces>
void msiFatal(const Pieces&... pieces)
{
    (std::cerr << ... << shown(pieces)) << std::endl;
    phaseOne->fatalDiagnosticCount++;
}

// A designation's label as the messages print it: empty when it has none.
inline const char* decalText(const SD& sd) { return shown(sd.decal); }

// 2 to the power of n, or -1 when that does not fit an int: no pin group
// can be that long.
inline long long powerOfTwo(int n) { return n >= 0 && n < 31 ? 1LL << n : -1; }

#endif
