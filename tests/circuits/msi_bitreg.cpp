// BitAddressibleRegister with two address bits: clear and set in every
// state, one-bit writes on the rising write, the read side following its
// address, indeterminate addresses.
#include "msi_stimulus.h"

using namespace msiTest;

void simnet()
{
    // All stimulus wires; reg holds the four bits that two address bits can select.
    Signal clear(1, "clear"), set(1, "set"), enable(1, "enable"), write(1, "write"),
        bitIn(1, "bitIn"), wa(2, "wa"), ra(2, "ra");
    Signal bitOut(1, "bitOut"), reg(4, "reg");
    SD at("aa", nullptr);

    Script s;
    // From 100 clear is ONE with set, write and enable ZERO, read address 1 and write address 0.
    s.set(100, clear, ONE);
    s.set(100, set, ZERO);
    s.set(100, write, ZERO);
    s.set(100, enable, ZERO);
    s.word(100, ra, 1);
    s.word(100, wa, 0);
    s.set(100, bitIn, ZERO);
    s.set(130, clear, ZERO);
    s.set(160, bitIn, ONE);
    // From 160 bitIn is ONE at write address 1 with enable ONE, so the rise of write at 190 is a
    // one-bit write.
    s.word(160, wa, 1);
    s.set(160, enable, ONE);
    s.set(190, write, ONE);
    // The write address moves to 2 while write stays ONE, so no rising edge falls here.
    s.word(220, wa, 2);
    s.set(250, write, ZERO);
    s.set(280, enable, ZERO);
    // Write rises at 310 while enable is still ZERO from 280.
    s.set(310, write, ONE);
    s.set(340, enable, ONE);
    s.set(370, write, ZERO);
    // One read-address bit becomes XXX, so the read side has an indeterminate address.
    s.set(400, ra[0], XXX);
    s.word(430, ra, 2);
    s.set(460, write, ONE);
    s.set(490, set, ONE);
    s.set(520, set, ZERO);
    s.set(520, clear, ONE);
    s.set(550, set, ONE);
    s.set(580, clear, ZERO);
    s.set(580, set, ZERO);
    s.set(580, write, ZERO);
    s.set(610, clear, ONE);
    s.set(610, set, ONE);
    s.set(640, set, ZERO);
    s.set(670, clear, ZERO);
    s.set(670, write, ONE);
    s.set(700, write, ZERO);
    s.set(730, write, ONE);
    s.set(760, write, ZERO);
    // One write-address bit becomes XXX just before write rises at 820.
    s.set(790, wa[0], XXX);
    s.set(820, write, ONE);
    // The script drives these wires from place at.
    s.place(at, (clear, set, enable, write, bitIn, wa, ra));

    BitAddressibleRegister(at, clear, set, enable, write, bitIn, wa, ra, bitOut, reg);

    watch(reg);
    watch(bitOut);
}
