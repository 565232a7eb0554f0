// The output devices: Stderr over every class of character code, IntOut,
// a 40-bit IntOut, HexOut with a short top group, and the reports of
// indeterminate bits; enables rising while the clock stays ONE.
#include "msi_stimulus.h"

using namespace msiTest;

void simnet()
{
    Signal code(8, "code"), c1(1, "c1"), e1(1, "e1");
    Signal number(8, "number"), c2(1, "c2"), e2(1, "e2");
    Signal c3(1, "c3");
    Signal hex(10, "hex"), c4(1, "c4"), e4(1, "e4");
    SD at("aa", nullptr);

    Script s;
    s.set(100, e1, ONE);
    s.set(100, c1, ZERO);
    const int codes[] = {65, 1, 10, 127, 138, 193, 27, 32, 0, 255};
    int t = 100;
    for (int v : codes) {
        s.word(t, code, v);
        s.pulse(t + 10, c1, 10);
        t += 30;
    }
    s.set(400, code[3], XXX);
    s.pulse(410, c1, 10);
    s.set(430, e1, ZERO);
    s.word(430, code, 66);
    s.set(440, c1, ONE);
    s.set(450, e1, ONE);
    s.set(460, c1, ZERO);
    s.set(470, c1, ONE);

    s.set(500, e2, ONE);
    s.set(500, c2, ZERO);
    s.word(500, number, 200);
    s.pulse(510, c2, 10);
    s.word(530, number, 0);
    s.pulse(540, c2, 10);
    s.set(560, number[7], UNINITIALIZED);
    s.pulse(570, c2, 10);

    s.set(600, c3, ONE);

    s.set(700, e4, ONE);
    s.set(700, c4, ZERO);
    s.word(700, hex, 0x2A5);
    s.pulse(710, c4, 10);
    s.set(730, hex[9], XXX);
    s.pulse(740, c4, 10);

    s.word(800, number, 200);
    s.set(810, c2, ONE);
    s.place(at, (code, c1, e1, number, c2, e2, c3, hex, c4, e4));

    Stderr(at, (e1, c1, code));
    IntOut(at, (e2, c2), number);
    IntOut(at, (One, c3), (Signal(8, 0x80, "high"), Signal(32, 5, "low")));
    HexOut(at, (e4, c4), hex);
}
