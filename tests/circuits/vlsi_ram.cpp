// Ram and RegisterFile: reads 10 units after every evaluation, writes on
// the rising clock while enabled, a write with an indeterminate address,
// addresses beyond the words, a HIZ data bit, 17-bit words and a register
// file's word 0.
#include "msi_stimulus.h"

using namespace msiTest;

void simnet()
{
    SD at("aa", nullptr);
    Script s;

    // Ram of 48 words of 8 bits with 6 address bits, one port each way.
    Signal ra(6, "ra"), wa(6, "wa"), c(1, "c"), e(1, "e"), data(8, "data");
    Signal ram(8, "ram");
    s.word(100, ra, 5);
    s.word(100, wa, 5);
    s.set(100, e, ZERO);
    s.set(100, c, ZERO);
    s.word(100, data, 0x3C);
    s.set(130, e, ONE);
    s.set(160, c, ONE);
    s.word(190, data, 0xFF);
    s.set(220, c, ZERO);
    s.word(250, wa, 6);
    s.set(250, e, ZERO);
    s.set(280, c, ONE);
    s.set(310, e, ONE);
    s.set(340, c, ZERO);
    s.word(370, ra, 6);
    s.set(400, wa[0], XXX);
    s.set(430, c, ONE);
    s.set(460, c, ZERO);
    s.set(490, wa[0], ZERO);
    s.set(520, c, ONE);
    s.set(550, c, ZERO);
    s.word(580, wa, 50);
    s.word(580, data, 0x0F);
    s.set(610, c, ONE);
    s.word(620, ra, 50);
    s.set(640, c, ZERO);
    s.word(650, ra, 5);
    s.word(700, wa, 7);
    s.word(700, data, 0x05);
    s.set(700, data[1], HIZ);
    s.set(710, c, ONE);
    s.set(720, c, ZERO);
    s.word(730, ra, 7);
    Ram(at, (e, c, wa, ra), data, ram, 48, 8, 6, 1, 1);

    // Register file of 8 words of 4 bits, two read ports, one write port.
    Signal fa(3, "fa"), fb(3, "fb"), fw(3, "fw"), fc(1, "fc"), fe(1, "fe"), fdata(4, "fdata");
    Signal rf0(4, "rf0"), rf1(4, "rf1");
    s.word(100, fa, 0);
    s.word(100, fb, 3);
    s.set(100, fe, ONE);
    s.set(100, fc, ZERO);
    s.word(100, fw, 0);
    s.word(100, fdata, 0xF);
    s.set(130, fc, ONE);
    s.set(160, fc, ZERO);
    s.word(170, fw, 3);
    s.word(170, fdata, 0x9);
    s.set(190, fc, ONE);
    s.set(220, fc, ZERO);
    s.word(250, fa, 3);
    s.word(250, fb, 0);
    RegisterFile(at, (fe, fc, fw, fb, fa), fdata, (rf1, rf0), 8, 4, 3, 2, 1);

    // Ram of 4 words of 17 bits.
    Signal ga(2, "ga"), gw(2, "gw"), gc(1, "gc"), ge(1, "ge"), gdata(17, "gdata");
    Signal wide(17, "wide");
    s.word(100, ga, 1);
    s.word(100, gw, 1);
    s.set(100, ge, ONE);
    s.set(100, gc, ZERO);
    s.word(100, gdata, 0x10001);
    s.set(130, gc, ONE);
    s.word(160, ga, 2);
    Ram(at, (ge, gc, gw, ga), gdata, wide, 4, 17, 2, 1, 1);

    s.place(at, (ra, wa, c, e, data, fa, fb, fw, fc, fe, fdata, ga, gw, gc, ge, gdata));
    watch(ram);
    watch(rf0);
    watch(rf1);
    watch(wide);
}
