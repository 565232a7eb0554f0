// Memories run headless: read ports put their words on the outputs 10
// units after every evaluation without intermediate values; the ROM drives
// through the transition table with the large-scale delays.
#include <gtest/gtest.h>
#include "OutputDelays.h"
#include "msi_lines.h"

using namespace msiTest;

TEST(VlsiMemory, RamRegisterFileAndWideWords)
{
    RunResult r = runCircuit("vlsi_ram", {"-X", "-T", "900"});
    ASSERT_FALSE(r.timedOut);
    ASSERT_EQ(r.status, 0) << r.err;
    auto h = histories(r.err);

    // Ram: XXX address at 0; word 5 unset at 100; written 0x3C at 160 and
    // read at once; word 6 unset (370); the write at 430 has an XXX address
    // bit; word 6 written 0xFF at 520; address 50 lies beyond the 48 words:
    // the write at 610 stores nothing and the read at 620 gives XXX; word 5
    // again at 650; word 7 (0x05 with bit 1 HIZ) at 730.
    const char* ram[8] = {
        "0:U 10:X 110:U 170:0 380:U 530:1 630:X 660:0 740:1",
        "0:U 10:X 110:U 170:0 380:U 530:1 630:X 660:0",
        "0:U 10:X 110:U 170:1 380:U 530:1 630:X 660:1",
        "0:U 10:X 110:U 170:1 380:U 530:1 630:X 660:1 740:0",
        "0:U 10:X 110:U 170:1 380:U 530:1 630:X 660:1 740:0",
        "0:U 10:X 110:U 170:1 380:U 530:1 630:X 660:1 740:0",
        "0:U 10:X 110:U 170:0 380:U 530:1 630:X 660:0",
        "0:U 10:X 110:U 170:0 380:U 530:1 630:X 660:0",
    };
    for (int b = 0; b < 8; b++) {
        std::string probe = "ram[" + std::to_string(b) + "]";
        std::vector<std::string> got = h[probe], want = hist(ram[b]);
        if (b == 1 && got.size() == want.size() + 1) {
            // The HIZ bit reads back as one of the four stored values.
            EXPECT_TRUE(got.back() == "740 UNINITIALIZED" || got.back() == "740 XXX" ||
                        got.back() == "740 ONE")
                << got.back();
            got.pop_back();
        }
        EXPECT_EQ(got, want) << probe;
    }

    // Register file: port 0 reads word 0 as ZERO although it was written
    // at 130; word 3 written 9 at 190; the ports swap addresses at 250.
    const std::vector<std::pair<std::string, std::string>> rf = {
        {"rf0[0]", "0:U 10:X 110:0 260:1"},
        {"rf0[1]", "0:U 10:X 110:0"},
        {"rf0[2]", "0:U 10:X 110:0"},
        {"rf0[3]", "0:U 10:X 110:0 260:1"},
        {"rf1[0]", "0:U 10:X 110:U 200:1 260:0"},
        {"rf1[1]", "0:U 10:X 110:U 200:0"},
        {"rf1[2]", "0:U 10:X 110:U 200:0"},
        {"rf1[3]", "0:U 10:X 110:U 200:1 260:0"},
    };
    for (const auto& c : rf)
        EXPECT_EQ(h[c.first], hist(c.second)) << c.first;

    // 17-bit words: 0x10001 written to word 1 at 130; word 2 unset at 160.
    for (int b = 0; b < 17; b++) {
        std::string probe = "wide[" + std::to_string(b) + "]";
        EXPECT_EQ(h[probe], hist(b == 0 || b == 16 ? "0:U 10:X 110:U 140:1 170:U"
                                                   : "0:U 10:X 110:U 140:0 170:U"))
            << probe;
    }

    EXPECT_EQ(reports(r.err), (std::vector<std::string>{
                                  "ERROR-- Ram at aa componentNumber = 0",
                                  "     Attempt to write with indeterminate write-port address.",
                                  "     The component is probably enabled when it shouldn't be."}));
}

TEST(VlsiMemory, RomWords)
{
    RunResult r = runCircuit("vlsi_rom", {"-X", "-T", "600"});
    ASSERT_FALSE(r.timedOut);
    ASSERT_EQ(r.status, 0) << r.err;
    auto h = histories(r.err);
    // Address XXX at first, then words 1, 2, XXX, 3 and 0; bits 11 to 8 of
    // each word come from the low half of its first byte.
    const std::vector<std::pair<long long, int>> reads = {{0, -1},   {100, 0x123}, {200, 0x567},
                                                          {300, -1}, {400, 0xFFF}, {500, 0xABC}};
    for (int b = 0; b < 12; b++) {
        std::vector<std::pair<long long, std::string>> requests;
        for (const auto& rd : reads)
            requests.push_back({rd.first, rd.second < 0          ? "XXX"
                                          : (rd.second >> b) & 1 ? "ONE"
                                                                 : "ZERO"});
        std::string probe = "word[" + std::to_string(b) + "]";
        EXPECT_EQ(h[probe], modelled(requests, largeScaleDelays.quick, largeScaleDelays.lazy))
            << probe;
    }
    EXPECT_EQ(reports(r.err), std::vector<std::string>{});
}

TEST(VlsiMemory, BuildErrorsAreCounted)
{
    RunResult r = runCircuit("vlsi_errors", {"-X", "-T", "100"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(
        splitLines(r.err),
        (std::vector<std::string>{
            "Error--Ram  at ab: I/O length error", " dataIn.length = 8 should match: 8",
            " controlIn.length = 13 should match: 14", " out.length = 8 should match: 8",
            "Error--RegisterFile lbl at cd: I/O length error", " dataIn.length = 8 should match: 8",
            " controlIn.length = 14 should match: 14", " out.length = 2 should match: 8",
            "Error--Ram lbl at cd: parameter error numberOfWords = -1 "
            "bitWordWidth = 8 portAddressSize = 6 numberOfReadPorts = 1 "
            "numberOfWritePorts = 1",
            "Error--RegisterFile  at ab: parameter error numberOfWords = 64 "
            "bitWordWidth = 8 portAddressSize = 32 numberOfReadPorts = 1 "
            "numberOfWritePorts = 1",
            "Error--RegisterFile  at ab: I/O length error", " dataIn.length = 8 should match: 8",
            " controlIn.length = 34 should match: 66", " out.length = 8 should match: 8",
            "I/O length error--Rom  at ab in.length = 2 words = 3 out.length = 8 "
            "bitsPerWord = 8 allocatedBytesPerWord = 1",
            "I/O length error--Rom lbl at cd in.length = 2 words = 4 "
            "out.length = 2 bitsPerWord = 8 allocatedBytesPerWord = 1",
            "I/O length error--Rom  at ab in.length = 31 words = -1 "
            "out.length = 8 bitsPerWord = 8 allocatedBytesPerWord = 1",
            "Error--Rom lbl at cd: no contents",
            // Without a designation's texts, both tests of one Rom fail.
            "I/O length error--Rom  at  in.length = 2 words = 4 "
            "out.length = 2 bitsPerWord = 8 allocatedBytesPerWord = 1",
            "Error--Rom  at : no contents", "11 Fatal Diagnostic(s)--Can't Continue."}));
}
