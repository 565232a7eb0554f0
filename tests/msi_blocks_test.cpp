// Combinational blocks over constant inputs, and the output devices' text.
#include <gtest/gtest.h>
#include "OutputDelays.h"
#include "msi_lines.h"

using namespace msiTest;

namespace {

// A combinational output requested the value of letter v at time 0, as its
// probe shows it.
std::vector<std::string> settled(char v)
{
    return modelled({{0, valueName(v)}}, mediumScaleDelays.quick, mediumScaleDelays.lazy);
}

}  // namespace

TEST(MsiBlocks, CombinationalOutputs)
{
    RunResult r = runCircuit("msi_comb", {"-X", "-T", "100"});
    ASSERT_FALSE(r.timedOut);
    ASSERT_EQ(r.status, 0) << r.err;
    auto h = histories(r.err);
    // Each bundle's bits from bit 0 up.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"add1", "0000"},                   // 15 + 1 drops the carry
        {"add2", "X000"},                   // XXX + 0: two ZERO inputs decide the carry
        {"add3", "0001"},                   // 5 + 3
        {"add4", "XX10"},                   // ONE + ONE carries ONE over an unknown carry
        {"inc1", "000"},                    // all ONE wraps
        {"inc2", "X1"},                     // XXX carried on as ONE
        {"inc3", "01"},                     // 5 + 1 on two outputs
        {"inc4", "01Z"},                    // HIZ above the carry passes
        {"mux1", "01"},                     // select 1 takes the high group
        {"mux2", "XX"},                     // HIZ select
        {"mux3", "10"},                     // no select: group 0
        {"mux4", "1Z"},                     // selected HIZ passes
        {"dec1", "0010"},                   // code 2
        {"dec2", "0000"},                   // enable ZERO over an unknown code
        {"dec3", "XXXX"},                   // enable XXX
        {"dec4", "XXXX"},                   // unknown code bit
        {"enc1", "101"},                    // pins 5 and 2: the highest wins
        {"val1", "1"},    {"enc2", "XXX"},  // pin 0 unknown under pin 7
        {"val2", "X"},    {"enc3", "000"},  // no pin ONE
        {"val3", "0"},
    };
    for (const auto& c : cases)
        for (size_t b = 0; b < c.second.size(); b++) {
            std::string probe = c.first;
            if (c.second.size() > 1)
                probe += "[" + std::to_string(b) + "]";
            EXPECT_EQ(h[probe], settled(c.second[b])) << probe;
        }
    EXPECT_EQ(reports(r.err), std::vector<std::string>{});
}

TEST(MsiBlocks, OutputDevicesText)
{
    RunResult r = runCircuit("msi_output", {"-X", "-T", "900"});
    ASSERT_FALSE(r.timedOut);
    ASSERT_EQ(r.status, 0) << r.err;
    auto report = [](const std::string& device) {
        return "\nERROR -- " + device +
               " component trying to output uninitialized bits \n"
               " or bits in transition. state = 4\n";
    };
    std::string expected =
        // Stderr: A, code 1, a line end, 127, 138, 193, 27, a blank, 0, 255,
        // an XXX bit, then nothing for the rise at 440 that met enable ZERO,
        // and B at 470.
        std::string("A^A\n\x7f|^J|A^[ ^@|\x7f") + report("Stderr") + "B" +
        // IntOut: 200, 0, an UNINITIALIZED bit; the 40-bit one.
        "200\n0\n" + report("IntOut") + "549755813893\n" +
        // HexOut over 10 bits: 0x2A5, then bit 9 XXX.
        "2a5" + report("HexOut") + "a5" +
        // Decimal again after HexOut.
        "200\n";
    std::string err = r.err;
    size_t body = 0;
    for (int i = 0; i < 2; i++) {
        size_t end = err.find('\n', body);
        ASSERT_NE(end, std::string::npos);
        EXPECT_TRUE(isCountLine(err.substr(body, end - body))) << err.substr(body, end - body);
        body = end + 1;
    }
    EXPECT_EQ(err.substr(body), expected);
}
