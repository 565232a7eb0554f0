// Every build-time error of the small-scale components, and the eight-bit
// probe's error at its first paint: one line on standard error, status 1.
#include <gtest/gtest.h>
#include <string>
#include "RunProgram.h"

namespace {

// Pairs an SSI_CASE name with the exact standard-error line that run must print.
struct ErrorCase {
    const char* name;
    const char* line;
};

RunResult runCase(const std::string& name)
{
    // Every case builds the same ssi_errors circuit with the same arguments; only the SSI_CASE
    // environment entry changes which component is malformed.
    return runCircuit("ssi_errors", {"-X", "-T", "1000"}, {"SSI_CASE=" + name});
}

}  // namespace

TEST(SsiErrors, BuildErrorsEndTheProgramAtOnce)
{
    // Each expected line must match the whole of standard error plus one newline, spacing
    // included, such as the double space after "at ea" in the And and Or out.length messages, so
    // any extra output fails the case.
    const ErrorCase cases[] = {
        {"tsb", "ERROR -- Tsb (Tri-state-buffer) at ea length error:  control.length = 1 in.length "
                "= 2 out.length = 1"},
        {"tsbControl", "ERROR -- Tsb (Tri-state-buffer) at ea length error:  control.length = 0 "
                       "in.length = 1 out.length = 1"},
        {"andEmptyOut",
         "ERROR -- And with out.length == 0 at ea  length error:  in.length = 4 out.length = 0"},
        {"andNotDivisible", "ERROR -- And (vector) with inputs not divisible over outputs at ea "
                            "length error:  in.length = 5 out.length = 2"},
        {"andOperands", "ERROR -- And (vector) component at ea length error:  in1.length = 3 "
                        "in2.length = 2 out.length = 3"},
        {"andOperandsOut", "ERROR -- And (vector) component at ea length error:  in1.length = 2 "
                           "in2.length = 2 out.length = 3"},
        {"andOneBitOut", "ERROR -- And (vector) component at ea length error:  in1.length = 1 "
                         "in2.length = 3 out.length = 2"},
        {"orEmptyOut",
         "ERROR -- Or with out.length == 0 at ea  length error:  in.length = 4 out.length = 0"},
        {"orNotDivisible", "ERROR -- Or (vector) with inputs not divisible over outputs at ea "
                           "length error:  in.length = 5 out.length = 2"},
        {"orOperands", "ERROR -- Or (vector) component at ea length error:  in1.length = 3 "
                       "in2.length = 2 out.length = 3"},
        {"notWidths", "ERROR -- Not (vector) at ea length error:  in.length = 1 out.length = 2"},
        {"notNarrow", "ERROR -- Not (vector) at ea length error:  in.length = 2 out.length = 1"},
        {"notEmpty", "ERROR -- Not (vector) at ea length error:  in.length = 0 out.length = 0"},
        {"probePartition", "ERROR--Partitioned Probe at ea with no partitionSize list, in.length = "
                           "16 -- can't continue."},
    };
    // Each case runs as its own process; a timeout stops the whole test at once, while a wrong
    // status or text is reported for that case and the loop goes on.
    for (const ErrorCase& c : cases) {
        RunResult r = runCase(c.name);
        ASSERT_FALSE(r.timedOut) << c.name;
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.err, std::string(c.line) + "\n") << c.name;
    }
}

// Pins that the evaluators read, and delays that would move time backwards
// or overflow, are refused while the circuit builds.
TEST(SsiErrors, MissingPinsAndBadTimesAreRefused)
{
    // The Clock timing cases start from duration 30, offset 20, period 100 and change one field
    // each, except clockShortPeriod, which shortens the period to 10, and clockHugePeriod, which
    // raises it to 2147483639.
    const ErrorCase cases[] = {
        {"nandEmptyOut", "ERROR -- Nand at ea length error:  in.length = 2 out.length = 0"},
        {"norEmptyOut", "ERROR -- Nor at ea length error:  in.length = 2 out.length = 0"},
        {"xorEmptyOut", "ERROR -- Xor at ea length error:  in.length = 2 out.length = 0"},
        {"xnorEmptyOut", "ERROR -- Xnor at ea length error:  in.length = 2 out.length = 0"},
        {"compareShort",
         "ERROR -- MultiLevelCompare at ea length error:  in.length = 1 out.length = 1"},
        {"compareEmptyOut",
         "ERROR -- MultiLevelCompare at ea length error:  in.length = 2 out.length = 0"},
        {"iandEmptyOut", "ERROR -- Iand at ea length error:  inTrue.length = 1 inComplement.length "
                         "= 1 out.length = 0"},
        {"inandEmptyOut", "ERROR -- Inand at ea length error:  inTrue.length = 1 "
                          "inComplement.length = 1 out.length = 0"},
        {"ciorEmptyOut", "ERROR -- CiOr at ea length error:  inTrue.length = 1 inComplement.length "
                         "= 1 out.length = 0"},
        {"cinorEmptyOut", "ERROR -- CiNor at ea length error:  inTrue.length = 1 "
                          "inComplement.length = 1 out.length = 0"},
        {"stopEmpty", "ERROR -- Stop at ea length error:  in.length = 0"},
        {"switchEmptyOut", "ERROR -- Switch at ea length error:  out.length = 0 init.length = 1"},
        {"switchEmptyInit", "ERROR -- Switch at ea length error:  out.length = 1 init.length = 0"},
        {"pulserEmptyOut", "ERROR -- Pulser at ea length error:  out.length = 0 init.length = 1"},
        {"pulserNegative", "ERROR -- Pulser at ea timing error:  duration = -5"},
        {"powerOnEmptyInit",
         "ERROR -- PowerOn at ea length error:  out.length = 1 init.length = 0"},
        {"powerOnNegative", "ERROR -- PowerOn at ea timing error:  time = -1"},
        {"powerOnHuge", "ERROR -- PowerOn at ea timing error:  time = 2147483647"},
        {"clockEmptyOut", "ERROR -- Clock at ea length error:  out.length = 0 init.length = 1"},
        {"clockShortPeriod",
         "ERROR -- Clock at ea timing error:  duration = 30 offset = 20 period = 10"},
        {"clockNegativeOffset",
         "ERROR -- Clock at ea timing error:  duration = 30 offset = -20 period = 100"},
        {"clockNegativeDuration",
         "ERROR -- Clock at ea timing error:  duration = -30 offset = 20 period = 100"},
        {"clockHugePeriod",
         "ERROR -- Clock at ea timing error:  duration = 30 offset = 20 period = 2147483639"},
    };
    // Same per-case run and exact whole-output comparison as the build-error test.
    for (const ErrorCase& c : cases) {
        RunResult r = runCase(c.name);
        ASSERT_FALSE(r.timedOut) << c.name;
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.err, std::string(c.line) + "\n") << c.name;
    }
}

TEST(SsiErrors, EightBitProbeOfWrongWidthEndsAtFirstPaint)
{
    // Widths 7 and 9 sit one on each side of eight, and both must end the run with status 1.
    const ErrorCase cases[] = {
        {"probeByte",
         "ERROR -- Probe8 at ea length error: cannot has more than 8 inputs ,you have 7 inputs "},
        {"probeByteH",
         "ERROR -- Probe8 at ea length error: cannot has more than 8 inputs ,you have 9 inputs "},
    };
    for (const ErrorCase& c : cases) {
        RunResult r = runCase(c.name);
        ASSERT_FALSE(r.timedOut) << c.name;
        EXPECT_EQ(r.status, 1) << c.name;
        // These runs print other lines before the error, so only the first and last lines of
        // standard error are compared.
        std::vector<std::string> lines = splitLines(r.err);
        ASSERT_FALSE(lines.empty()) << c.name;
        // The component count on the first line shows all three components were built before the
        // probe's error appeared.
        EXPECT_EQ(lines.front(), "There are 3 components.") << c.name;
        EXPECT_EQ(lines.back(), c.line) << c.name;
    }
}

// Accepted at the edge: the longest clock period, and an eight-bit probe of
// the wrong width that the display level never admits.
TEST(SsiErrors, AcceptedEdgesRunToTheirStop)
{
    // none is the baseline case; each name must run without timeout to status 0.
    for (const char* name : {"clockLongest", "probeByteDeep", "none"}) {
        RunResult r = runCase(name);
        ASSERT_FALSE(r.timedOut) << name;
        EXPECT_EQ(r.status, 0) << name;
        // find returns npos only when "ERROR" appears nowhere in standard error; the full output
        // is attached to the failure message.
        EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << name << r.err;
    }
}
