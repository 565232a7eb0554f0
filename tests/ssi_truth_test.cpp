// Five-valued truth tables of every gate kind: the value each gate's probe
// shows once its constant inputs have been evaluated.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "ProbeLines.h"
#include "RunProgram.h"

namespace {

const char* const valueName[5] = {"ZERO", "UNINITIALIZED", "XXX", "HIZ", "ONE"};

std::string nameOf(char c)
{
    switch (c) {
    case 'Z': return "ZERO";
    case 'U': return "UNINITIALIZED";
    case 'X': return "XXX";
    case 'H': return "HIZ";
    default: return "ONE";
    }
}

const std::map<std::string, std::string>& results()
{
    static std::map<std::string, std::string> values;
    static bool ran = false;
    if (!ran) {
        ran = true;
        RunResult r = runCircuit("ssi_truth", {"-X", "-T", "1000"});
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, 0) << r.err;
        values = lastValues(r.err);
    }
    return values;
}

// rows[a][b]: the gate's value with first operand a and second operand b,
// both in the order ZERO, UNINITIALIZED, XXX, HIZ, ONE.
void checkTable(const char* gate, const char* const rows[5])
{
    for (int a = 0; a < 5; a++)
        for (int b = 0; b < 5; b++) {
            std::string key = std::string(gate) + "(" + valueName[a] + "," + valueName[b] + ")";
            auto it = results().find(key);
            ASSERT_NE(it, results().end()) << key;
            EXPECT_EQ(it->second, nameOf(rows[a][b])) << key;
        }
}

void checkCases(const std::vector<std::pair<std::string, char>>& cases)
{
    for (const auto& c : cases) {
        auto it = results().find(c.first);
        ASSERT_NE(it, results().end()) << c.first;
        EXPECT_EQ(it->second, nameOf(c.second)) << c.first;
    }
}

}  // namespace

TEST(SsiTruth, AndFamily)
{
    const char* andRows[5] = {"ZZZZZ", "ZUUUU", "ZUXXX", "ZUXHH", "ZUXHO"};
    const char* nandRows[5] = {"OOOOO", "OXXXX", "OXXXX", "OXXXX", "OXXXZ"};
    checkTable("And", andRows);
    checkTable("Nand", nandRows);
    checkCases({{"And()", 'O'}, {"Nand()", 'Z'}, {"And(ONE,HIZ,ONE)", 'H'}});
}

TEST(SsiTruth, OrFamily)
{
    const char* orRows[5] = {"ZUXHO", "UUXHO", "XXXHO", "HHHHO", "OOOOO"};
    const char* norRows[5] = {"OXXXZ", "XXXXZ", "XXXXZ", "XXXXZ", "ZZZZZ"};
    checkTable("Or", orRows);
    checkTable("Nor", norRows);
    checkCases({{"Or()", 'Z'}, {"Nor()", 'O'}});
}

TEST(SsiTruth, NotAndBuffer)
{
    checkCases({{"Not(ZERO)", 'O'},
                {"Not(UNINITIALIZED)", 'X'},
                {"Not(XXX)", 'X'},
                {"Not(HIZ)", 'X'},
                {"Not(ONE)", 'Z'},
                {"Buf(ZERO)", 'Z'},
                {"Buf(UNINITIALIZED)", 'U'},
                {"Buf(XXX)", 'X'},
                {"Buf(HIZ)", 'H'},
                {"Buf(ONE)", 'O'}});
}

TEST(SsiTruth, XorFamily)
{
    const char* xorRows[5] = {"ZXXXO", "XXXXX", "XXXXX", "XXXXX", "OXXXZ"};
    const char* xnorRows[5] = {"OXXXZ", "XXXXX", "XXXXX", "XXXXX", "ZXXXO"};
    checkTable("Xor", xorRows);
    checkTable("Xnor", xnorRows);
    checkCases(
        {{"Xor()", 'Z'}, {"Xnor()", 'O'}, {"Xor(ONE,ONE,ONE)", 'O'}, {"Xor(ONE,ZERO,ONE)", 'Z'}});
}

TEST(SsiTruth, MultiLevelCompare)
{
    const char* rows[5] = {"OZZZZ", "ZOZZZ", "ZZOZZ", "ZZZOZ", "ZZZZO"};
    checkTable("MultiLevelCompare", rows);
}

// First operand inTrue, second inComplement; complement maps UNINITIALIZED
// and XXX onto each other and keeps HIZ.
TEST(SsiTruth, TrueAndComplementFamily)
{
    const char* iandRows[5] = {"ZZZZZ", "UUUUZ", "XXUXZ", "HXUHZ", "OXUHZ"};
    const char* inandRows[5] = {"OOOOO", "XXXXO", "UUXUO", "HUXHO", "ZUXHO"};
    const char* ciorRows[5] = {"OXUHZ", "OXUHU", "OXXHX", "OHHHH", "OOOOO"};
    const char* cinorRows[5] = {"ZUXHO", "ZUXHX", "ZUUHU", "ZHHHH", "ZZZZZ"};
    checkTable("Iand", iandRows);
    checkTable("Inand", inandRows);
    checkTable("CiOr", ciorRows);
    checkTable("CiNor", cinorRows);
    checkCases({{"Iand()", 'O'}, {"Inand()", 'Z'}, {"CiOr()", 'Z'}, {"CiNor()", 'O'}});
}

// First operand the control, second the data input.
TEST(SsiTruth, TriStateBuffer)
{
    const char* rows[5] = {"HHHHH", "HHHHH", "HHHHH", "HHHHH", "ZHHHO"};
    checkTable("Tsb", rows);
}

TEST(SsiTruth, VectorForms)
{
    checkCases({{"AndReduce[1]", 'O'},
                {"AndReduce[0]", 'Z'},
                {"OrReduce[1]", 'Z'},
                {"OrReduce[0]", 'O'},
                {"NotVec[2]", 'Z'},
                {"NotVec[1]", 'O'},
                {"NotVec[0]", 'X'},
                {"AndOne[3]", 'O'},
                {"AndOne[2]", 'Z'},
                {"AndOne[1]", 'H'},
                {"AndOne[0]", 'U'},
                {"OrOne[3]", 'O'},
                {"OrOne[2]", 'Z'},
                {"OrOne[1]", 'H'},
                {"OrOne[0]", 'U'},
                {"AndNone[1]", 'O'},
                {"AndNone[0]", 'O'}});
}
