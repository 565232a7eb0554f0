// ALU and incrementer, built of gates and multiplexers only.
#include "Datapath.h"

using datapath::bitRange;

void Adder(const SD& coord, const Signal& cin, const Signal& a, const Signal& b, const Signal& cout,
           const Signal& sum)
{
    Module(coord, "Adder", (cin, a, b), (cout, sum));

    Signal x(1, "x");
    Signal z(1, "z");
    Signal y(1, "y");

    Xor(SD(coord, "aa", nullptr), (a, b), x);
    Xor(SD(coord, "aa", nullptr), (x, cin), sum);
    And(SD(coord, "aa", nullptr), (a, b), y);
    And(SD(coord, "aa", nullptr), (cin, x), z);
    Or(SD(coord, "aa", nullptr), (y, z), cout);
}

// a - b - cin; cout is the borrow.
void Subtracter(const SD& coord, const Signal& cin, const Signal& a, const Signal& b,
                const Signal& cout, const Signal& s)
{
    Module(coord, "Subtracter", (cin, a, b), (cout, s));

    Signal pos(2, "pos");
    Signal na(1, "na");
    Signal tmp(1, "tmp");
    Signal borc(1, "borc");

    Xor(SD(coord, "aa", nullptr), (a, b), tmp);
    Xor(SD(coord, "aa", nullptr), (tmp, cin), s);
    Not(SD(coord, "aa", nullptr), a, na);
    Or(SD(coord, "aa", nullptr), (b, cin), borc);
    And(SD(coord, "aa", nullptr), (na, borc), pos[0]);
    And(SD(coord, "aa", nullptr), (a, b, cin), pos[1]);
    Or(SD(coord, "aa", nullptr), (pos[1], pos[0]), cout);
}

// One bit: c selects add, subtract, and, or; c[0] picks the carry or the borrow.
void ALUComponent(const SD& coord, const Signal& cin, const Signal& a, const Signal& b,
                  const Signal& c, const Signal& cout, const Signal& s)
{
    Module(coord, "ALUComponent", (cin, a, b, c), (cout, s));

    Signal borrow(1, "borrow");
    Signal carry(1, "carry");
    Signal add(1, "add");
    Signal and_output(1, "and_output");
    Signal or_output(1, "or_output");
    Signal subtract(1, "subtract");

    Adder(SD(coord, "aa", nullptr), cin, a, b, carry, add);
    Subtracter(SD(coord, "aa", nullptr), cin, a, b, borrow, subtract);
    And(SD(coord, "aa", nullptr), (a, b), and_output);
    Or(SD(coord, "aa", nullptr), (a, b), or_output);
    Mux(SD(coord, "aa", nullptr), c[0], (borrow, carry), cout);
    Mux(SD(coord, "aa", nullptr), (c[1], c[0]), (or_output, and_output, subtract, add), s);
}

void ALU(const SD& coord, const Signal& a, const Signal& b, const Signal& c, const Signal& out,
         const Signal& N, const Signal& Z)
{
    Module(coord, "ALU", (a, b, c), (out, N, Z));

    Signal hilo(16, "hilo");
    Signal carry(16, "carry");
    Signal s(16, "s");

    // One ripple chain: carries for add, borrows for subtract.
    ALUComponent(SD(coord, "aa", nullptr), Zero, a[0], b[0], (c[1], c[0]), carry[0], s[0]);
    for (int i = 1; i < 16; ++i)
        ALUComponent(SD(coord, "aa", nullptr), carry[i - 1], a[i], b[i], (c[1], c[0]), carry[i],
                     s[i]);
    // Byte unit: group 0 is setlo (a's high byte, b's low byte), group 1 sethi.
    Mux(SD(coord, "aa", nullptr), c[1],
        (bitRange(b, 7, 0), Zero, Zero, Zero, Zero, Zero, Zero, Zero, Zero, bitRange(a, 15, 8),
         bitRange(b, 7, 0)),
        hilo);
    Mux(SD(coord, "aa", nullptr), c[2], (hilo, s), out);
    Or(SD(coord, "aa", nullptr), out[15], N);
    Nor(SD(coord, "aa", nullptr), bitRange(out, 15, 0), Z);
}

// The 1 enters as bit 0's second operand; the last carry is dropped.
void Plus1(const SD& coord, const Signal& in, const Signal& out)
{
    Module(coord, "Plus1", in, out);

    Signal c(16, "c");

    Adder(SD(coord, "aa", nullptr), Zero, in[0], One, c[0], out[0]);
    for (int i = 1; i < 16; ++i)
        Adder(SD(coord, "aa", nullptr), c[i - 1], in[i], Zero, c[i], out[i]);
}
