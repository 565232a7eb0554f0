// The instruction decoder on a constant word. Flags (-u): 0 the word, 1 its XXX
// bits, which are ZERO until 500.
#include <initializer_list>

#include "Datapath.h"
#include "datapath_stimulus.h"

using namespace stimulus;

void simnet()
{
    Signal ir(16, "IR"), alu(1, "alu"), ld(1, "ld"), st(1, "st"), branch(1, "branch"),
        sethi(1, "sethi"), setlo(1, "setlo"), hilo(1, "hilo"), psr(1, "psr"),
        immediate(1, "immediate");
    InstructionDecoder(SD("ca", nullptr), ir, alu, ld, st, branch, sethi, setlo, hilo, psr,
                       immediate);
    drive("aa", ir, constant(flag(0), flag(1), 0, 500), 0, 0);
    for (const Signal* out : {&alu, &ld, &st, &branch, &sethi, &setlo, &hilo, &psr, &immediate})
        probe("da", *out);
}
