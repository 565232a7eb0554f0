// Test-only components that stand in for the user at the keyboard: they act
// when their trigger input becomes ONE, once per rise.
#ifndef SSI_KEYPRESS_H
#define SSI_KEYPRESS_H
#include "Ph2.h"
#include "Ph3.h"
#include "RunTime.h"
#include "addStCmp.h"
#include "iconData.h"

namespace ssiTest {

// The window's dispatch: the first switch-table row with the key character
// gets its component's key handler called.
inline void pressKey(char key)
{
    for (int r = 0; r < phaseTwo->numberOfSwitches; r++)
        if (phaseTwo->activationsFromWindow[r][0] == key) {
            int c = phaseTwo->activationsFromWindow[r][1];
            if (phaseTwo->xEventTriggered[c] != nullptr)
                phaseTwo->xEventTriggered[c](c);
            return;
        }
}

// True once per rise of data pin 0 to ONE.
inline bool risen(int cind)
{
    SignalValue v = phaseThree->currentSignals[phaseTwo->dataInputs[cind][0]];
    int& armed = phaseTwo->state[cind];
    if (v == ONE && armed == 0) {
        armed = 1;
        return true;
    }
    if (v == ZERO)
        armed = 0;
    return false;
}

inline void presser(int cind)
{
    if (risen(cind))
        pressKey(static_cast<char>(phaseTwo->integerParameters[cind][0]));
}

// Asks for one restart in the whole run, like F1.
inline void restarter(int cind)
{
    static bool restarted = false;
    if (risen(cind) && !restarted) {
        restarted = true;
        reStart = 1;
    }
}

inline void testComponent(functionPointer evaluate, const SD& sd, Signals trigger, int parameter)
{
    static SecondaryEvaluatePointer none;
    Signal empty(0, "UnNamed");
    addStandardComponent(evaluate, none, rectIcon, nullptr, nullptr, nullptr, 0, 0, "Tester", sd,
                         trigger, empty, empty, 1, &parameter, 0, nullptr, 0, 0, 0);
}

inline void Presser(const SD& sd, Signals trigger, char key)
{
    testComponent(presser, sd, trigger, key);
}

inline void Restarter(const SD& sd, Signals trigger) { testComponent(restarter, sd, trigger, 0); }

}  // namespace ssiTest

#endif
