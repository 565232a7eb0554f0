// The run loop: evaluate the activated components, apply the earliest
// events, poll the window, slow down when asked.
#include <algorithm>
#include <cstring>
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "Ph5.h"
#include "RunTime.h"
#include "cmdLine.h"

namespace {

// The layout's tree lives until the program ends.
SchematicCell* schematicRoot = nullptr;

// Beyond this exponent the slow-down count would overflow.
const int maxStallExponent = 30;

bool windowOpen() { return phaseFive->windexPointer->display != nullptr; }

void drawTimeLine(const PhaseFour& p4)
{
    phaseFive->windexPointer->drawTimeAndQueue(p4.time, p4.skewHeap.getLength(), stallLevel);
}

void pollWindow()
{
    while (anyWindowEvents())
        ;
}

// The slow-down pass redraws the time line after every event it handles.
void pollWindowShowingTime(const PhaseFour& p4)
{
    while (anyWindowEvents())
        if (displayTimeFlag)
            drawTimeLine(p4);
}

void callKeyHandlers()
{
    for (int c = 0; c < phaseTwo->numberOfComponents; ++c)
        if (phaseTwo->xEventTriggered[c])
            phaseTwo->xEventTriggered[c](c);
}

bool levelAdmits(int c)
{
    const int level = phaseFive->currentGraphicDisplayLevel;
    return phaseTwo->outputOverloadable[c] ? level == phaseTwo->graphicLevel[c]
                                           : level >= phaseTwo->graphicLevel[c];
}

}

void PhaseFour::run()
{
    PhaseTwo& p2 = *phaseTwo;
    PhaseThree& p3 = *phaseThree;
    const int n = p2.numberOfComponents;

    for (const char* c = FunctionKeyString; *c; ++c)
        FunctionKeyOperate(static_cast<signed char>(*c) - '0');
    for (const char* c = CursorKeyString; *c; ++c)
        CursorKeyOperate(static_cast<signed char>(*c) - '0');
    schematicRoot = new SchematicCell;
    phaseFive->componentTiling(schematicRoot);
    phaseFive->drawSchematic();
    phaseFive->superProbeCollect = 0;
    if (phaseFive->interconnectFlag)
        phaseFive->connect();
    phaseFive->drawPanes();
    if (phaseFive->superProbeSelect)
        phaseFive->displaySuperProbes();
    phaseFive->windexPointer->drawSubWindow();
    runInitialize();
    callKeyHandlers();
    done = n == 0 ? 1 : 0;

    // Without a window no key can arrive: once nothing is queued and nothing
    // is activated, nothing can change any more.
    bool activated = true;
    int checkEventCountDown = 1;
    for (;;) {
        if (done)
            break;
        if (stopTime != 0 && time > stopTime)
            break;
        const bool headless = !windowOpen();
        if (headless && (haltFlag || (!reStart && !activated && skewHeap.isEmpty())))
            break;
        if (haltFlag) {
            pollWindow();
            continue;
        }
        if (reStart) {
            runInitialize();
            callKeyHandlers();
            reStart = 0;
            activated = true;
        }
        if (displayTimeFlag)
            drawTimeLine(*this);

        for (int i = 0; i < n; ++i) {
            if (!p3.componentsActivated[i])
                continue;
            if (p2.logicEvaluate[i])
                p2.logicEvaluate[i](i);
            if (p2.drawDynamic[i] && levelAdmits(i))
                p2.drawDynamic[i](i);
        }
        if (phaseFive->superProbeSelect)
            phaseFive->displaySuperProbes();
        std::memset(p3.componentsActivated, 0, sizeof(int) * n);
        activated = false;

        if (!skewHeap.isEmpty()) {
            time = skewHeap.root->time;
            while (!skewHeap.isEmpty() && skewHeap.root->time == time) {
                const Event& ev = *skewHeap.root;
                const int s = ev.signalSerialNumber;
                if (ev.sigValue != p3.currentSignals[s]) {
                    p3.currentSignals[s] = ev.sigValue;
                    const int* list = p3.activationList[s];
                    for (int k = 0; k < p3.lengthOfActivationList[s]; ++k)
                        p3.componentsActivated[list[k]] = 1;
                    activated = activated || p3.lengthOfActivationList[s] > 0;
                }
                skewHeap.removeMin();
            }
        }

        if (checkEventCountDown > 0) {
            --checkEventCountDown;
        } else {
            checkEventCountDown = 1;
            pollWindow();
        }

        if (stallLevel > 0) {
            for (int stalls = 0;
                 stalls < (1 << std::min(std::max(stallLevel, 0), maxStallExponent)); ++stalls) {
                msWait();
                pollWindowShowingTime(*this);
                if (done || reStart)
                    break;
            }
        }
    }
}
