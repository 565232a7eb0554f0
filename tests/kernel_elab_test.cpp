// Elaboration of a netlist built in-process: the frozen arrays, the
// run-time arrays' first values and the activation lists.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Ph1.h"
#include "Ph2.h"
#include "Ph3.h"
#include "RunProgram.h"
#include "RunTime.h"
#include "addStCmp.h"

namespace {

void anEvaluator(int) {}
const int anIcon[] = {0};

struct Built {
    int v;        // wire read by component 0 through pins 0 and 2, and by 1 twice
    int swOut;    // output of the self-activating component 2
    int gateOut;  // output of the plain component 3
    int unread;
    std::string stderrText;
};

// Components: 0 reads (v, x, v) as data; 1 reads v as data and control;
// 2 is self-activating and drives swOut; 3 reads Zero and drives gateOut;
// 4 sits two levels deep and reads swOut and gateOut; 5 is an overloadable
// box at level 3.
const Built& build()
{
    static Built built;
    static bool done = false;
    if (done)
        return built;
    done = true;
    Signal v(1, "v"), x(1, "x"), sw(1, "sw"), g(1, "g"), unread(1, "unread");
    Signal none(0, "UnNamed");
    SecondaryEvaluatePointer noSecondary{nullptr};
    built.v = v.serialNumber[0];
    built.swOut = sw.serialNumber[0];
    built.gateOut = g.serialNumber[0];
    built.unread = unread.serialNumber[0];

    SD top("aa", nullptr);
    addStandardComponent(anEvaluator, anIcon, "c0", top, (v, x, v), none, none);
    addStandardComponent(anEvaluator, anIcon, "c1", top, v, v, none);
    phaseOne->switchList.add(sw.serialNumber[0], static_cast<char>(0xE9));
    const unsigned char bytes[2] = {9, 8};
    addStandardComponent(nullptr, noSecondary, anIcon, nullptr, nullptr, nullptr, 0, 1, "c2", top,
                         none, none, (sw, v), 0, nullptr, 2, bytes, 2, 0, 1);
    phaseOne->switchList.add(g.serialNumber[0], 'q');
    addStandardComponent(anEvaluator, anIcon, "c3", top, Zero, none, g);
    SD inner(SD(top, "bb", nullptr), "cc", nullptr);
    addStandardComponent(anEvaluator, anIcon, "c4", inner, (sw, g), none, none);
    SD deeper(inner, "dd", "lbl");
    addStandardComponent(nullptr, noSecondary, anIcon, nullptr, nullptr, nullptr, 1, 0, "c5",
                         deeper, none, none, none, 0, nullptr, 0, nullptr, 0, 3, 0);

    testing::internal::CaptureStderr();
    phaseTwo = new PhaseTwo;
    phaseTwo->listsToArrays();
    delete phaseOne;
    phaseOne = nullptr;
    phaseThree = new PhaseThree;
    phaseThree->checkConnectivity();
    phaseThree->formActivationLists();
    built.stderrText = testing::internal::GetCapturedStderr();
    return built;
}

std::vector<int> activationList(int w)
{
    return std::vector<int>(phaseThree->activationList[w],
                            phaseThree->activationList[w] + phaseThree->lengthOfActivationList[w]);
}

TEST(KernelElaboration, CountsAndWarnings)
{
    const Built& b = build();
    // v and x are read but driven by nothing except c2, which drives v too.
    const int x = b.v + 1;
    EXPECT_EQ(b.stderrText, "There are 6 components.\n"
                            "There are " +
                                std::to_string(phaseTwo->numberOfSignals) +
                                " signals.\n"
                                "Warning -- signal[" +
                                std::to_string(x) +
                                "] x[0] has no driver, cmp = 0 c0 at aa"
                                " has unconnected DATA input, position = 1\n"
                                "There are 1 inputUnconnectedWarnings\n");
}

// One warning per output pin on a constant wire, ascending by component and
// pin, after the undriven inputs and their total; a module box's output
// drives nothing. The run goes on and the constant changes all the same.
TEST(KernelElaboration, DrivenConstantsAreWarned)
{
    const std::vector<std::string> warnings = {
        "There are 7 components.",
        "There are 8 signals.",
        "Warning -- signal[2] u[0] has no driver, cmp = 1 box at ab has unconnected DATA input,"
        " position = 0",
        "Warning -- signal[2] u[0] has no driver, cmp = 4 And at ae has unconnected DATA input,"
        " position = 0",
        "There are 2 inputUnconnectedWarnings",
        "Warning -- signal[0] Zero[0] is constant, cmp = 0 Or at aa drives it from OUTPUT"
        " position = 0",
        "Warning -- signal[1] One[0] is constant, cmp = 2 s:One at ac drives it from OUTPUT"
        " position = 0",
        "Warning -- signal[1] One[0] is constant, cmp = 3 Tsb at ad drives it from OUTPUT"
        " position = 0",
        "Warning -- signal[4] k[0] is constant, cmp = 5 reg at af drives it from OUTPUT"
        " position = 0",
        "Warning -- signal[5] k[1] is constant, cmp = 5 reg at af drives it from OUTPUT"
        " position = 1",
        "Warning -- signal[6] k[2] is constant, cmp = 5 reg at af drives it from OUTPUT"
        " position = 2",
        "Warning -- signal[7] k[3] is constant, cmp = 5 reg at af drives it from OUTPUT"
        " position = 3",
    };
    RunResult r = runCircuit("kernel_constants", {"-X", "-E"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(splitLines(r.err), warnings);

    // The Or asks ONE of Zero: XXX at 7, ONE at 10.
    std::vector<std::string> run = warnings;
    for (const char* line : {"Time = 0  Probe for zero at ag  Value = ZERO",
                             "Time = 0  Probe for zero at ag  Value = ZERO",
                             "Time = 7  Probe for zero at ag  Value = XXX",
                             "Time = 10  Probe for zero at ag  Value = ONE"})
        run.push_back(line);
    r = runCircuit("kernel_constants", {"-X", "-T", "40"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(splitLines(r.err), run);
}

TEST(KernelElaboration, FrozenArrays)
{
    const Built& b = build();
    const PhaseTwo& p2 = *phaseTwo;
    EXPECT_EQ(p2.numberOfComponents, 6);
    EXPECT_EQ(p2.maxGraphicDisplayLevel, 4);
    EXPECT_EQ(p2.graphicLevel[4], 3);
    EXPECT_STREQ(p2.rcpos[4], "aa.bb.cc");
    EXPECT_STREQ(p2.decal[5], "lbl");
    EXPECT_STREQ(p2.decal[0], "c0");
    EXPECT_EQ(p2.logicEvaluate[0], anEvaluator);
    EXPECT_EQ(p2.iconArrays[3], anIcon);
    EXPECT_EQ(p2.outputOverloadable[5], 1);
    EXPECT_EQ(p2.selfActivating[2], 1);

    EXPECT_EQ(p2.numberOfDataInputs[0], 3);
    EXPECT_EQ(p2.dataInputs[0][0], b.v);
    EXPECT_EQ(p2.numberOfControlInputs[0], 0);
    EXPECT_EQ(p2.controlInputs[0], nullptr);
    EXPECT_EQ(p2.numberOfOutputs[5], 0);
    EXPECT_EQ(p2.outputs[5], nullptr);
    EXPECT_EQ(p2.dataInputs[2], nullptr);
    EXPECT_EQ(p2.integerParameters[2], nullptr);
    EXPECT_EQ(p2.numberOfByteParameters[2], 2);
    EXPECT_EQ(p2.byteParameters[2][1], 8);
    EXPECT_NE(p2.internal32BitVariables[2], nullptr);
    EXPECT_EQ(p2.internal16BitVariables[2], nullptr);
    EXPECT_NE(p2.internal8BitVariables[2], nullptr);
    EXPECT_NE(p2.internal16BitVariables[5], nullptr);
    EXPECT_EQ(p2.state[3], 0);

    ASSERT_EQ(p2.numberOfSwitches, 2);
    EXPECT_EQ(p2.activationsFromWindow[0][0], static_cast<signed char>(0xE9));
    EXPECT_EQ(p2.activationsFromWindow[0][1], 2);
    EXPECT_EQ(p2.activationsFromWindow[0][2], b.swOut);
    EXPECT_EQ(p2.activationsFromWindow[1][0], 'q');
    EXPECT_EQ(p2.activationsFromWindow[1][1], 3);

    EXPECT_STREQ(p2.signalNames[0], "Zero[0]");
    EXPECT_STREQ(p2.signalNames[b.swOut], "sw[0]");
    EXPECT_EQ(p2.constSignals[1], 1);
    EXPECT_EQ(p2.constSignals[b.v], 0);
    EXPECT_EQ(p2.signalInitializations[1], ONE);
    EXPECT_EQ(p2.signalInitializations[b.v], UNINITIALIZED);
}

TEST(KernelElaboration, RunTimeArraysStartAtTheirResetValues)
{
    const Built& b = build();
    const PhaseThree& p3 = *phaseThree;
    EXPECT_EQ(p3.currentSignals[0], ZERO);
    EXPECT_EQ(p3.currentSignals[1], ONE);
    EXPECT_EQ(p3.scheduledSignals[1], ONE);
    EXPECT_EQ(p3.currentSignals[b.v], UNINITIALIZED);
    EXPECT_EQ(p3.scheduledSignals[b.gateOut], UNINITIALIZED);
    EXPECT_EQ(p3.scheduledTimes[b.v], 0u);
    EXPECT_EQ(p3.whenScheduled[b.v], 0u);
    EXPECT_TRUE(p3.componentsActivated.isEmpty());
}

TEST(KernelElaboration, ActivationLists)
{
    const Built& b = build();
    // Read twice by 0 and by 1 (data and control), driven by the
    // self-activating 2: each once, ascending.
    EXPECT_EQ(activationList(b.v), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(activationList(b.swOut), (std::vector<int>{2, 4}));
    // A plain component is not on its own output's list.
    EXPECT_EQ(activationList(b.gateOut), std::vector<int>{4});
    EXPECT_EQ(activationList(0), std::vector<int>{3});
    EXPECT_EQ(phaseThree->lengthOfActivationList[b.unread], 0);
    EXPECT_EQ(phaseThree->activationList[b.unread], nullptr);
    EXPECT_EQ(phaseThree->lengthOfActivationList[1], 0);
}

}
