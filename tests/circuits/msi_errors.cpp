// Every build-time width test of the medium-scale constructors failing
// once (BitAddressibleRegister both of its tests), with widths whose
// powers of two do not fit 32 bits among them.
#include "Schmtc.h"
#include "Signal.h"

void simnet()
{
    SD plain("ab", nullptr), named("cd", "lbl");
    Signal one(1, "one"), two(2, "two"), three(3, "three"), four(4, "four");
    Signal wide(40, "wide"), none(0, "UnNamed");

    Gate(plain, three, one);
    Dff(plain, four, two);
    Jkff(named, four, two);
    Register(named, two, one, four, three);
    BitAddressibleRegister(named, two, one, one, one, one, two, three, one, four);
    Adder(named, four, three);
    Mux(plain, wide, four, one);
    Decoder(named, one, Signal(32, "code"), four);
    Encoder(plain, four, Signal(32, "enc"), two);
    Stderr(plain, four);
    IntOut(named, three, four);
    HexOut(plain, one, four);
    Counter(plain, one, three);
    Increment(named, two, three);
    IntOut(plain, two, Signal(65, "huge"));
    BitAddressibleRegister(plain, one, one, one, one, one, Signal(31, "writeAddress"),
                           Signal(31, "readAddress"), one, one);
}
