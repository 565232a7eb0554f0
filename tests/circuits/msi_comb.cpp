// Adder, Increment, Mux, Decoder and Encoder over constant inputs, each
// output bundle on probes named after the case.
#include "msi_stimulus.h"

using namespace msiTest;

void simnet()
{
    Signal vX(1, XXX, 1, "vX"), vH(1, HIZ, 1, "vH");
    Signal none(0, "UnNamed");
    SD at("aa", nullptr);

    // Adder: 15 + 1, XXX at bit 0 plus 0, 5 + 3, and a carry that two ONEs
    // decide over an unknown one.
    Signal add1(4, "add1"), add2(4, "add2"), add3(4, "add3"), add4(4, "add4");
    Adder(at, (Signal(4, 1, "one"), Signal(4, 15, "fifteen")), add1);
    Adder(at, (Signal(4, 0, "zero"), (Zero, Zero, Zero, vX)), add2);
    Adder(at, (Signal(4, 3, "three"), Signal(4, 5, "five")), add3);
    Adder(at, ((Zero, Zero, One, One), (Zero, Zero, One, vX)), add4);

    // Increment: all ONE, XXX under a ZERO, a wider input, and HIZ above the
    // carry.
    Signal inc1(3, "inc1"), inc2(2, "inc2"), inc3(2, "inc3"), inc4(3, "inc4");
    Increment(at, Signal(3, 7, "seven"), inc1);
    Increment(at, (Zero, vX), inc2);
    Increment(at, Signal(3, 5, "five3"), inc3);
    Increment(at, (vH, Zero, One), inc4);

    // Mux: select 1 of (P, Q), a HIZ select, no select at all, HIZ data, and
    // no outputs under a select too wide to read.
    Signal mux1(2, "mux1"), mux2(2, "mux2"), mux3(2, "mux3"), mux4(2, "mux4");
    Signal pq = (Signal(2, 2, "P"), Signal(2, 1, "Q"));
    Mux(at, One, pq, mux1);
    Mux(at, vH, pq, mux2);
    Mux(at, none, Signal(2, 1, "Q0"), mux3);
    Mux(at, Zero, (Signal(2, 0, "P1"), (vH, One)), mux4);
    Mux(at, (Signal(8, 0xFF, "selHigh"), Signal(32, 0xFFFFFFFF, "selLow")), none, none);

    // Decoder: code 2, enable ZERO over an unknown code, enable XXX, an
    // unknown code bit.
    Signal dec1(4, "dec1"), dec2(4, "dec2"), dec3(4, "dec3"), dec4(4, "dec4");
    Decoder(at, One, Signal(2, 2, "two"), dec1);
    Decoder(at, Zero, (vX, vX), dec2);
    Decoder(at, vX, Signal(2, 1, "one2"), dec3);
    Decoder(at, One, (One, vX), dec4);

    // Encoder: pins 5 and 2, pin 0 unknown under pin 7, nothing at all.
    Signal enc1(3, "enc1"), enc2(3, "enc2"), enc3(3, "enc3");
    Signal val1(1, "val1"), val2(1, "val2"), val3(1, "val3");
    Encoder(at, Signal(8, 0x24, "e524"), enc1, val1);
    Encoder(at, (One, Signal(6, 0, "e6"), vX), enc2, val2);
    Encoder(at, Signal(8, 0, "e0"), enc3, val3);

    for (const Signal* s :
         {&add1, &add2, &add3, &add4, &inc1, &inc2, &inc3, &inc4, &mux1, &mux2, &mux3,
          &mux4, &dec1, &dec2, &dec3, &dec4, &enc1, &enc2, &enc3, &val1, &val2, &val3})
        watch(*s);
}
