// Flags register: N and Z, each a flip-flop cleared by reset.
#include "Stages.h"

void PSR(const SD& coord, const Signal& reset, const Signal& update, const Signal& Ni,
         const Signal& Zi, const Signal& N, const Signal& Z)
{
    Module(coord, "PSR", (reset, update, Ni, Zi), (N, Z));
    Dff(SD(coord, "ba", nullptr), (Zero, Ni, update, reset), N);
    Dff(SD(coord, "bb", nullptr), (Zero, Zi, update, reset), Z);
}
