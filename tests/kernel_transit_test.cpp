// Transition scheduling, event ordering, tri-state ownership, the value
// helpers and the run-time reset, on a small netlist elaborated in-process.
#include <gtest/gtest.h>
#include <climits>
#include <string>
#include <tuple>
#include <vector>
#include "Ph1.h"
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "RTSigSup.h"
#include "addStCmp.h"

namespace {

// Components 0..5 at the cells c0..c5; wires of the bundle w from 2 up, and
// a constant bundle k.
const int numberOfWires = 24;
int wire(int i);

// Builds one netlist per process, guarded by built: 24 wires w, a constant two-bit k and six
// components, then turns the lists into arrays, forms the activation lists and creates phaseFour.
// phaseOne is freed only after listsToArrays and is nullptr afterwards, so nothing later may use
// it; the steps' messages are captured and dropped.
void elaborate()
{
    static bool built = false;
    if (built)
        return;
    built = true;
    Signal w(numberOfWires, "w");
    // 2u is binary 10, so k's bit 0 is ZERO and bit 1 is ONE, as the reset checks further down
    // expect.
    Signal k(2, 2u, "k");
    Signal none(0, "UnNamed");
    const char* cells[6] = {"c0", "c1", "c2", "c3", "c4", "c5"};
    // Each component c has data inputs (k, w[c]), so w[c] is its pin 0 and k's bits are pins 1 and
    // 2, plus three 32-bit internal variables.
    for (int c = 0; c < 6; ++c)
        addStandardComponent(nullptr, SecondaryEvaluatePointer{nullptr}, nullptr, nullptr, nullptr,
                             nullptr, 0, 0, "t", SD(cells[c], nullptr), (k, w[c]), none, none, 0,
                             nullptr, 0, nullptr, 3, 0, 0);
    testing::internal::CaptureStderr();
    phaseTwo = new PhaseTwo;
    phaseTwo->listsToArrays();
    delete phaseOne;
    phaseOne = nullptr;
    phaseThree = new PhaseThree;
    phaseThree->formActivationLists();
    phaseFour = new PhaseFour;
    testing::internal::GetCapturedStderr();
}

// w is built first, so its wires follow Zero and One at 0 and 1: w[i] is wire 2 + i, and wire(4)
// is 6, the sigNr in the time-warp message.
int wire(int i) { return 2 + i; }

class KernelTransit : public testing::Test {
protected:
    void SetUp() override
    {
        // The netlist is built once, but runInitialize runs before every case so each starts at
        // time 0 with an empty heap and reset wire values.
        elaborate();
        phaseFour->runInitialize();
    }

    // The wire's scheduling state as if a change had been queued earlier.
    static void lastScheduled(int w, SignalValue v, uint64_t at, uint64_t queuedAt)
    {
        phaseThree->scheduledSignals[w] = v;
        phaseThree->scheduledTimes[w] = at;
        phaseThree->whenScheduled[w] = queuedAt;
    }

    using Queued = std::tuple<uint64_t, int, SignalValue>;

    // Pops the heap's minimum until empty, so events come out in time order and the next check
    // starts from an empty heap.
    static std::vector<Queued> drain()
    {
        std::vector<Queued> events;
        SkewHeap& q = phaseFour->skewHeap;
        while (!q.isEmpty()) {
            Event e = q.min();
            events.emplace_back(e.time, e.signalSerialNumber, e.sigValue);
            q.removeMin();
        }
        return events;
    }
};

TEST_F(KernelTransit, TransitionTable)
{
    const SignalValue Z = ZERO, U = UNINITIALIZED, X = XXX, H = HIZ, O = ONE;
    // At now 100 with delays 7 and 10: q = 107, l = 110.
    struct Case {
        SignalValue last, requested;
        std::vector<std::pair<uint64_t, SignalValue>> queued;
    } cases[] = {
        {Z, Z, {}},
        {Z, U, {{110, H}}},
        {Z, X, {{107, X}}},
        {Z, H, {{110, H}}},
        {Z, O, {{107, X}, {110, O}}},
        {U, Z, {{107, X}, {110, Z}}},
        {U, U, {}},
        {U, X, {{107, X}}},
        {U, H, {{110, H}}},
        {U, O, {{107, X}, {110, O}}},
        {X, Z, {{110, Z}}},
        {X, U, {{110, H}}},
        {X, X, {}},
        {X, H, {{110, H}}},
        {X, O, {{110, O}}},
        {H, Z, {{107, X}, {110, Z}}},
        {H, U, {{107, X}}},
        {H, X, {{107, X}}},
        {H, H, {}},
        {H, O, {{107, X}, {110, O}}},
        {O, Z, {{107, X}, {110, Z}}},
        {O, U, {{110, U}}},
        {O, X, {{110, X}}},
        {O, H, {{110, H}}},
        {O, O, {}},
    };
    const int w = wire(0);
    // Each case resets and puts the last change at 50, queued at 40, both before now, so only the
    // value pair decides: ZERO to ONE queues XXX at 107 then ONE at 110, while XXX to ONE queues
    // only ONE at 110.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "last " << c.last << " requested " << c.requested);
        phaseFour->runInitialize();
        phaseFour->time = 100;
        lastScheduled(w, c.last, 50, 40);
        phaseFour->signalTransition(w, c.requested, 7, 10);
        std::vector<Queued> expected;
        for (const auto& e : c.queued)
            expected.emplace_back(e.first, w, e.second);
        EXPECT_EQ(drain(), expected);
        // After queuing, the scheduling state follows the last event queued and records now, 100,
        // as its queue time; when nothing is queued, the time 50 stays.
        if (!c.queued.empty()) {
            EXPECT_EQ(phaseThree->scheduledSignals[w], c.queued.back().second);
            EXPECT_EQ(phaseThree->scheduledTimes[w], c.queued.back().first);
            EXPECT_EQ(phaseThree->whenScheduled[w], 100u);
        } else {
            EXPECT_EQ(phaseThree->scheduledTimes[w], 50u);
        }
    }
}

TEST_F(KernelTransit, ValuesOutsideTheFiveQueueNothing)
{
    const int w = wire(1);
    // Neither a requested 7 nor a last scheduled 9 is one of the five levels, and in both cases
    // nothing is queued.
    phaseFour->signalTransition(w, static_cast<SignalValue>(7), 7, 10);
    lastScheduled(w, static_cast<SignalValue>(9), 0, 0);
    phaseFour->signalTransition(w, ONE, 7, 10);
    EXPECT_TRUE(drain().empty());
}

TEST_F(KernelTransit, RequestIsComparedWithTheLastScheduledValue)
{
    const int w = wire(2);
    // currentSignals holds ZERO but the last scheduled value is ONE, and asking for ONE queues
    // nothing, so the request is judged against the scheduled value.
    phaseThree->currentSignals[w] = ZERO;
    lastScheduled(w, ONE, 10, 0);
    phaseFour->signalTransition(w, ONE, 7, 10);
    EXPECT_TRUE(drain().empty());
}

TEST_F(KernelTransit, EarlyChangeMovesSilentlyAfterTheLastOne)
{
    const int w = wire(3);
    // At 100 with delays 7 and 10, ZERO to ONE queues XXX at 107 and ONE at 110. At 101 the quick
    // time 108 falls before that ONE, so XXX comes at 111, and ZERO's lazy time is 111 too.
    // Nothing is printed, while the next case, whose last change was queued at the current time,
    // prints a report.
    phaseFour->time = 100;
    lastScheduled(w, ZERO, 90, 80);
    phaseFour->signalTransition(w, ONE, 7, 10);
    EXPECT_EQ(phaseThree->scheduledSignals[w], ONE);
    EXPECT_EQ(phaseThree->scheduledTimes[w], 110u);
    EXPECT_EQ(phaseThree->whenScheduled[w], 100u);

    phaseFour->time = 101;
    testing::internal::CaptureStderr();
    phaseFour->signalTransition(w, ZERO, 7, 10);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The two events at 111 leave in the order of the heap's merge rule.
    std::vector<Queued> expected = {{107, w, XXX}, {110, w, ONE}, {111, w, ZERO}, {111, w, XXX}};
    EXPECT_EQ(drain(), expected);
}

TEST_F(KernelTransit, TimeWarpReport)
{
    const int w = wire(4);
    // The last change, ONE at 110, was queued at 100, the current time; the request's times 102
    // and 105 both fall before it, so they come out at 111 and 112, and the report goes to
    // standard error.
    phaseFour->time = 100;
    lastScheduled(w, ONE, 110, 100);
    testing::internal::CaptureStderr();
    phaseFour->signalTransition(w, ZERO, 2, 5);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "TIME WARP  sigNr = 6 sigName = w[4]\n"
              " already sked to become XXX at time = 111, which was queued at time = 100\n"
              "  Now scheduling to become ZERO at time = 105.  Now Queueing-time = 100\n");
    std::vector<Queued> expected = {{111, w, XXX}, {112, w, ZERO}};
    EXPECT_EQ(drain(), expected);
}

TEST_F(KernelTransit, TimeWarpIsReportedOnlyForZeroOneAndHiz)
{
    // Only HIZ of these three gets the report; each still queues one event, moved from the lazy
    // time 12 to 51, one after the last change at 50.
    const SignalValue requested[] = {UNINITIALIZED, XXX, HIZ};
    const bool reported[] = {false, false, true};
    for (int i = 0; i < 3; ++i) {
        const int w = wire(5 + i);
        phaseFour->time = 10;
        lastScheduled(w, ONE, 50, 10);
        testing::internal::CaptureStderr();
        // From ONE every one of these queues a single event at the lazy delay.
        phaseFour->signalTransition(w, requested[i], 1, 2);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.rfind("TIME WARP", 0) == 0, reported[i]) << err;
        std::vector<Queued> expected = {{51, w, requested[i]}};
        EXPECT_EQ(drain(), expected);
    }
}

TEST_F(KernelTransit, AlternativeDelaysAddFourAndNine)
{
    const int w = wire(8);
    phaseFour->time = 20;
    // The alternative form adds 4 and 9 to its delay argument: at 20 with 0, XXX at 24 and ONE at
    // 29; with INT_MAX the times are reckoned in 64 bits.
    phaseFour->altSignalTransition(w, ONE, 0);
    std::vector<Queued> expected = {{24, w, XXX}, {29, w, ONE}};
    EXPECT_EQ(drain(), expected);

    // The added constants must not overflow an int delay.
    phaseFour->altSignalTransition(w, ZERO, INT_MAX);
    const uint64_t base = 20 + static_cast<uint64_t>(INT_MAX);
    expected = {{base + 4, w, XXX}, {base + 9, w, ZERO}};
    EXPECT_EQ(drain(), expected);
}

TEST_F(KernelTransit, TriStateOwnership)
{
    const int bus = wire(9);
    // The bus starts at HIZ, so the first driver, 3, claims it; other drivers asking for ZERO or
    // ONE are reported on standard output with their cell and dropped, and their HIZ or XXX
    // requests are dropped without a word.
    lastScheduled(bus, HIZ, 0, 0);
    testing::internal::CaptureStdout();
    phaseFour->tsbSignalTransition(3, bus, ZERO, 7, 10);  // 3 claims the bus
    phaseFour->tsbSignalTransition(5, bus, ONE, 7, 10);   // reported, dropped
    phaseFour->tsbSignalTransition(5, bus, HIZ, 7, 10);   // dropped silently
    phaseFour->tsbSignalTransition(5, bus, XXX, 7, 10);   // dropped silently
    phaseFour->tsbSignalTransition(5, bus, ZERO, 7, 10);  // reported, dropped
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Another Tsb at c5 is trying to drive it to ONE, this is not allowed\n"
              "Another Tsb at c5 is trying to drive it to ZERO, this is not allowed\n");
    std::vector<Queued> expected = {{7, bus, XXX}, {10, bus, ZERO}};
    EXPECT_EQ(drain(), expected);

    // At 50 the owner's HIZ queues only the lazy event at 60; once the bus is scheduled HIZ, 5
    // asking for HIZ claims it, and at 100 its ONE goes through as XXX at 107 and ONE at 110 while
    // 3 is now the one refused.
    phaseFour->time = 50;
    phaseFour->tsbSignalTransition(3, bus, HIZ, 7, 10);  // the owner lets go
    EXPECT_EQ(phaseThree->scheduledSignals[bus], HIZ);
    phaseFour->tsbSignalTransition(5, bus, HIZ, 7, 10);  // asking for HIZ claims it too
    phaseFour->time = 100;
    testing::internal::CaptureStdout();
    phaseFour->tsbSignalTransition(5, bus, ONE, 7, 10);
    phaseFour->tsbSignalTransition(3, bus, ZERO, 7, 10);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Another Tsb at c3 is trying to drive it to ZERO, this is not allowed\n");
    expected = {{60, bus, HIZ}, {107, bus, XXX}, {110, bus, ONE}};
    EXPECT_EQ(drain(), expected);
}

TEST_F(KernelTransit, UnclaimedBusBelongsToComponentZero)
{
    const int bus = wire(10);
    // With no claim yet the owner is component 0, so 0 may drive the bus from ZERO and 1 is
    // refused.
    lastScheduled(bus, ZERO, 0, 0);
    testing::internal::CaptureStdout();
    phaseFour->tsbSignalTransition(0, bus, ONE, 7, 10);
    phaseFour->tsbSignalTransition(1, bus, ZERO, 7, 10);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Another Tsb at c1 is trying to drive it to ZERO, this is not allowed\n");
    EXPECT_EQ(phaseThree->scheduledSignals[bus], ONE);
}

TEST_F(KernelTransit, UnknownBusPassesWithoutClaiming)
{
    const int bus = wire(11);
    // From XXX, 4's ZERO is scheduled but no claim is made.
    lastScheduled(bus, XXX, 0, 0);
    phaseFour->tsbSignalTransition(4, bus, ZERO, 7, 10);
    EXPECT_EQ(phaseThree->scheduledSignals[bus], ZERO);
    // 4 did not become the owner: component 0 still is.
    testing::internal::CaptureStdout();
    phaseFour->tsbSignalTransition(4, bus, ONE, 7, 10);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Another Tsb at c4 is trying to drive it to ONE, this is not allowed\n");
}

TEST_F(KernelTransit, OwnershipSurvivesTheReset)
{
    const int bus = wire(12);
    // runInitialize does not clear the owner: 2 claims the bus, and after the reset 2 still drives
    // it while 0 is refused.
    lastScheduled(bus, HIZ, 0, 0);
    phaseFour->tsbSignalTransition(2, bus, ONE, 7, 10);
    phaseFour->runInitialize();
    lastScheduled(bus, ONE, 0, 0);
    testing::internal::CaptureStdout();
    phaseFour->tsbSignalTransition(2, bus, ZERO, 7, 10);
    phaseFour->tsbSignalTransition(0, bus, ONE, 7, 10);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Another Tsb at c0 is trying to drive it to ONE, this is not allowed\n");
    EXPECT_EQ(phaseThree->scheduledSignals[bus], ZERO);
}

TEST_F(KernelTransit, Complement)
{
    // complement swaps ZERO with ONE and UNINITIALIZED with XXX, keeps HIZ, and gives HIZ for a
    // value outside the five.
    const std::pair<SignalValue, SignalValue> cases[] = {
        {ZERO, ONE},          {ONE, ZERO}, {UNINITIALIZED, XXX},
        {XXX, UNINITIALIZED}, {HIZ, HIZ},  {static_cast<SignalValue>(6), HIZ},
    };
    for (const auto& c : cases)
        EXPECT_EQ(complement(c.first), c.second);
}

TEST_F(KernelTransit, PackAndUnpack)
{
    // packSignals stores two bits per value, sixteen values per 32-bit word, value k at bits 2 *
    // (k % 16) upward; the expected words give the codes UNINITIALIZED 00, ZERO 01, ONE 10 and XXX
    // 11, so 0xE4 holds wires 0 to 3 in order.
    int wires[17];
    for (int k = 0; k < 17; ++k) {
        wires[k] = wire(k);
        phaseThree->currentSignals[wires[k]] = ZERO;
    }
    phaseThree->currentSignals[wires[0]] = UNINITIALIZED;
    phaseThree->currentSignals[wires[1]] = ZERO;
    phaseThree->currentSignals[wires[2]] = ONE;
    phaseThree->currentSignals[wires[3]] = XXX;
    phaseThree->currentSignals[wires[16]] = ONE;
    uint32_t words[3] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    // Four values fill only part of word 0, yet its upper bits come back clear and word 1 is
    // untouched; with 17 values word 1 holds value 16 and word 2 is untouched.
    packSignals(4, wires, words);
    EXPECT_EQ(words[0], 0xE4u);
    EXPECT_EQ(words[1], 0xFFFFFFFFu);

    packSignals(17, wires, words);
    EXPECT_EQ(words[0] & 0xFFu, 0xE4u);
    EXPECT_EQ(words[0] >> 8, 0x555555u);  // values 4..15 are ZERO
    EXPECT_EQ(words[1], 2u);              // value 16 is ONE, in the lowest bits
    EXPECT_EQ(words[2], 0xFFFFFFFFu);

    SignalValue back[17];
    unpackSignals(17, words, back);
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ(back[k], phaseThree->currentSignals[wires[k]]) << k;

    // HIZ has no code: it reads back as XXX and its neighbours keep theirs.
    phaseThree->currentSignals[wires[1]] = HIZ;
    packSignals(3, wires, words);
    unpackSignals(3, words, back);
    EXPECT_EQ(back[0], UNINITIALIZED);
    EXPECT_EQ(back[1], XXX);
    EXPECT_EQ(back[2], ONE);

    // A count of 0 still writes 0 to the first word.
    packSignals(0, wires, words);
    EXPECT_EQ(words[0], 0u);
}

TEST_F(KernelTransit, IntegerFromSignals)
{
    // integerFromSignals reads wire 0 as the lowest bit: ONE, ZERO, ONE gives 1 + 4 = 5; any wire
    // read that is neither ZERO nor ONE gives -1, a count of 2 ignores the UNINITIALIZED third
    // wire, and no wires give 0.
    int wires[32];
    for (int k = 0; k < 32; ++k) {
        // Only 24 wires exist, so entries 24 to 31 repeat wires 0 to 7.
        wires[k] = wire(k % numberOfWires);
    }
    auto set = [&](std::vector<SignalValue> values) {
        for (size_t k = 0; k < values.size(); ++k)
            phaseThree->currentSignals[wires[k]] = values[k];
    };
    set({ONE, ZERO, ONE});
    EXPECT_EQ(integerFromSignals(3, wires), 5);
    set({ONE, HIZ, ONE});
    EXPECT_EQ(integerFromSignals(3, wires), -1);
    set({ZERO, ZERO, UNINITIALIZED});
    EXPECT_EQ(integerFromSignals(3, wires), -1);
    EXPECT_EQ(integerFromSignals(2, wires), 0);
    EXPECT_EQ(integerFromSignals(0, wires), 0);

    int high[32];
    // Every entry but the top one names wire 0, set to ZERO; the top names wire 1, set to ONE, so
    // only bit 31 is set and the int result is INT_MIN.
    for (int k = 0; k < 32; ++k)
        high[k] = k == 31 ? wire(1) : wire(0);
    set({ZERO, ONE});
    EXPECT_EQ(integerFromSignals(32, high), INT_MIN);
}

TEST_F(KernelTransit, RunInitializeResetsTheRunTimeState)
{
    const int w = wire(13);
    phaseFour->time = 500;
    phaseFour->signalTransition(w, ONE, 7, 10);
    phaseThree->currentSignals[w] = ONE;
    // No mark is left over: the reset must set every one.
    phaseThree->componentsActivated.drainAscending([](int) {});
    phaseTwo->state[2] = 7;
    phaseTwo->internal32BitVariables[2][1] = 0xABCDu;
    // Pins (k, w[c]): w[c] lowest, then the constant bits ZERO and ONE.
    const int k0 = phaseTwo->dataInputs[0][1];
    const int k1 = phaseTwo->dataInputs[0][2];
    // A constant wire is overwritten with HIZ to show the reset puts it back.
    phaseThree->currentSignals[k1] = HIZ;

    // The reset clears time and heap, returns ordinary wires to UNINITIALIZED with zero times,
    // restores constant wires including Zero and One, marks every component activated and zeroes
    // each state, but leaves internal variables as they were.
    phaseFour->runInitialize();
    EXPECT_EQ(phaseFour->time, 0u);
    EXPECT_EQ(phaseFour->skewHeap.isEmpty(), 1);
    EXPECT_EQ(phaseThree->currentSignals[w], UNINITIALIZED);
    EXPECT_EQ(phaseThree->scheduledSignals[w], UNINITIALIZED);
    EXPECT_EQ(phaseThree->scheduledTimes[w], 0u);
    EXPECT_EQ(phaseThree->whenScheduled[w], 0u);
    EXPECT_EQ(phaseThree->currentSignals[k0], ZERO);
    EXPECT_EQ(phaseThree->currentSignals[k1], ONE);
    EXPECT_EQ(phaseThree->scheduledSignals[k1], ONE);
    EXPECT_EQ(phaseThree->currentSignals[0], ZERO);
    EXPECT_EQ(phaseThree->currentSignals[1], ONE);
    std::vector<int> activated, every;
    phaseThree->componentsActivated.drainAscending([&](int c) { activated.push_back(c); });
    for (int c = 0; c < phaseTwo->numberOfComponents; ++c) {
        every.push_back(c);
        EXPECT_EQ(phaseTwo->state[c], 0);
    }
    EXPECT_EQ(activated, every);
    EXPECT_EQ(phaseTwo->internal32BitVariables[2][1], 0xABCDu);
}

}
