// Every build-time test of the memories failing once: widths, negative and
// oversized parameters, ROM sizes that no address width gives, and ROMs
// without contents.
#include "Schmtc.h"
#include "Signal.h"

static const unsigned char bytes[4] = {1, 2, 3, 4};

void simnet()
{
    SD plain("ab", nullptr), named("cd", "lbl");
    Signal s8(8, "s8"), s13(13, "s13"), s14(14, "s14"), s2(2, "s2");
    Signal wide(31, "wide");

    Ram(plain, s13, s8, s8, 64, 8, 6, 1, 1);
    RegisterFile(named, s14, s8, s2, 64, 8, 6, 1, 1);
    Ram(named, s14, s8, s8, -1, 8, 6, 1, 1);
    RegisterFile(plain, Signal(34, "c34"), s8, s8, 64, 8, 32, 1, 1);
    Rom(plain, s2, s8, 3, 8, bytes);
    Rom(named, s2, s2, 4, 8, bytes);
    Rom(plain, wide, s8, -1, 8, bytes);
    Rom(named, s2, s8, 4, 8, nullptr);
    Rom(SD(), s2, s2, 4, 8, nullptr);
}
