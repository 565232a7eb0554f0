// The outputs that a simulator printed for each vector: its "out " lines.
#ifndef BENCH_READOUT_H
#define BENCH_READOUT_H

#include <string>
#include <vector>

#include "Netlist.h"

// The text after "out " of every line that begins with it, in order. The
// netlist circuit breaks such a line with a report when an output is not
// ZERO or ONE, so its digits then fall short of the full width.
std::vector<std::string> readouts(const std::string& text);

// The first vector whose readouts differ, or -1 when both have the same
// readouts; a missing readout counts as different.
int firstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b);

// The names of the outputs whose bits differ between two readouts of the
// netlist's outputs, or "all" when a readout is not a full set of digits.
std::string differingOutputs(const Netlist& netlist, const std::string& a, const std::string& b);

#endif
