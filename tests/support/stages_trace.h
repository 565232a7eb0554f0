// One headless run of a stage test circuit, read as its probes' values over
// time, and the clock timing that the circuits' bench (stages_bench.h) sets
// up.
#ifndef STAGES_TRACE_H
#define STAGES_TRACE_H
#include <string>

#include <gtest/gtest.h>

#include "ProbeTrace.h"
#include "RunProgram.h"

namespace stages {

// Clock ONE from rise(k), ZERO from fall(k); reset ONE until 4000.
inline long rise(int k) { return 1000 + 4018L * k; }
inline long fall(int k) { return 3009 + 4018L * k; }

// A test suite over one headless run of a stage circuit, made once for all
// its tests: Suite names the circuit and how far it runs.
template <class Suite>
class TraceSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RunResult r = runCircuit(Suite::circuit, {"-X", "-T", std::to_string(Suite::stopTime())});
        EXPECT_FALSE(r.timedOut) << Suite::circuit;
        EXPECT_EQ(r.status, 0) << Suite::circuit;
        trace = new ProbeTrace(r.err);
    }
    static void TearDownTestSuite()
    {
        delete trace;
        trace = nullptr;
    }
    static inline ProbeTrace* trace = nullptr;
};

}  // namespace stages

#endif
