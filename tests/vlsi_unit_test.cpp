// The multi-port memory's evaluator called directly on a frozen netlist:
// its store layout, clearing at the first evaluation after a reset, the
// events of its read ports, and writes beyond the store.
#include <gtest/gtest.h>
#include <vector>
#include "Schmtc.h"
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "vlsiRT.h"

namespace {

// Wires of one memory with one read and one write port.
struct Pins {
    std::vector<int> readAddress, writeAddress, data, out;
    int clock, enable;
};

Pins pinsOf(const Signal& ra, const Signal& wa, const Signal& c, const Signal& e,
            const Signal& data, const Signal& out)
{
    auto wires = [](const Signal& s) {
        return std::vector<int>(s.serialNumber, s.serialNumber + s.length);
    };
    return {wires(ra), wires(wa), wires(data), wires(out), c.serialNumber[0], e.serialNumber[0]};
}

Pins ram48, ram17;  // components 0 and 1

// Builds the netlist once and freezes it as the kernel does.
void buildOnce()
{
    static bool built = false;
    if (built)
        return;
    built = true;
    SD at("aa", nullptr);
    {
        Signal ra(6, "ra"), wa(6, "wa"), c(1, "c"), e(1, "e"), d(8, "d"), q(8, "q");
        Ram(at, (e, c, wa, ra), d, q, 48, 8, 6, 1, 1);
        ram48 = pinsOf(ra, wa, c, e, d, q);
    }
    {
        Signal ra(2, "ra17"), wa(2, "wa17"), c(1, "c17"), e(1, "e17"), d(17, "d17"), q(17, "q17");
        Ram(at, (e, c, wa, ra), d, q, 4, 17, 2, 1, 1);
        ram17 = pinsOf(ra, wa, c, e, d, q);
    }
    phaseTwo = new PhaseTwo;
    phaseTwo->listsToArrays();
    phaseThree = new PhaseThree;
    phaseFour = new PhaseFour;
    phaseFour->runInitialize();
}

void set(int wire, SignalValue v) { phaseThree->currentSignals[wire] = v; }

void setWord(const std::vector<int>& wires, unsigned value)
{
    for (size_t k = 0; k < wires.size(); k++)
        set(wires[k], (value >> k) & 1 ? ONE : ZERO);
}

// Takes every queued event: (time, wire, value) in the queue's order.
std::vector<Event> drain()
{
    std::vector<Event> events;
    while (!phaseFour->skewHeap.isEmpty()) {
        events.push_back(phaseFour->skewHeap.min());
        phaseFour->skewHeap.removeMin();
    }
    return events;
}

// The read port's events: every output bit once, 10 units ahead.
void expectRead(const Pins& p, const std::vector<SignalValue>& word)
{
    std::vector<Event> events = drain();
    ASSERT_EQ(events.size(), p.out.size());
    std::vector<SignalValue> seen(p.out.size(), HIZ);
    for (const Event& ev : events) {
        EXPECT_EQ(ev.time, phaseFour->time + 10);
        for (size_t b = 0; b < p.out.size(); b++)
            if (p.out[b] == ev.signalSerialNumber)
                seen[b] = ev.sigValue;
    }
    EXPECT_EQ(seen, word);
}

std::vector<SignalValue> wordOf(unsigned value, int width)
{
    std::vector<SignalValue> w;
    for (int b = 0; b < width; b++)
        w.push_back((value >> b) & 1 ? ONE : ZERO);
    return w;
}

// One write through the port: enable ONE, the clock low, then high.
void writeWord(int cind, const Pins& p, unsigned address, unsigned value)
{
    set(p.enable, ONE);
    set(p.clock, ZERO);
    setWord(p.writeAddress, address);
    setWord(p.data, value);
    multiPortRam(cind);
    set(p.clock, ONE);
    multiPortRam(cind);
    set(p.clock, ZERO);
    multiPortRam(cind);
    drain();
}

}  // namespace

TEST(VlsiUnit, ContentsClearAtTheFirstEvaluationAfterAReset)
{
    buildOnce();
    const Pins& p = ram48;
    phaseFour->runInitialize();
    multiPortRam(0);
    EXPECT_EQ(phaseTwo->state[0], 1);
    EXPECT_EQ(phaseTwo->internal8BitVariables[0][0], 1);  // enable unset
    expectRead(p, std::vector<SignalValue>(8, XXX));

    writeWord(0, p, 5, 0xA5);
    // Codes: ZERO 1, ONE 2, two bits a value from the low end.
    uint32_t packed = 0;
    for (int b = 0; b < 8; b++)
        packed |= uint32_t((0xA5 >> b) & 1 ? 2 : 1) << (2 * b);
    EXPECT_EQ(phaseTwo->internal32BitVariables[0][5], packed);
    setWord(p.readAddress, 5);
    multiPortRam(0);
    expectRead(p, wordOf(0xA5, 8));

    // The reset leaves the contents until the memory's next evaluation.
    phaseFour->runInitialize();
    EXPECT_EQ(phaseTwo->internal32BitVariables[0][5], packed);
    multiPortRam(0);
    for (int k = 0; k < 48; k++)
        EXPECT_EQ(phaseTwo->internal32BitVariables[0][k], 0u) << k;
    EXPECT_EQ(phaseTwo->internal8BitVariables[0][0], 1);
    expectRead(p, std::vector<SignalValue>(8, XXX));
    setWord(p.readAddress, 5);
    multiPortRam(0);
    expectRead(p, std::vector<SignalValue>(8, UNINITIALIZED));
}

TEST(VlsiUnit, WritesBeyondTheWordsStoreNothing)
{
    buildOnce();
    const Pins& p = ram48;
    phaseFour->runInitialize();
    multiPortRam(0);
    drain();
    writeWord(0, p, 47, 0xFF);
    std::vector<uint32_t> before(phaseTwo->internal32BitVariables[0],
                                 phaseTwo->internal32BitVariables[0] + 48);
    writeWord(0, p, 48, 0x0F);
    writeWord(0, p, 63, 0x0F);
    std::vector<uint32_t> after(phaseTwo->internal32BitVariables[0],
                                phaseTwo->internal32BitVariables[0] + 48);
    EXPECT_EQ(after, before);
    setWord(p.readAddress, 63);
    multiPortRam(0);
    expectRead(p, std::vector<SignalValue>(8, XXX));
}

TEST(VlsiUnit, HizDataBitKeepsItsNeighbours)
{
    buildOnce();
    const Pins& p = ram48;
    phaseFour->runInitialize();
    multiPortRam(0);
    drain();
    set(p.enable, ONE);
    set(p.clock, ZERO);
    setWord(p.writeAddress, 2);
    setWord(p.data, 0x07);
    set(p.data[1], HIZ);
    multiPortRam(0);
    set(p.clock, ONE);
    multiPortRam(0);
    drain();
    uint32_t word = phaseTwo->internal32BitVariables[0][2];
    EXPECT_EQ(word & 3u, 2u);         // bit 0 ONE
    EXPECT_EQ((word >> 4) & 3u, 2u);  // bit 2 ONE
    for (int b = 3; b < 8; b++)
        EXPECT_EQ((word >> (2 * b)) & 3u, 1u) << b;  // ZERO
    EXPECT_EQ(word >> 16, 0u);
}

TEST(VlsiUnit, SeventeenBitWordsTakeTwoStoreWords)
{
    buildOnce();
    const Pins& p = ram17;
    EXPECT_EQ(phaseTwo->integerParameters[1][5], 2);  // storeWordsPerSimWord
    EXPECT_EQ(phaseTwo->integerParameters[1][6], 8);  // numberOf32BitWords
    phaseFour->runInitialize();
    multiPortRam(1);
    drain();
    writeWord(1, p, 1, 0x10001);
    uint32_t* store = phaseTwo->internal32BitVariables[1];
    uint32_t low = 2;
    for (int b = 1; b < 16; b++)
        low |= 1u << (2 * b);
    EXPECT_EQ(store[2], low);
    EXPECT_EQ(store[3], 2u);  // bit 16 in field 0 of store word 2n + 1
    for (int k : {0, 1, 4, 5, 6, 7})
        EXPECT_EQ(store[k], 0u) << k;
    setWord(p.readAddress, 1);
    multiPortRam(1);
    expectRead(p, wordOf(0x10001, 17));
}
