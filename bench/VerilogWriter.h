// The netlist as Verilog for Icarus: a gate-level module, every gate a
// primitive of any width with the small-scale lazy delay (OutputDelays.h),
// and a test bench that applies the vectors with the netlist circuit's
// timing (StimulusTiming.h) and prints each vector's outputs as the netlist
// circuit does: "out " and the hexadecimal digits, the first output most
// significant.
#ifndef BENCH_VERILOG_WRITER_H
#define BENCH_VERILOG_WRITER_H

#include <ostream>
#include <string>
#include <vector>

#include "Netlist.h"

void writeVerilogNetlist(std::ostream& out, const Netlist& netlist);

// The vectors as a $readmemh file, one vector a line.
void writeVectorFile(std::ostream& out, const std::vector<std::vector<bool>>& vectors);

// A test bench of the module above that reads the vector file at vectorPath.
void writeTestBench(std::ostream& out, const Netlist& netlist, int vectors, int period,
                    const std::string& vectorPath);

#endif
