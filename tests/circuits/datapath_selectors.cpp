// The two operand selectors on constant inputs. Flags (-u): 0 PC1, 1 A, 2 D,
// 3 B, 4 IR1, 5 the controls (bit 0 branch, 1 setlo, 2 hilo, 3 immediate),
// 6 the controls that are XXX (same bits) from 500 on.
#include "Datapath.h"
#include "datapath_stimulus.h"

using namespace stimulus;

void simnet()
{
    Signal PC1(16, "PC1"), A(16, "A"), D(16, "D"), B(16, "B"), IR1(16, "IR1");
    Signal immediate(1, "immediate"), hilo(1, "hilo"), setlo(1, "setlo"), branch(1, "branch");
    Signal out1(16, "out1"), out2(16, "out2");
    ALU1(SD("ca", nullptr), PC1, A, D, branch, setlo, out1);
    ALU2(SD("cb", nullptr), B, IR1, branch, hilo, immediate, out2);
    drive("aa", PC1, constant(flag(0)), 0, 0);
    drive("ab", A, constant(flag(1)), 0, 0);
    drive("ac", D, constant(flag(2)), 0, 0);
    drive("ad", B, constant(flag(3)), 0, 0);
    drive("ae", IR1, constant(flag(4)), 0, 0);
    drive("af", (immediate, hilo, setlo, branch), constant(flag(5), flag(6), 0, 500), 0, 0);
    probe("da", out1);
    probe("db", out2);
}
