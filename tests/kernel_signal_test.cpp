// Signal bundles, designations and component registration, looked at in
// the netlist collection while it is being built.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "Ph1.h"
#include "addStCmp.h"
#include "RunProgram.h"

namespace {

// Walks the netlist collection's linked signal list from its start through ptr and returns the
// node with the given serial number, or nullptr when no wire has it; phaseOne must still exist,
// and each call looks at every node up to the match.
const SignalNode* wireNode(int number)
{
    for (const SignalNode* p = phaseOne->signalList.start; p; p = p->ptr)
        if (p->signalSerialNumber == number)
            return p;
    return nullptr;
}

// Copies the bundle's serialNumber array into a vector, entry 0 first; the checks below show entry
// 0 is the bundle's lowest bit, and a zero-length bundle with a null array gives an empty vector.
std::vector<int> wires(const Signal& s)
{
    return std::vector<int>(s.serialNumber, s.serialNumber + s.length);
}

// One case of the bad-input circuit, run headless.
RunResult runBadInput(const std::string& name)
{
    // The circuit reads its case name from the KERNEL_CASE environment entry, and -T 10 gives
    // every case the same stop time.
    return runCircuit("kernel_badinput", {"-X", "-T", "10"}, {"KERNEL_CASE=" + name});
}

// Expected outcome of one bad-input case: name selects the case, status is the exit code and err
// is the whole standard-error text, compared exactly.
struct BadInputCase {
    const char* name;
    int status;
    const char* err;
};

// SCOPED_TRACE labels any failure with the case name; a timed-out run leaves only this helper
// through ASSERT_FALSE, so a loop over cases still goes on to the next one.
void expectBadInput(const BadInputCase& c)
{
    SCOPED_TRACE(c.name);
    RunResult r = runBadInput(c.name);
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
}

// Inclusive run of wire numbers from from to to, stepping down when to is lower: run(5, 3) gives
// {5, 4, 3} and run(4, 4) gives {4}.
std::vector<int> run(int from, int to)
{
    std::vector<int> r;
    for (int w = from; from <= to ? w <= to : w >= to; w += from <= to ? 1 : -1)
        r.push_back(w);
    return r;
}

TEST(KernelSignal, ZeroAndOneAreTheFirstTwoWires)
{
    // These checks read the netlist collection directly, so phaseOne must be in place; Zero and
    // One are its first two nodes, numbered 0 and 1, constant, and named with the bit index.
    ASSERT_NE(phaseOne, nullptr);
    const SignalNode* zero = phaseOne->signalList.start;
    ASSERT_NE(zero, nullptr);
    const SignalNode* one = zero->ptr;
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(zero->signalSerialNumber, 0);
    EXPECT_STREQ(zero->name, "Zero[0]");
    EXPECT_EQ(zero->value, ZERO);
    EXPECT_EQ(zero->constSignal, 1);
    EXPECT_EQ(one->signalSerialNumber, 1);
    EXPECT_STREQ(one->name, "One[0]");
    EXPECT_EQ(one->value, ONE);
    EXPECT_EQ(one->constSignal, 1);
    EXPECT_EQ(wires(Zero), std::vector<int>{0});
    EXPECT_EQ(wires(One), std::vector<int>{1});
    EXPECT_EQ(Zero.constSignal, 1);
}

TEST(KernelSignal, OrdinaryBundleTakesConsecutiveWires)
{
    // The next new wire gets the current count as its serial number, so a 16-bit bundle built now
    // takes first to first + 15.
    const int first = phaseOne->signalList.numberOfSignals;
    const char* name = "PC";
    Signal pc(16, name);
    EXPECT_EQ(pc.length, 16);
    EXPECT_EQ(pc.nameTag, name);  // the caller's text itself
    EXPECT_EQ(pc.constSignal, 0);
    EXPECT_EQ(wires(pc), run(first, first + 15));
    EXPECT_EQ(phaseOne->signalList.numberOfSignals, first + 16);
    for (int i = 0; i < 16; ++i) {
        const SignalNode* node = wireNode(first + i);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->name, "PC[" + std::to_string(i) + "]");
        EXPECT_EQ(node->value, UNINITIALIZED);
        EXPECT_EQ(node->constSignal, 0);
    }

    Signal one(1, "r");
    EXPECT_STREQ(wireNode(one.serialNumber[0])->name, "r[0]");

    // A zero-length bundle adds no wire and has a null array, so the count has risen by 17 in all:
    // 16 for PC and 1 for r.
    Signal empty(0, "e");
    EXPECT_EQ(empty.length, 0);
    EXPECT_EQ(empty.serialNumber, nullptr);
    EXPECT_EQ(phaseOne->signalList.numberOfSignals, first + 17);
}

TEST(KernelSignal, ConstantAndInitialisedBundles)
{
    // Constant from an integer: 5 is binary 101, so bit 0 is ONE, bit 1 ZERO and bit 2 ONE, each
    // wire marked constant, as the expected array lists low bit first.
    Signal k(3, 5u, "k");
    EXPECT_EQ(k.constSignal, 1);
    const SignalValue expected[3] = {ONE, ZERO, ONE};
    for (int i = 0; i < 3; ++i) {
        const SignalNode* node = wireNode(k.serialNumber[i]);
        EXPECT_EQ(node->value, expected[i]);
        EXPECT_EQ(node->constSignal, 1);
    }
    // With a null name the wire is named Annon with no index; it carries the given HIZ and the
    // argument 1 marks it constant, while x below with 0 keeps the usual indexed name.
    Signal h(2, HIZ, 1, nullptr);
    EXPECT_STREQ(wireNode(h.serialNumber[1])->name, "Annon");
    EXPECT_EQ(wireNode(h.serialNumber[1])->value, HIZ);
    EXPECT_EQ(wireNode(h.serialNumber[1])->constSignal, 1);
    Signal x(1, XXX, 0, "x");
    EXPECT_STREQ(wireNode(x.serialNumber[0])->name, "x[0]");
}

TEST(KernelSignal, BitSelection)
{
    Signal s(16, "s");
    // Selecting a bit gives a one-wire bundle whose tag is built as s[3]; selecting bit 0 of that
    // keeps the tag instead of nesting it, and the constant flag carries over, as One[0] shows.
    Signal b3 = s[3];
    EXPECT_EQ(b3.length, 1);
    EXPECT_EQ(wires(b3), std::vector<int>{s.serialNumber[3]});
    EXPECT_STREQ(b3.nameTag, "s[3]");
    Signal again = b3[0];
    EXPECT_STREQ(again.nameTag, "s[3]");
    EXPECT_EQ(One[0].constSignal, 1);
}

TEST(KernelSignal, Ranges)
{
    Signal s(16, "s");
    const int base = s.serialNumber[0];
    // With the high index first the order is kept, so bit 0 of the result is s[8]; with the
    // indices the other way round the wires are reversed and bit 0 of s.sub(8, 15) is s[15]. The
    // tag stays s and the constant flag carries over.
    Signal high = s.sub(15, 8);
    EXPECT_EQ(wires(high), run(base + 8, base + 15));
    EXPECT_STREQ(high.nameTag, "s");
    EXPECT_EQ(wires(s.sub(8, 15)), run(base + 15, base + 8));
    EXPECT_EQ(wires(s.sub(4, 4)), std::vector<int>{base + 4});
    EXPECT_EQ(Zero.sub(0, 0).constSignal, 1);
}

TEST(KernelSignal, BadRangeIsReportedAndGivesAnEmptyBundle)
{
    Signal s(4, "s");
    testing::internal::CaptureStderr();
    // An index past the end, 5 for length 4, or one below zero is printed with the source length
    // and yields an empty bundle with a null array; unlike operator[], the program goes on.
    Signal r = s.sub(5, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Signal member sub(int,int)--bad range: 5,1\nSource length = 4\n");
    EXPECT_EQ(r.length, 0);
    EXPECT_EQ(r.serialNumber, nullptr);
    testing::internal::CaptureStderr();
    s.sub(0, -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Signal member sub(int,int)--bad range: 0,-1\nSource length = 4\n");
}

TEST(KernelSignal, ConcatenationPutsTheRightOperandLow)
{
    Signal a(3, "a"), b(2, "b");
    // In the parenthesised comma the right operand fills the low bits: b's two wires come first,
    // then a's three, and the tag joins both names with a comma.
    Signal ab = (a, b);
    std::vector<int> expected = {b.serialNumber[0], b.serialNumber[1], a.serialNumber[0],
                                 a.serialNumber[1], a.serialNumber[2]};
    EXPECT_EQ(wires(ab), expected);
    EXPECT_STREQ(ab.nameTag, "a,b");
    EXPECT_EQ(ab.constSignal, 0);
    // The result's constant flag follows the left operand only: (One, a) is constant and (a, One)
    // is not.
    EXPECT_EQ((One, a).constSignal, 1);
    EXPECT_EQ((a, One).constSignal, 0);
    Signal c(1, "c");
    // Chained joins keep the same rule, so c, the rightmost, is bit 0 and a's top wire is bit 5 of
    // six.
    EXPECT_EQ(wires((a, b, c))[0], c.serialNumber[0]);
    EXPECT_EQ(wires((a, b, c))[5], a.serialNumber[2]);
}

TEST(KernelSignal, WireRuns)
{
    Signal s(16, "s");
    const int base = s.serialNumber[0];
    // s[3] - s[0] gives the run of wires between the two with the right operand's wire as bit 0,
    // base up to base + 3; swapped operands count down, equal ones give one wire, and the tag is
    // the left operand's.
    EXPECT_EQ(wires(s[3] - s[0]), run(base, base + 3));
    EXPECT_EQ(wires(s[0] - s[3]), run(base + 3, base));
    EXPECT_EQ(wires(s[5] - s[5]), std::vector<int>{base + 5});
    EXPECT_STREQ((s[3] - s[0]).nameTag, "s[3]");
}

TEST(KernelSignal, Replication)
{
    Signal pq(2, "pq");
    const int p = pq.serialNumber[0], q = pq.serialNumber[1];
    // n * bundle repeats the whole bundle n times, each copy above the last, so 3 * pq gives p, q,
    // p, q, p, q; a count of zero or less, or an empty bundle, gives length 0, and the constant
    // flag carries over.
    Signal r = 3 * pq;
    EXPECT_EQ(wires(r), (std::vector<int>{p, q, p, q, p, q}));
    EXPECT_STREQ(r.nameTag, "pq");
    EXPECT_EQ((0 * pq).length, 0);
    EXPECT_EQ((4 * Signal(0, "e")).length, 0);
    EXPECT_EQ((-2 * pq).length, 0);
    EXPECT_EQ((2 * One).constSignal, 1);
}

TEST(KernelSignal, AssignmentOnlyComplains)
{
    Signal a(2, "left"), b(3, "right");
    const std::vector<int> before = wires(a);
    testing::internal::CaptureStderr();
    // Assignment between bundles only prints a message naming both; the wires of a and the length
    // of b stay as they were.
    a = b;
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Assignment from SignalName = right to Signal Name = left not implemented.\n"
              "  Try to use initialization instead -- or talk to the Prof.\n");
    EXPECT_EQ(wires(a), before);
    EXPECT_EQ(b.length, 3);
}

TEST(KernelSignal, DestroyedBundleLeavesItsWires)
{
    // Wires belong to the netlist collection, not to the bundle: after t is destroyed the count
    // keeps its two wires and the node for bit 1 still has its name.
    const int count = phaseOne->signalList.numberOfSignals;
    {
        Signal t(2, "gone");
    }
    EXPECT_EQ(phaseOne->signalList.numberOfSignals, count + 2);
    EXPECT_STREQ(wireNode(count + 1)->name, "gone[1]");
}

TEST(KernelSignal, CopyOwnsItsWiresAndName)
{
    Signal a(2, "a");
    // The copy gets its own serial-number array and its own name text with the same contents.
    Signal c(a);
    EXPECT_EQ(wires(c), wires(a));
    EXPECT_NE(c.serialNumber, a.serialNumber);
    EXPECT_STREQ(c.nameTag, "a");
    EXPECT_NE(c.nameTag, a.nameTag);
}

TEST(KernelSignal, SubscriptOutOfRangeEndsTheProgram)
{
    Signal s(16, "s");
    // operator[] checks both ends: 16 is one past the last bit of 16 and -1 is below the first;
    // either prints the bundle name and index and ends the process with status 1, which
    // EXPECT_EXIT watches in a child process.
    EXPECT_EXIT(s[16], testing::ExitedWithCode(1),
                "^Signal :: operator\\[\\] subscript out of range--\n"
                "  -- Signal = s sub = 16\n$");
    EXPECT_EXIT(s[-1], testing::ExitedWithCode(1), "  -- Signal = s sub = -1\n$");
}

TEST(KernelSignal, RunOfWideOperandsEndsTheProgram)
{
    Signal two(2, "two"), one(1, "one");
    // operator- needs one-wire operands on both sides; a wider operand on either side ends the
    // process with status 1.
    EXPECT_EXIT(two - one, testing::ExitedWithCode(1),
                "^Error--operator - arguments are not length = 1.\n$");
    EXPECT_EXIT(one - two, testing::ExitedWithCode(1), "not length = 1");
}

TEST(KernelSignal, NullNameIsTheEmptyName)
{
    // In nullNameJoined the null-named bundle joined with t gets the tag ",t", as an empty name
    // would, before index 3 is found out of range.
    const BadInputCase cases[] = {
        // Bit i of a bundle named "" is registered as "[i]".
        {"nullName", 0,
         "There are 1 components.\nThere are 4 signals.\n"
         "Warning -- signal[2] [0] has no driver, cmp = 0 use at aa has unconnected DATA input,"
         " position = 0\n"
         "Warning -- signal[3] [1] has no driver, cmp = 0 use at aa has unconnected DATA input,"
         " position = 1\n"
         "There are 2 inputUnconnectedWarnings\n"},
        {"nullNameJoined", 1,
         "Signal :: operator[] subscript out of range--\n  -- Signal = ,t sub = 3\n"},
    };
    for (const BadInputCase& c : cases)
        expectBadInput(c);
}

TEST(KernelSignal, LengthBeyondAnIntEndsTheProgram)
{
    // Each case asks for a length above INT_MAX, 2147483647, and the message prints the full
    // requested length; the unnamed constructor prints an empty name, the initialised form prints
    // Annon, and each run ends with status 1.
    const BadInputCase cases[] = {
        {"wide", 1,
         "Signal :: constructor length out of range--\n"
         "  -- Signal = w length = 2147483648\n"},
        {"wideUnnamed", 1,
         "Signal :: constructor length out of range--\n"
         "  -- Signal =  length = 2147483648\n"},
        {"wideConstant", 1,
         "Signal :: constructor length out of range--\n"
         "  -- Signal = k length = 4294967295\n"},
        {"wideInitialised", 1,
         "Signal :: constructor length out of range--\n"
         "  -- Signal = Annon length = 2147483648\n"},
        // 70000 * 70000 = 4900000000 bits.
        {"wideReplication", 1,
         "Signal :: operator* length out of range--\n"
         "  -- Signal = One length = 4900000000\n"},
        {"wideJoin", 1,
         "Signal :: operator, length out of range--\n"
         "  -- Signal = big,One length = 2147483648\n"},
        {"wideRun", 1,
         "Signal :: operator- length out of range--\n"
         "  -- Signal = a length = 2147483648\n"},
    };
    for (const BadInputCase& c : cases)
        expectBadInput(c);
}

// Bundles of a circuit's file scope are built before main, after Zero and
// One and before the bundles of simnet; their messages are written before
// main too, so nothing reaches standard output.
TEST(KernelSignal, FileScopeBundles)
{
    // Same layout as BadInputCase, but selected through STATIC_CASE; the empty name runs the
    // circuit's ordinary case, which ends with status 0.
    const struct {
        const char* name;
        int status;
        const char* err;
    } cases[] = {
        {"", 0,
         "There are 1 components.\nThere are 5 signals.\n"
         "Warning -- signal[4] later[0] has no driver, cmp = 0 use at aa has unconnected DATA"
         " input, position = 0\n"
         "Warning -- signal[3] early[1] has no driver, cmp = 0 use at aa has unconnected DATA"
         " input, position = 1\n"
         "There are 2 inputUnconnectedWarnings\n"},
        {"subscript", 1,
         "Signal :: operator[] subscript out of range--\n  -- Signal = early sub = 9\n"},
        {"gate", 1, "ERROR -- Not (vector) at ab length error:  in.length = 2 out.length = 1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunResult r =
            runCircuit("kernel_static", {"-X", "-T", "10"}, {std::string("STATIC_CASE=") + c.name});
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
        // Standard output is checked only for runs that end with a nonzero status.
        if (c.status != 0) {
            EXPECT_EQ(r.out, "");
        }
    }
}

TEST(KernelSignal, PrintAndValueNames)
{
    Signal a(3, "dump");
    // w is bit 0's serial number; print lists the wires from the highest bit down, w + 2 first.
    const int w = a.serialNumber[0];
    testing::internal::CaptureStderr();
    a.print();
    std::string text = testing::internal::GetCapturedStderr();
    std::string tail = " nameTag=dump constSignal=0 length=3, numbered:\n     " +
                       std::to_string(w + 2) + " " + std::to_string(w + 1) + " " +
                       std::to_string(w) + " \n";
    // The header holds the object's address, which differs between runs, so only its start and the
    // fixed tail are compared.
    EXPECT_EQ(text.rfind("Signal.print() this=", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);

    testing::internal::CaptureStderr();
    // Each value is printed and followed by a bar through the comma operator; 0 to 4 print the
    // five level names in enumeration order and 5, outside them, prints NOT A SIGNAL.
    for (int v = 0; v <= 5; ++v)
        saySignalValue(static_cast<SignalValue>(v)), std::cerr << "|";
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ZERO|UNINITIALIZED|XXX|HIZ|ONE|NOT A SIGNAL|");
}

TEST(KernelDesignation, TopLevelAndNested)
{
    // A top-level designation has level 1, keeps the position text and keeps a null label null;
    // each nesting below adds one level and appends a dot and its own position.
    SD top("la-sj", nullptr);
    EXPECT_EQ(top.graphicLevel, 1);
    EXPECT_STREQ(top.graphicPosition, "la-sj");
    EXPECT_EQ(top.decal, nullptr);
    SD a(top, "ab", nullptr);
    SD b(a, "cd", nullptr);
    SD c(b, "ef", nullptr);
    EXPECT_EQ(c.graphicLevel, 4);
    EXPECT_STREQ(c.graphicPosition, "la-sj.ab.cd.ef");

    // The label is copied: changing the caller's array afterwards leaves decal at G1.
    char label[] = "G1";
    SD labelled("ic", label);
    label[0] = 'X';
    EXPECT_STREQ(labelled.decal, "G1");
    EXPECT_NE(labelled.graphicPosition, nullptr);
}

TEST(KernelDesignation, NullPositionIsTheEmptyDesignation)
{
    const BadInputCase cases[] = {
        // At the top level the position is empty; nested, it ends in an
        // empty field. The layout reports both and the run goes on.
        {"nullPositions", 0,
         "There are 2 components.\nThere are 2 signals.\n"
         "Screen_cell string has zero length.\n"
         "Length zero field in schematic cell designation: aa.\n"},
        {"nullPositionError", 1,
         "ERROR -- Not (vector) at  length error:  in.length = 2 out.length = 1\n"},
        // A designation made with SD() has no position and no label: every
        // message goes on past them to its end, and the count follows.
        {"defaultDesignationError", 1,
         "ERROR -- Not (vector) at  length error:  in.length = 2 out.length = 1\n"},
        {"defaultDesignationCounted", 1,
         "I/O length error--Counter() at  in.length = 1 should be at least 2.\n"
         "Error--Ram  at : I/O length error\n"
         " dataIn.length = 0 should match: 8\n"
         " controlIn.length = 0 should match: 6\n"
         " out.length = 0 should match: 8\n"
         "2 Fatal Diagnostic(s)--Can't Continue.\n"},
        {"defaultDesignationWarning", 0,
         "There are 1 components.\nThere are 3 signals.\n"
         "Warning -- signal[2] a[0] has no driver, cmp = 0 use at  has unconnected DATA input,"
         " position = 0\n"
         "There are 1 inputUnconnectedWarnings\n"
         "Screen_cell string has zero length.\n"},
    };
    for (const BadInputCase& c : cases)
        expectBadInput(c);
}

TEST(KernelDesignation, DecalRule)
{
    // A child's decal is the parent's followed by its own; when one is null the other is used
    // alone, and when both are null it stays null.
    struct Case {
        const char* parent;
        const char* own;
        const char* expected;
    } cases[] = {
        {nullptr, nullptr, nullptr},
        {nullptr, "x", "x"},
        {"p", nullptr, "p"},
        {"p", "x", "px"},
    };
    for (const Case& c : cases) {
        SD parent("aa", c.parent);
        SD child(parent, "bb", c.own);
        if (c.expected)
            EXPECT_STREQ(child.decal, c.expected);
        else
            EXPECT_EQ(child.decal, nullptr);
    }
}

TEST(KernelDesignation, CopiesAndRelabelling)
{
    SD a("ab", "lab");
    SD copy(a);
    EXPECT_EQ(copy.graphicLevel, 1);
    EXPECT_STREQ(copy.graphicPosition, "ab");
    EXPECT_STREQ(copy.decal, "lab");
    EXPECT_NE(copy.graphicPosition, a.graphicPosition);
    // A designation followed by a comma and a string takes that string as its label in place of
    // the old one, keeping level and position; a null string leaves no label.
    SD relabelled = (SD(a, "cd", nullptr), "new");
    EXPECT_EQ(relabelled.graphicLevel, 2);
    EXPECT_STREQ(relabelled.graphicPosition, "ab.cd");
    EXPECT_STREQ(relabelled.decal, "new");
    SD unlabelled = (a, static_cast<const char*>(nullptr));
    EXPECT_EQ(unlabelled.decal, nullptr);
}

// Do-nothing callbacks and icon whose addresses are only compared with what registration stored.
void someEvaluator(int) {}
void somePainter(int) {}
void someKey(int) {}
const int someIcon[] = {0};

TEST(KernelRegistration, FullFormCopiesEverything)
{
    // The new component's index is the count before registration.
    const int number = phaseOne->componentList.numberOfComponents;
    Signal in(3, "in"), ctl(1, "ctl"), out(2, "out");
    // The node is read only after these arrays and the designation are gone, so the checks expect
    // its values not to depend on them; the flags 1, 1, the counts 2 and 3 and the sizes 4, 5, 6
    // reappear in the matching fields.
    int* params = new int[2]{7, -3};
    unsigned char* bytes = new unsigned char[3]{1, 2, 250};
    {
        SD sd(SD("ab", nullptr), "cd", nullptr);
        addStandardComponent(someEvaluator, SecondaryEvaluatePointer{nullptr}, someIcon,
                             somePainter, someKey, nullptr, 1, 1, "Default", sd, in, ctl, out, 2,
                             params, 3, bytes, 4, 5, 6);
    }
    delete[] params;
    delete[] bytes;
    const ComponentNode* node = phaseOne->componentList.end;
    ASSERT_EQ(phaseOne->componentList.numberOfComponents, number + 1);
    EXPECT_EQ(node->componentIndex, number);
    EXPECT_EQ(node->ptr, nullptr);
    EXPECT_EQ(node->logicEvaluate, someEvaluator);
    EXPECT_EQ(node->drawDynamic, somePainter);
    EXPECT_EQ(node->xEventTriggered, someKey);
    EXPECT_EQ(node->heapQueueEventTriggered, nullptr);
    EXPECT_EQ(node->secondaryEvaluate.s, nullptr);
    EXPECT_EQ(node->iconArray, someIcon);
    EXPECT_EQ(node->outputOverloadable, 1);
    EXPECT_EQ(node->selfActivating, 1);
    EXPECT_EQ(node->graphicLevel, 2);
    EXPECT_STREQ(node->graphicPosition, "ab.cd");
    EXPECT_STREQ(node->decal, "Default");
    EXPECT_EQ(std::vector<int>(node->dataInputs, node->dataInputs + 3), wires(in));
    EXPECT_EQ(node->numberOfControlInputs, 1);
    EXPECT_EQ(node->controlInputs[0], ctl.serialNumber[0]);
    EXPECT_EQ(std::vector<int>(node->outputs, node->outputs + 2), wires(out));
    EXPECT_EQ(node->numberOfIntegerParameters, 2);
    EXPECT_EQ(node->integerParameters[1], -3);
    EXPECT_EQ(node->numberOfByteParameters, 3);
    EXPECT_EQ(node->byteParameters[2], 250);
    EXPECT_EQ(node->numberOfInternal32BitVariables, 4);
    EXPECT_EQ(node->numberOfInternal16BitVariables, 5);
    EXPECT_EQ(node->numberOfInternal8BitVariables, 6);
}

TEST(KernelRegistration, ShortFormAndDefaults)
{
    Signal in(1, "in"), none(0, "UnNamed");
    // The short form leaves painter, key handler and flags unset; empty bundles give zero counts
    // and null arrays.
    addStandardComponent(someEvaluator, someIcon, "And", SD("ab", "G1"), in, none, none);
    const ComponentNode* node = phaseOne->componentList.end;
    EXPECT_STREQ(node->decal, "G1");
    EXPECT_EQ(node->drawDynamic, nullptr);
    EXPECT_EQ(node->xEventTriggered, nullptr);
    EXPECT_EQ(node->outputOverloadable, 0);
    EXPECT_EQ(node->selfActivating, 0);
    EXPECT_EQ(node->numberOfControlInputs, 0);
    EXPECT_EQ(node->controlInputs, nullptr);
    EXPECT_EQ(node->numberOfOutputs, 0);
    EXPECT_EQ(node->outputs, nullptr);
    EXPECT_EQ(node->numberOfIntegerParameters, 0);
    EXPECT_EQ(node->integerParameters, nullptr);
    EXPECT_EQ(node->byteParameters, nullptr);
    EXPECT_EQ(node->numberOfInternal32BitVariables, 0);

    // A null label is stored as an empty string.
    addStandardComponent(someEvaluator, someIcon, nullptr, SD("ab", nullptr), in, none, none);
    EXPECT_STREQ(phaseOne->componentList.end->decal, "");
}

TEST(KernelRegistration, InvisibleComponentsHaveNoIcon)
{
    Signal none(0, "UnNamed");
    // With visibleFlag at 0 registration stores no icon; setting it back to 1 leaves later
    // registrations unaffected.
    visibleFlag = 0;
    addStandardComponent(nullptr, someIcon, "x", SD("ab", nullptr), none, none, none);
    visibleFlag = 1;
    EXPECT_EQ(phaseOne->componentList.end->iconArray, nullptr);
}

TEST(KernelRegistration, SwitchEntryNamesTheNextComponent)
{
    Signal out(1, "s"), none(0, "UnNamed");
    const int next = phaseOne->componentList.numberOfComponents;
    const int entries = phaseOne->switchList.numberOfSwitches;
    // A switch entry added before a registration takes the number of the component registered
    // next, while its signal and key stay as given.
    phaseOne->switchList.add(out.serialNumber[0], 'k');
    addStandardComponent(nullptr, someIcon, "sw", SD("ab", nullptr), none, none, out);
    const SwitchNode* entry = phaseOne->switchList.end;
    EXPECT_EQ(phaseOne->switchList.numberOfSwitches, entries + 1);
    EXPECT_EQ(entry->componentNumber, next);
    EXPECT_EQ(entry->signalSerialNumber, out.serialNumber[0]);
    EXPECT_EQ(entry->keyChar, 'k');
    EXPECT_EQ(phaseOne->componentList.end->componentIndex, next);
}

}
