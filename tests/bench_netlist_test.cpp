// The netlist circuit refuses a .bench file it cannot read or parse, or a
// malformed setting, with one line on standard error naming the file, the
// line and what is wrong, and a non-zero exit status, before building.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "RunProgram.h"

namespace {

struct Refusal {
    const char* name;
    const char* text;      // the file's contents
    const char* expected;  // the line after "FILE:"
};

const Refusal refusals[] = {
    {"unknown_gate", "INPUT(a)\nOUTPUT(y)\ny = DFF(a)\n", "3: unknown gate type 'DFF'"},
    {"undefined_net", "INPUT(a)\r\nOUTPUT(y)\r\n\r\ny = AND(a, b)\r\n",
     "4: net 'b' is used but never defined"},
    {"undefined_output", "INPUT(a)\nOUTPUT(q)\nOUTPUT(y)\ny = NOT(a)\n",
     "2: net 'q' is used but never defined"},
    {"driven_twice", "INPUT(a)\nOUTPUT(y)\ny = NOT(a)\n# again\ny = BUFF(a)\n",
     "5: net 'y' is defined twice (first on line 3)"},
    {"input_driven", "INPUT(a)\nINPUT(b)\nOUTPUT(a)\na = NOT(b)\n",
     "4: net 'a' is defined twice (first on line 1)"},
    {"not_two_inputs", "INPUT(a)\nINPUT(b)\nOUTPUT(y)\ny = NOT(a, b)\n",
     "4: NOT takes one input, not 2"},
    {"empty_input", "INPUT(a)\nOUTPUT(y)\ny = AND(a, , a)\n", "3: empty name in the input list"},
    {"open_gate", "INPUT(a)\nOUTPUT(y)\ny = NAND(a, a\n", "3: missing ')' at the end of the gate"},
    {"open_input", "INPUT(a\nOUTPUT(y)\n", "1: missing ')' after the INPUT name"},
    {"stray_text", "INPUT(a)\nwire y\n",
     "2: expected INPUT(name), OUTPUT(name) or name = KIND(inputs)"},
    {"no_output", "# nothing but an input\nINPUT(a)\n", "2: no OUTPUT line in the file"},
};

RunResult netlistCircuit(const std::string& path, const char* period = "")
{
    return runProgram({BENCH_NETLIST_BIN, "-X", "-T", "1000"},
                      {"BENCH_NETLIST=" + path, std::string("BENCH_PERIOD=") + period}, 60);
}

TEST(BenchNetlist, RefusesMalformedFilesWithOneLine)
{
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        const std::string path = testing::TempDir() + r.name + ".bench";
        // Binary mode keeps the CRLF endings byte for byte; the temporary stream is closed at the
        // end of the statement, so the file is complete before the run.
        std::ofstream(path, std::ios::binary) << r.text;
        RunResult run = netlistCircuit(path);
        // Standard error must be exactly this one line: the path, a colon, the expected text and a
        // newline.
        EXPECT_EQ(run.err, path + ":" + r.expected + "\n");
        EXPECT_NE(run.status, 0);
        // EXPECT failures do not leave the loop, so each case's file is removed even when the case
        // fails.
        std::remove(path.c_str());
    }
}

TEST(BenchNetlist, RefusesAFileItCannotRead)
{
    const std::string path = testing::TempDir() + "no_such_netlist.bench";
    RunResult run = netlistCircuit(path);
    // The reason after the colon is the system's text for a missing file.
    EXPECT_EQ(run.err, path + ": cannot be read: No such file or directory\n");
    EXPECT_NE(run.status, 0);
}

TEST(BenchNetlist, RefusesAPeriodTooShortForItsTiming)
{
    // The message names the setting, not the file, and 99 is one below the lowest accepted value,
    // 100.
    RunResult run = netlistCircuit(std::string(ISCAS_DIR) + "/c17.bench", "99");
    EXPECT_EQ(run.err, "BENCH_PERIOD must be a whole number from 100 to 1000000000, not '99'\n");
    EXPECT_NE(run.status, 0);
}

}  // namespace
