// Build-time errors of the small-scale constructors: one line on standard
// error, then the program ends at once with exit status 1.
#ifndef SSIFATAL_H
#define SSIFATAL_H

#include <cstdlib>
#include <iostream>

template <typename... Pieces>
[[noreturn]] void ssiFatal(const Pieces&... pieces)
{
    (std::cerr << ... << pieces) << std::endl;
    std::exit(1);
}

#endif
