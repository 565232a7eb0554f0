// Transition scheduling: requests become one or two queued events, compared
// with the wire's last scheduled value.
#include <iostream>
#include <map>
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "OutputDelays.h"
#include "Counters.h"

namespace {

// Which buffer owns each bus; a bus never claimed reads as owned by
// component 0. Restarts leave it alone.
std::map<int, int> m;

// What a request queues: a value at the quick delay, then one at the lazy
// delay; NONE for no event.
const int NONE = -1;
struct Step {
    int quick;
    int lazy;
};

// Rows: last scheduled value; columns: requested value; both in the order
// ZERO, UNINITIALIZED, XXX, HIZ, ONE.
const Step transitionTable[5][5] = {
    // from ZERO
    {{NONE, NONE}, {NONE, HIZ}, {XXX, NONE}, {NONE, HIZ}, {XXX, ONE}},
    // from UNINITIALIZED
    {{XXX, ZERO}, {NONE, NONE}, {XXX, NONE}, {NONE, HIZ}, {XXX, ONE}},
    // from XXX
    {{NONE, ZERO}, {NONE, HIZ}, {NONE, NONE}, {NONE, HIZ}, {NONE, ONE}},
    // from HIZ
    {{XXX, ZERO}, {XXX, NONE}, {XXX, NONE}, {NONE, NONE}, {XXX, ONE}},
    // from ONE
    {{XXX, ZERO}, {NONE, UNINITIALIZED}, {NONE, XXX}, {NONE, HIZ}, {NONE, NONE}},
};

bool isValue(SignalValue v) { return v >= ZERO && v <= ONE; }

// Delays are signed and may exceed int once the alternative form adds its
// constants; the sum wraps as unsigned 64-bit time.
uint64_t later(uint64_t now, int64_t delta) { return now + static_cast<uint64_t>(delta); }

void timeWarpReport(int s, uint64_t at, SignalValue v, uint64_t now)
{
    std::cerr << "TIME WARP"
              << "  sigNr = " << s << " sigName = " << phaseTwo->signalNames[s] << "\n";
    std::cerr << " already sked to become ";
    saySignalValue(phaseThree->scheduledSignals[s]);
    std::cerr << " at time = " << phaseThree->scheduledTimes[s]
              << ", which was queued at time = " << phaseThree->whenScheduled[s] << std::endl;
    std::cerr << "  Now scheduling to become ";
    saySignalValue(v);
    std::cerr << " at time = " << at << ".  Now Queueing-time = " << now << std::endl;
}

}

// Keeps every wire's changes in time order: a change that would land before
// the last scheduled one moves to just after it. Built into both queueing
// steps of a transition, the event costs nothing to pass.
__attribute__((always_inline)) inline void PhaseFour::recordEventQueueInput(Event ev)
{
    PhaseThree& p3 = *phaseThree;
    const int s = ev.signalSerialNumber;
    const SignalValue v = ev.sigValue;
    uint64_t at = ev.time;
    uint64_t& last = p3.scheduledTimes[s];
    if (at < last) {
        if (v != UNINITIALIZED && v != XXX)
            timeWarpReport(s, at, v, time);
        at = last + 1;
        ++kernelCounters.timeWarps;
    }
    p3.scheduledSignals[s] = v;
    last = at;
    p3.whenScheduled[s] = time;
    skewHeap.push(at, s, v);
}

namespace {

// Most requests ask for the value already scheduled: that test stays apart
// from the queueing, so that it costs no more than a call.
__attribute__((noinline)) void queueTransition(PhaseFour& p4, int wire, SignalValue old,
                                               SignalValue newValue, int64_t quickTime,
                                               int64_t lazyTime)
{
    if (!isValue(old) || !isValue(newValue))
        return;
    const Step& step = transitionTable[old][newValue];
    if (step.quick != NONE)
        p4.recordEventQueueInput(Event(later(p4.time, quickTime), signalChange, wire,
                                       static_cast<SignalValue>(step.quick)));
    if (step.lazy != NONE)
        p4.recordEventQueueInput(Event(later(p4.time, lazyTime), signalChange, wire,
                                       static_cast<SignalValue>(step.lazy)));
}

inline void transition(PhaseFour& p4, int wire, SignalValue newValue, int64_t quickTime,
                       int64_t lazyTime)
{
    const SignalValue old = phaseThree->scheduledSignals[wire];
    if (newValue != old)
        queueTransition(p4, wire, old, newValue, quickTime, lazyTime);
}

}

void PhaseFour::signalTransition(int signalSerialNumber, SignalValue newSignalValue, int quickTime,
                                 int lazyTime)
{
    transition(*this, signalSerialNumber, newSignalValue, quickTime, lazyTime);
}

void PhaseFour::altSignalTransition(int signalSerialNumber, SignalValue newSignalValue,
                                    int deltaTime)
{
    transition(*this, signalSerialNumber, newSignalValue,
               static_cast<int64_t>(deltaTime) + defaultQuickTimeDelta,
               static_cast<int64_t>(deltaTime) + defaultLazyTimeDelta);
}

void PhaseFour::tsbSignalTransition(int cind, int signalSerialNumber, SignalValue newSignalValue,
                                    int quickTime, int lazyTime)
{
    switch (phaseThree->scheduledSignals[signalSerialNumber]) {
    case UNINITIALIZED:
    case XXX: break;
    case HIZ: m[signalSerialNumber] = cind; break;
    case ZERO:
    case ONE:
        if (m[signalSerialNumber] == cind)
            break;
        if (newSignalValue == ZERO || newSignalValue == ONE)
            std::cout << "Another Tsb at " << phaseTwo->rcpos[cind] << " is trying to drive it to "
                      << (newSignalValue == ZERO ? "ZERO" : "ONE") << ", this is not allowed"
                      << std::endl;
        return;
    default: return;
    }
    signalTransition(signalSerialNumber, newSignalValue, quickTime, lazyTime);
}
