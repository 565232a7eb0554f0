// Rom of 4 words of 12 bits read at every address and at an indeterminate
// one.
#include "msi_stimulus.h"

using namespace msiTest;

static const unsigned char contents[8] = {0x0A, 0xBC, 0x01, 0x23, 0xF5, 0x67, 0x0F, 0xFF};

void simnet()
{
    SD at("aa", nullptr);
    Signal address(2, "address"), word(12, "word");
    Script s;
    s.word(100, address, 1);
    s.word(200, address, 2);
    s.set(300, address[0], XXX);
    s.word(400, address, 3);
    s.word(500, address, 0);
    s.place(at, address);
    Rom(at, address, word, 4, 12, contents);
    watch(word);
}
