// Five-valued truth tables of every gate kind: the value each gate's probe
// shows once its constant inputs have been evaluated.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "ProbeLines.h"
#include "RunProgram.h"
#include "ValueLetters.h"

namespace {

// Operand names in index order 0 to 4, the same order as the row and column indexes of every truth
// table. They are spelled into probe keys such as "Nand(HIZ,ONE)".
const char* const operandName[5] = {"ZERO", "UNINITIALIZED", "XXX", "HIZ", "ONE"};

// Runs the circuit on the first call only and keeps the parsed probe values in a function-local
// static, so every test in the file reads one simulation. If the run fails, the EXPECTs record it
// and the map may stay empty; each lookup then fails on its missing key.
const std::map<std::string, std::string>& results()
{
    static std::map<std::string, std::string> values;
    static bool ran = false;
    if (!ran) {
        ran = true;
        RunResult r = runCircuit("ssi_truth", {"-X", "-T", "1000"});
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, 0) << r.err;
        // The probe values are parsed from the run's error text, not its standard output.
        values = lastValues(r.err);
    }
    return values;
}

// rows[a][b]: the gate's value with first operand a and second operand b,
// both in the order ZERO, UNINITIALIZED, XXX, HIZ, ONE.
void checkTable(const char* gate, const char* const rows[5])
{
    // Checks all 25 operand pairs of one gate kind. For example a=3, b=4 builds the key
    // "And(HIZ,ONE)" and compares its value with valueName(andRows[3][4]), the letter 'Z'.
    for (int a = 0; a < 5; a++)
        for (int b = 0; b < 5; b++) {
            std::string key = std::string(gate) + "(" + operandName[a] + "," + operandName[b] + ")";
            auto it = results().find(key);
            // ASSERT inside this void helper returns only from checkTable. A missing key skips the
            // rest of that table, but the calling test goes on to its next check.
            ASSERT_NE(it, results().end()) << key;
            EXPECT_EQ(it->second, valueName(rows[a][b])) << key;
        }
}

// Checks probes that do not fit a 5x5 grid: gates with no inputs, gates with three inputs, and
// single bits of vector forms.
void checkCases(const std::vector<std::pair<std::string, char>>& cases)
{
    for (const auto& c : cases) {
        auto it = results().find(c.first);
        ASSERT_NE(it, results().end()) << c.first;
        EXPECT_EQ(it->second, valueName(c.second)) << c.first;
    }
}

}  // namespace

TEST(SsiTruth, AndFamily)
{
    // A ZERO in either position gives 0. UNINITIALIZED then wins over XXX, and XXX over HIZ; only
    // ONE with ONE gives 1.
    const char* andRows[5] = {"00000", "0UUUU", "0UXXX", "0UXZZ", "0UXZ1"};
    // Unlike And, Nand never yields U or Z: every unknown combination without a ZERO collapses to
    // X.
    const char* nandRows[5] = {"11111", "1XXXX", "1XXXX", "1XXXX", "1XXX0"};
    checkTable("And", andRows);
    checkTable("Nand", nandRows);
    // With no inputs And gives 1 and Nand 0. Three inputs ONE,HIZ,ONE give Z, the same as the
    // two-input HIZ,ONE entry.
    checkCases({{"And()", '1'}, {"Nand()", '0'}, {"And(ONE,HIZ,ONE)", 'Z'}});
}

TEST(SsiTruth, OrFamily)
{
    // Mirror of And: ONE dominates in either position, and ZERO with ZERO is the only way to get
    // 0.
    const char* orRows[5] = {"0UXZ1", "UUXZ1", "XXXZ1", "ZZZZ1", "11111"};
    const char* norRows[5] = {"1XXX0", "XXXX0", "XXXX0", "XXXX0", "00000"};
    checkTable("Or", orRows);
    checkTable("Nor", norRows);
    checkCases({{"Or()", '0'}, {"Nor()", '1'}});
}

TEST(SsiTruth, NotAndBuffer)
{
    checkCases({{"Not(ZERO)", '1'},
                {"Not(UNINITIALIZED)", 'X'},
                {"Not(XXX)", 'X'},
                {"Not(HIZ)", 'X'},
                {"Not(ONE)", '0'},
                {"Buf(ZERO)", '0'},
                {"Buf(UNINITIALIZED)", 'U'},
                {"Buf(XXX)", 'X'},
                {"Buf(HIZ)", 'Z'},
                {"Buf(ONE)", '1'}});
}

TEST(SsiTruth, XorFamily)
{
    // A known result needs both operands to be ZERO or ONE; any other value in either position
    // gives X.
    const char* xorRows[5] = {"0XXX1", "XXXXX", "XXXXX", "XXXXX", "1XXX0"};
    const char* xnorRows[5] = {"1XXX0", "XXXXX", "XXXXX", "XXXXX", "0XXX1"};
    checkTable("Xor", xorRows);
    checkTable("Xnor", xnorRows);
    // Three ONEs give 1 and ONE,ZERO,ONE gives 0, so the result follows the parity of the ONE
    // inputs.
    checkCases(
        {{"Xor()", '0'}, {"Xnor()", '1'}, {"Xor(ONE,ONE,ONE)", '1'}, {"Xor(ONE,ZERO,ONE)", '0'}});
}

TEST(SsiTruth, MultiLevelCompare)
{
    // 1 only on the diagonal, where both operands are the same one of the five values, including
    // XXX against XXX; every other pair gives 0.
    const char* rows[5] = {"10000", "01000", "00100", "00010", "00001"};
    checkTable("MultiLevelCompare", rows);
}

// First operand inTrue, second inComplement; complement maps UNINITIALIZED
// and XXX onto each other and keeps HIZ.
TEST(SsiTruth, TrueAndComplementFamily)
{
    // The second operand is complemented before the AND. For example Iand(ONE,ZERO) is 1 and
    // Iand(ONE,ONE) is 0. Iand(ONE,UNINITIALIZED) is X and Iand(ONE,XXX) is U, because the
    // complement swaps those two values.
    const char* iandRows[5] = {"00000", "UUUU0", "XXUX0", "ZXUZ0", "1XUZ0"};
    const char* inandRows[5] = {"11111", "XXXX1", "UUXU1", "ZUXZ1", "0UXZ1"};
    const char* ciorRows[5] = {"1XUZ0", "1XUZU", "1XXZX", "1ZZZZ", "11111"};
    const char* cinorRows[5] = {"0UXZ1", "0UXZX", "0UUZU", "0ZZZZ", "00000"};
    checkTable("Iand", iandRows);
    checkTable("Inand", inandRows);
    checkTable("CiOr", ciorRows);
    checkTable("CiNor", cinorRows);
    checkCases({{"Iand()", '1'}, {"Inand()", '0'}, {"CiOr()", '0'}, {"CiNor()", '1'}});
}

// First operand the control, second the data input.
TEST(SsiTruth, TriStateBuffer)
{
    // Only control ONE with data ZERO or ONE drives the output. Control ONE with unknown data, and
    // any control other than ONE, give Z.
    const char* rows[5] = {"ZZZZZ", "ZZZZZ", "ZZZZZ", "ZZZZZ", "0ZZZ1"};
    checkTable("Tsb", rows);
}

TEST(SsiTruth, VectorForms)
{
    checkCases({{"AndReduce[1]", '1'},
                {"AndReduce[0]", '0'},
                {"OrReduce[1]", '0'},
                {"OrReduce[0]", '1'},
                {"NotVec[2]", '0'},
                {"NotVec[1]", '1'},
                {"NotVec[0]", 'X'},
                {"AndOne[3]", '1'},
                {"AndOne[2]", '0'},
                {"AndOne[1]", 'Z'},
                {"AndOne[0]", 'U'},
                {"OrOne[3]", '1'},
                {"OrOne[2]", '0'},
                {"OrOne[1]", 'Z'},
                {"OrOne[0]", 'U'},
                {"AndNone[1]", '1'},
                {"AndNone[0]", '1'}});
}
