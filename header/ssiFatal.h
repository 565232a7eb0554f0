// Build-time errors of the small-scale constructors: one line on standard
// error, then the program ends at once with exit status 1.
#ifndef SSIFATAL_H
#define SSIFATAL_H

#include <cstdlib>
#include <iostream>
#include "Shown.h"

template <typename... Items>
[[noreturn]] void ssiFatal(const Items&... items)
{
    (std::cerr << ... << shown(items)) << std::endl;
    std::exit(1);
}

#endif
