// The links, and the register file through a reset and one rising clock edge
// at 309.
#include <gtest/gtest.h>

#include "datapath_probes.h"

using namespace datapath_test;

namespace {

// Each output bit follows its input bit, HIZ and XXX included.
TEST(DatapathLinks, PassEveryValue)
{
    // Flag 0 is the data word, flag 1 marks bits as XXX and flag 2 marks them as HIZ. Bit 0 has
    // data 0 and its XXX bit set, so it reads X; bit 2 has its HIZ bit set, so it reads Z.
    RunResult r =
        runCircuit("datapath_links", headless(500, {{0, 0xA5C2}, {1, 0x0F01}, {2, 0x3004}}));
    ASSERT_EQ(r.status, 0) << r.err;
    // The probe values are parsed from the last report the circuit wrote to its error stream.
    auto p = lastProbeValues(r.err);
    EXPECT_EQ(word(p, "out16", 16), "10ZZXXXX11000Z1X");
    // out3 carries the low three bits of the same inputs: Z, 1, X.
    EXPECT_EQ(word(p, "out3", 3), "Z1X");
}

enum LoadMode : unsigned { loadZero = 0, loadOne = 1, loadLate = 2 };
enum ResetMode : unsigned { resetPulse = 0, resetHeld = 1, resetNever = 2 };

// One row per run. A written of 0 means no register is expected to differ from others.
struct RegistersCase {
    const char* what;
    unsigned data, dataXxx, dataHiz, select;
    LoadMode load;
    ResetMode reset;
    int written;         // the register that takes data, or 0 for none
    std::string value;   // what it then holds
    std::string others;  // what registers 1 to 7 hold otherwise
};

// Registers cleared by a reset read all ZERO; xxx16 is what registers read when no reset ever
// comes.
const std::string zero16 = bits(0, 16);
const std::string xxx16(16, 'X');

// In the last row, data 0x00FF with XXX bits 0x0F00 and HIZ bits 0xF000 gives ZZZZXXXX11111111.
const RegistersCase registersCases[] = {
    {"write register 3", 0xBEEF, 0, 0, 3, loadOne, resetPulse, 3, bits(0xBEEF, 16), zero16},
    {"write register 7", 0x1234, 0, 0, 7, loadOne, resetPulse, 7, bits(0x1234, 16), zero16},
    {"write register 1", 0xFFFF, 0, 0, 1, loadOne, resetPulse, 1, bits(0xFFFF, 16), zero16},
    {"select 0 writes nothing", 0xFFFF, 0, 0, 0, loadOne, resetPulse, 0, "", zero16},
    {"load ZERO writes nothing", 0xFFFF, 0, 0, 5, loadZero, resetPulse, 0, "", zero16},
    {"reset ONE holds every register at zero", 0xFFFF, 0, 0, 2, loadOne, resetHeld, 0, "", zero16},
    {"without reset the others stay XXX", 0x5A5A, 0, 0, 4, loadOne, resetNever, 4, bits(0x5A5A, 16),
     xxx16},
    {"load rising while clock is ONE writes then", 0x0F0F, 0, 0, 6, loadLate, resetPulse, 6,
     bits(0x0F0F, 16), zero16},
    {"XXX and HIZ data bits are stored as they are", 0x00FF, 0x0F00, 0xF000, 2, loadOne, resetPulse,
     2, "ZZZZXXXX11111111", zero16},
};

// gtest prints a failing case by its description instead of its raw bytes.
void PrintTo(const RegistersCase& t, std::ostream* os) { *os << t.what; }

class RegistersTable : public ::testing::TestWithParam<RegistersCase> {};

TEST_P(RegistersTable, Contents)
{
    const RegistersCase& t = GetParam();
    // Flags 0 to 5 feed data, XXX bits, HIZ bits, select, load and reset; the enums pass as their
    // unsigned values.
    const std::vector<Flag> flags = {{0, t.data},   {1, t.dataXxx}, {2, t.dataHiz},
                                     {3, t.select}, {4, t.load},    {5, t.reset}};
    RunResult r = runCircuit("datapath_registers", headless(1000, flags));
    ASSERT_EQ(r.status, 0) << r.err;
    auto p = lastProbeValues(r.err);
    // Register 0 reads zero in every row, even when select is 0.
    EXPECT_EQ(word(p, "Reg0", 16), zero16) << t.what;
    // Only the register equal to written gets value. When written is 0, no k matches, so all seven
    // must equal others.
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(word(p, "Reg" + std::to_string(k), 16), k == t.written ? t.value : t.others)
            << t.what << ", register " << k;
}

// Each test is named from its row's description through caseName.
INSTANTIATE_TEST_SUITE_P(Cases, RegistersTable, ::testing::ValuesIn(registersCases),
                         [](const auto& info) { return caseName(info.param.what); });

}
