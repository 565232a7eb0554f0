// The memory: the stored program through the bus, the RAM written and read
// back, the bus while nothing is read, and the driver enables.
#include <gtest/gtest.h>

#include <vector>

#include "datapath_probes.h"

using namespace datapath_test;

namespace {

// MReq and Read as three phases: bit 0 before 300, bit 1 until 600, bit 2 after.
const unsigned always = 7, never = 0, dipAt300 = 5;

// Keeps the run with each probe's last value; enables() gives the link, ROM and RAM tristate
// enables in that order, so 010 means only the ROM drives DataOut.
struct MemoryRun {
    RunResult run;
    std::map<std::string, char> probes;
    std::string dataOut() const { return word(probes, "DataOut", 16); }
    std::string enables() const
    {
        return {bit(probes, "enTriLink"), bit(probes, "enTriROM"), bit(probes, "enTriRAM")};
    }
};

// Defaults: MReq and Read ONE in all three phases, address 0 before and after the switch, and no
// data, XXX or HIZ bits.
struct Inputs {
    unsigned mreq = always, read = always, addr = 0, addrAfter = 0;
    unsigned dataIn = 0, dataXxx = 0, dataHiz = 0, addrXxx = 0;
};

Inputs at(unsigned addr)
{
    Inputs in;
    in.addr = in.addrAfter = addr;
    return in;
}

// The status is not checked here; each caller asserts it before looking at the probes.
MemoryRun run(const Inputs& in)
{
    MemoryRun m;
    const std::vector<Flag> flags = {{0, in.mreq},      {1, in.read},   {2, in.addr},
                                     {3, in.addrAfter}, {4, in.dataIn}, {5, in.dataXxx},
                                     {6, in.dataHiz},   {7, in.addrXxx}};
    m.run = runCircuit("datapath_memory", headless(1000, flags));
    m.probes = lastProbeValues(m.run.err);
    return m;
}

const std::string hiz16(16, 'Z');

// Reads of up to sixteen memories at once (tc_datapath_reads): each request is
// an address with MReq and Read; gives each memory's DataOut and its enables.
struct Request {
    unsigned addr;
    bool mreq = true, read = true;
};

struct Reading {
    std::string dataOut, enables;
};

std::vector<Reading> readAll(const std::vector<Request>& requests)
{
    std::vector<Flag> flags;
    // Flag i describes memory i: address in bits 0 to 15, MReq at bit 16, Read at bit 17, so the
    // request {64} becomes 0x30040.
    for (std::size_t i = 0; i < requests.size(); ++i)
        flags.push_back({static_cast<int>(i), requests[i].addr | (requests[i].mreq ? 1u << 16 : 0) |
                                                  (requests[i].read ? 1u << 17 : 0)});
    RunResult r = runCircuit("datapath_reads", headless(1000, flags));
    // EXPECT rather than ASSERT, since gtest allows ASSERT only in functions returning void.
    EXPECT_EQ(r.status, 0) << r.err;
    auto p = lastProbeValues(r.err);
    std::vector<Reading> readings;
    // Each memory's probes carry its index as a suffix, matching the flag order.
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const std::string n = std::to_string(i);
        readings.push_back(
            {word(p, "DataOut" + n, 16),
             {bit(p, "enTriLink" + n), bit(p, "enTriROM" + n), bit(p, "enTriRAM" + n)}});
    }
    return readings;
}

TEST(DatapathMemory, ReadsTheStoredProgram)
{
    // Word address, word: the seven instructions, a branch and the no-ops.
    const struct {
        unsigned addr, word;
    } program[] = {{0, 0x0A41},
                   {1, 0x1204},
                   {2, 0x1A18},
                   {3, 0x2202},
                   {4, 0x2A08},
                   {5, 0x3A03},
                   {6, 0x0000},
                   {10, 0x0000},
                   {11, 0x0813},
                   {12, 0x0000},
                   {31, 0x0000},
                   {32, 0xFFFE},
                   {33, 0x0000},
                   {63, 0x0000},
                   // Only address bits 6 to 0 count.
                   {128, 0x0A41},
                   {0xFFA0, 0xFFFE}};
    // All reads share one simulation; the i-th reading belongs to program[i].
    std::vector<Request> requests;
    for (const auto& w : program)
        requests.push_back({w.addr});
    std::vector<Reading> got = readAll(requests);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(got[i].dataOut, bits(program[i].word, 16)) << "address " << program[i].addr;
        EXPECT_EQ(got[i].enables, "010") << "address " << program[i].addr;
    }
}

TEST(DatapathMemory, UnwrittenRamReadsHizOnTheBus)
{
    // Every address has bit 6 set, so the RAM half answers; 192 and 203 also show that bit 7 is
    // ignored.
    const std::vector<Request> requests = {{64}, {100}, {127}, {192}, {139 + 64}};
    std::vector<Reading> got = readAll(requests);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(got[i].dataOut, hiz16) << "address " << requests[i].addr;
        EXPECT_EQ(got[i].enables, "001") << "address " << requests[i].addr;
    }
}

TEST(DatapathMemory, ExactlyOneDriverGroupIsEnabled)
{
    std::vector<Request> requests;
    // n holds MReq in bit 2, Read in bit 1 and address bit 6 in bit 0; for n = 6 MReq and Read are
    // ONE with bit 6 clear, so only the ROM is enabled: 010.
    for (unsigned n = 0; n < 8; ++n)
        requests.push_back({n & 1 ? 64u : 0u, (n & 4) != 0, (n & 2) != 0});
    std::vector<Reading> got = readAll(requests);
    for (unsigned n = 0; n < 8; ++n) {
        const bool mreq = n & 4, read = n & 2, a6 = n & 1;
        const bool link = !(mreq && read), rom = mreq && read && !a6, ram = mreq && read && a6;
        const std::string expected = {link ? '1' : '0', rom ? '1' : '0', ram ? '1' : '0'};
        EXPECT_EQ(got[n].enables, expected) << "MReq " << mreq << " Read " << read << " A6 " << a6;
    }
}

TEST(DatapathMemory, IndeterminateAddressGivesHiz)
{
    // Address 11 with bit 0 XXX: the ROM holds a word there, yet the bus reads all Z.
    Inputs in = at(11);
    in.addrXxx = 0x0001;
    MemoryRun m = run(in);
    ASSERT_EQ(m.run.status, 0) << m.run.err;
    EXPECT_EQ(m.dataOut(), hiz16);
}

// Read falls at 309 (a write: RW rises) and rises again at 609.
Inputs writeAt(unsigned addr, unsigned readBackAddr, unsigned data)
{
    Inputs in;
    // dipAt300 is bits 0 and 2, so Read is ONE before 300, ZERO until 600 and ONE after; the
    // read-back uses addrAfter.
    in.read = dipAt300;
    in.addr = addr;
    in.addrAfter = readBackAddr;
    in.dataIn = data;
    return in;
}

TEST(DatapathMemory, RamWriteThenReadBack)
{
    MemoryRun m = run(writeAt(70, 70, 0x1234));
    ASSERT_EQ(m.run.status, 0) << m.run.err;
    EXPECT_EQ(m.dataOut(), bits(0x1234, 16));
    EXPECT_EQ(m.enables(), "001");
    EXPECT_EQ(m.run.out.find("Another Tsb"), std::string::npos) << m.run.out;
}

TEST(DatapathMemory, StoredXxxBitsReadAsHiz)
{
    Inputs in = writeAt(70, 70, 0x1234);
    in.dataXxx = 0x000F;
    MemoryRun m = run(in);
    ASSERT_EQ(m.run.status, 0) << m.run.err;
    // The four XXX low bits written to the RAM come back as Z, while 0x123 passes in the upper
    // twelve bits.
    EXPECT_EQ(m.dataOut(), "000100100011ZZZZ");
}

TEST(DatapathMemory, RamWordSixIsNotRomWordSix)
{
    // 70 is 64 + 6: the write lands in RAM, but reading address 6 with bit 6 clear selects the
    // ROM, whose word 6 is 0x0000.
    MemoryRun m = run(writeAt(70, 6, 0x1234));
    ASSERT_EQ(m.run.status, 0) << m.run.err;
    EXPECT_EQ(m.dataOut(), bits(0x0000, 16));
}

TEST(DatapathMemory, WriteToTheRomHalfStoresNothing)
{
    // A write to address 6 leaves the ROM word at 0x0000, and RAM word 70 stays unwritten, so it
    // reads all Z.
    MemoryRun rom = run(writeAt(6, 6, 0x1234));
    ASSERT_EQ(rom.run.status, 0) << rom.run.err;
    EXPECT_EQ(rom.dataOut(), bits(0x0000, 16));
    MemoryRun ram = run(writeAt(6, 70, 0x1234));
    ASSERT_EQ(ram.run.status, 0) << ram.run.err;
    EXPECT_EQ(ram.dataOut(), hiz16);
}

TEST(DatapathMemory, WriteWithIndeterminateAddressIsReportedByBothRams)
{
    // Both RAMs receive the same address, each holding one byte of the word, so each reports the
    // write on its own.
    Inputs in = writeAt(70, 70, 0x1234);
    in.addrXxx = 0x0001;
    MemoryRun m = run(in);
    ASSERT_EQ(m.run.status, 0) << m.run.err;
    // The memory's box is component 0, its ROM 1, the RAMs 2 and 3.
    const std::string report = "     Attempt to write with indeterminate write-port address.\n"
                               "     The component is probably enabled when it shouldn't be.\n";
    EXPECT_NE(m.run.err.find("ERROR-- Ram at ma.ad-ed componentNumber = 2\n" + report),
              std::string::npos)
        << m.run.err;
    EXPECT_NE(m.run.err.find("ERROR-- Ram at ma.af-ef componentNumber = 3\n" + report),
              std::string::npos)
        << m.run.err;
    EXPECT_EQ(m.dataOut(), hiz16);
}

TEST(DatapathMemory, BusCarriesDataInWhileNotReading)
{
    // With MReq never ONE only the link drives, passing DataIn through: HIZ bits 15 to 12 and XXX
    // bits 11 to 8 both read Z, the low byte as given.
    Inputs in = at(0);
    in.mreq = never;
    in.dataIn = 0x00F0;
    in.dataXxx = 0x0F00;
    in.dataHiz = 0xF000;
    MemoryRun m = run(in);
    ASSERT_EQ(m.run.status, 0) << m.run.err;
    EXPECT_EQ(m.dataOut(), "ZZZZZZZZ11110000");
    EXPECT_EQ(m.enables(), "100");

    // With Read never ONE at address 70, the bus still carries DataIn through the link, not the
    // RAM.
    Inputs write = at(70);
    write.read = never;
    write.dataIn = 0xA5C3;
    MemoryRun w = run(write);
    ASSERT_EQ(w.run.status, 0) << w.run.err;
    EXPECT_EQ(w.dataOut(), bits(0xA5C3, 16));
    EXPECT_EQ(w.enables(), "100");
}

}
