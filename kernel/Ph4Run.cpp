// The run loop: evaluate the activated components, apply the earliest
// events, poll the window, slow down when asked.
#include <algorithm>
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "Display.h"
#include "RunTime.h"
#include "cmdLine.h"
#include "Counters.h"

namespace {

// Beyond this exponent the slow-down count would overflow.
const int maxStallExponent = 30;

void showTime(const PhaseFour& p4) { drawTimeLine(p4.time, p4.skewHeap.getLength(), stallLevel); }

void pollWindow()
{
    while (anyWindowEvents())
        ;
}

// With nothing to simulate, polling again at once could only find what a
// sleep until the next event finds too.
void pollWindowWhenIdle(bool idle)
{
    if (idle)
        waitForWindowEvents();
    pollWindow();
}

// The slow-down pass redraws the time line after every event it handles.
void pollWindowShowingTime(const PhaseFour& p4)
{
    while (anyWindowEvents())
        if (displayTimeFlag)
            showTime(p4);
}

void callKeyHandlers()
{
    for (int c = 0; c < phaseTwo->numberOfComponents; ++c)
        if (phaseTwo->xEventTriggered[c])
            phaseTwo->xEventTriggered[c](c);
}

// Every activated component in ascending number: evaluator, then painter.
// The marks are cleared on the way; nothing reads them before the next
// events are applied.
void evaluateActivated()
{
    const PhaseTwo& p2 = *phaseTwo;
    PhaseThree& p3 = *phaseThree;
    p3.componentsActivated.drainAscending([&](int i) {
        if (p2.logicEvaluate[i]) {
            p2.logicEvaluate[i](i);
            ++kernelCounters.evaluations;
        }
        if (p2.drawDynamic[i] && levelAdmits(i))
            p2.drawDynamic[i](i);
    });
}

// Takes every event of the earliest time, in the queue's order, and
// activates the readers of each wire that changes. True when any component
// was activated.
bool applyEarliestEvents(PhaseFour& p4)
{
    SkewHeap& queue = p4.skewHeap;
    PhaseThree& p3 = *phaseThree;
    if (queue.isEmpty())
        return false;
    const uint64_t now = p4.time = queue.earliestTime();
    do {
        const Event e = queue.pop();
        const int s = e.signalSerialNumber;
        const SignalValue v = e.sigValue;
        if (v != p3.currentSignals[s]) {
            p3.currentSignals[s] = v;
            ++kernelCounters.appliedChanges;
            const int* list = p3.activationList[s];
            const int n = p3.lengthOfActivationList[s];
            for (int k = 0; k < n; ++k)
                p3.activate(list[k]);
        }
    } while (!queue.isEmpty() && queue.earliestTime() == now);
    return !p3.componentsActivated.isEmpty();
}

// Up to 2 to the power of the slow-down level waits of 1 ms, each followed
// by a poll; a quit or restart cuts it short.
void stallCycle(const PhaseFour& p4)
{
    for (int stalls = 0; stalls < (1 << std::min(std::max(stallLevel, 0), maxStallExponent));
         ++stalls) {
        msWait();
        pollWindowShowingTime(p4);
        if (done || reStart)
            return;
    }
}

}

void PhaseFour::run()
{
    applyStartKeys(FunctionKeyString, CursorKeyString);
    layOutAndDrawSchematic();
    runInitialize();
    callKeyHandlers();
    startRun(phaseTwo->numberOfComponents);

    // Without a window no key can arrive: once nothing is queued and nothing
    // is activated, nothing can change any more, and a halt never ends.
    bool activated = true;
    int checkEventCountDown = 1;
    for (;;) {
        if (done)
            break;
        if (stopTime != 0 && time > stopTime)
            break;
        if (!windowOpen() && (haltFlag || (!reStart && !activated && skewHeap.isEmpty())))
            break;
        if (haltFlag) {
            pollWindowWhenIdle(true);
            continue;
        }
        if (reStart) {
            runInitialize();
            callKeyHandlers();
            endRestart();
        }
        ++kernelCounters.cycles;
        if (displayTimeFlag)
            showTime(*this);
        evaluateActivated();
        drawSelectedSuperProbes();
        activated = applyEarliestEvents(*this);
        if (checkEventCountDown > 0) {
            --checkEventCountDown;
        } else {
            checkEventCountDown = 1;
            pollWindowWhenIdle(!activated && !reStart && stallLevel <= 0 && skewHeap.isEmpty());
        }
        if (stallLevel > 0)
            stallCycle(*this);
    }
}
