/*
 * Writes the three files that let Icarus replay a netlist: the gate module, the vector file and a
 * test bench. writeVectorFile prints each vector through hexDigits, so $readmemh loads bit j of a
 * vector into pi[j], the same input that the module names pi[j]. writeTestBench instantiates that
 * module as dut and reads the vector file back by the path it is given.
 */
#include "VerilogWriter.h"

#include "OutputDelays.h"
#include "StimulusTiming.h"
#include "Vectors.h"

namespace {

const char* primitive(GateKind kind)
{
    switch (kind) {
    case GateKind::And: return "and";
    case GateKind::Nand: return "nand";
    case GateKind::Or: return "or";
    case GateKind::Nor: return "nor";
    case GateKind::Not: return "not";
    case GateKind::Buff: return "buf";
    case GateKind::Xor: return "xor";
    case GateKind::Xnor: return "xnor";
    }
    // Returned for a kind outside the listed cases.
    return "?";
}

}  // namespace

void writeVerilogNetlist(std::ostream& out, const Netlist& netlist)
{
    const size_t inputs = netlist.inputs.size(), outputs = netlist.outputs.size();
    // Primary input j is pi[j]; every other net n is the wire wn.
    std::vector<std::string> nets(netlist.names.size());
    for (size_t n = 0; n < nets.size(); ++n)
        nets[n] = "w" + std::to_string(n);
    // Input names overwrite the wn defaults, so a primary input is never named as a wire.
    for (size_t j = 0; j < inputs; ++j)
        nets[netlist.inputs[j]] = "pi[" + std::to_string(j) + "]";

    out << "module netlist(pi, po);\n"
        << "  input [" << inputs - 1 << ":0] pi;\n"
        << "  output [" << outputs - 1 << ":0] po;\n";
    // Only gate outputs get wire declarations; the inputs are bits of the pi port.
    for (const NetGate& g : netlist.gates)
        out << "  wire " << nets[g.output] << ";\n";
    int number = 0;
    for (const NetGate& g : netlist.gates) {
        // Gates are named g0, g1 and onward in netlist order, and each one gets the same lazy
        // delay.
        out << "  " << primitive(g.kind) << " #" << smallScaleDelays.lazy << " g" << number++
            << " (" << nets[g.output];
        for (int in : g.inputs)
            out << ", " << nets[in];
        out << ");\n";
    }
    // Output i drives bit outputs-1-i. With three outputs, output 0 drives po[2], so it prints as
    // the most significant bit.
    for (size_t i = 0; i < outputs; ++i)
        out << "  assign po[" << outputs - 1 - i << "] = " << nets[netlist.outputs[i]] << ";\n";
    out << "endmodule\n";
}

void writeVectorFile(std::ostream& out, const std::vector<std::vector<bool>>& vectors)
{
    for (const auto& vector : vectors)
        out << hexDigits(vector) << "\n";
}

void writeTestBench(std::ostream& out, const Netlist& netlist, int vectors, int period,
                    const std::string& vectorPath)
{
    const size_t inputs = netlist.inputs.size(), outputs = netlist.outputs.size();
    // OR-ing this all-x value into pi turns each 0 into x and leaves each 1 at 1, since 0|x is x
    // and 1|x is 1.
    const std::string unknown = "{" + std::to_string(inputs) + "{1'bx}}";
    // The delays are differences, so inside every period after the first the zeros go unknown at
    // zerosUnknown, all bits at onesUnknown, and the next vector arrives at vectorOnInputs. The
    // second initial block prints po readBeforeEnd before the end of each period, once per vector.
    out << "module bench;\n"
        << "  reg [" << inputs - 1 << ":0] pi;\n"
        << "  wire [" << outputs - 1 << ":0] po;\n"
        << "  reg [" << inputs - 1 << ":0] vectors [0:" << vectors - 1 << "];\n"
        << "  integer k;\n"
        << "  netlist dut(pi, po);\n"
        << "  initial begin\n"
        << "    $readmemh(\"" << vectorPath << "\", vectors);\n"
        << "    pi = " << unknown << ";\n"
        << "    #" << timing::vectorOnInputs << " pi = vectors[0];\n"
        << "    for (k = 1; k < " << vectors << "; k = k + 1) begin\n"
        << "      #" << period - timing::vectorOnInputs + timing::zerosUnknown << " pi = pi | "
        << unknown << ";\n"
        << "      #" << timing::onesUnknown - timing::zerosUnknown << " pi = " << unknown << ";\n"
        << "      #" << timing::vectorOnInputs - timing::onesUnknown << " pi = vectors[k];\n"
        << "    end\n"
        << "  end\n"
        << "  initial begin\n"
        << "    #" << period - timing::readBeforeEnd << " $display(\"out %h\", po);\n"
        << "    repeat (" << vectors - 1 << ") #" << period << " $display(\"out %h\", po);\n"
        << "    $finish;\n"
        << "  end\n"
        << "endmodule\n";
}
