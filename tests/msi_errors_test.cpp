// Build-time width tests of the medium-scale constructors: one line and one
// count each, the build goes on, and the program ends with status 1 after
// it, printing the count.
#include <gtest/gtest.h>
#include "msi_lines.h"

TEST(MsiErrors, EveryWidthTestIsCounted)
{
    // ASSERT stops the test if the run hit the time limit, since its status and stderr would then
    // be cut short.
    RunResult r = runCircuit("msi_errors", {"-X", "-T", "100"});
    ASSERT_FALSE(r.timedOut);
    // Status 1 comes after the whole build, not at the first bad width: each diagnostic is only
    // counted, and the program exits once the count is printed.
    EXPECT_EQ(r.status, 1);
    // The list holds seventeen diagnostic lines and then a count line that says 17. Adding a width
    // test means adding its line here and raising that count. Where the component has no label,
    // the message keeps both spaces around the empty label, as in "Mux  at ab". splitLines
    // compares whole lines, so any extra or reordered line fails the test.
    EXPECT_EQ(splitLines(r.err),
              (std::vector<std::string>{
                  "I/O length error--Gate() at ab in.length = 3 out.length = 1 "
                  "should be 2 & 1.",
                  "I/O length error--Dff() at ab in.length = 4 out.length = 2 "
                  "should be 4 & 1.",
                  "I/O length error--Jkff() at cd in.length = 4 out.length = 2 "
                  "should be 5 & 2.",
                  "I/O lengths mismatch for Register lbl at cd dataIn.length = 4 "
                  "write.length = 1 enable.length = 2 out.length = 3",
                  "Signal length error for AddressibleRegister lbl at cd clear, set, "
                  "enable, write, bitIn or bitOut more than a single bit.",
                  "Signal length error for AddressibleRegister lbl at cd Read/Write "
                  "Address or Output lengths do not agree.",
                  "I/O length error--Adder lbl at cd dataIn.length = 4 out.length = 3",
                  "I/O length error--Mux  at ab dataIn.length = 4 controlIn.length = "
                  "40 out.length = 1",
                  "I/O length error--Decoder lbl at cd dataIn.length = 32 "
                  "controlIn.length = 1 out.length = 4",
                  "I/O length error--Encoder  at ab dataIn.length = 4 out.length = 32 "
                  "valid.length = 2",
                  "I/O length error--Stderr() at ab in.length = 4 should be 10.",
                  "I/O length error--IntOut() at cd control.length = 3 should be 2.",
                  "I/O length error--HexOut() at ab control.length = 1 should be 2.",
                  "I/O length error--Counter() at ab in.length = 1 should be at "
                  "least 2.",
                  "I/O length error--Increment lbl at cd in.length = 2 out.length = 3",
                  "I/O length error--IntOut() at ab data.length = 65 should be at "
                  "most 64.",
                  "Signal length error for AddressibleRegister  at ab Read/Write "
                  "Address or Output lengths do not agree.",
                  "17 Fatal Diagnostic(s)--Can't Continue."}));
}
