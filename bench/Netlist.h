// A combinational gate netlist as an ISCAS-85 .bench file describes it:
// named nets, primary inputs and outputs in file order, one gate per line.
#ifndef BENCH_NETLIST_H
#define BENCH_NETLIST_H

#include <string>
#include <vector>

enum class GateKind { And, Nand, Or, Nor, Not, Buff, Xor, Xnor };

struct NetGate {
    GateKind kind;
    int output;               // net number
    std::vector<int> inputs;  // net numbers, in the order the file lists them
};

struct Netlist {
    std::vector<std::string> names;  // net number -> name
    std::vector<int> inputs;         // primary inputs, file order
    std::vector<int> outputs;        // primary outputs, file order
    std::vector<NetGate> gates;
};

// The gate's name as a .bench file writes it.
const char* gateName(GateKind kind);

// Reads a .bench file. On failure returns false and sets error to one line
// naming the file, the line number and what is wrong.
bool readBenchFile(const std::string& path, Netlist& netlist, std::string& error);

// Replaces every gate with more than maxInputs inputs by a tree of gates of
// at most maxInputs inputs with the same logic function: groups are joined by
// the gate's non-inverting kind and the root keeps the original kind.
void limitFanIn(Netlist& netlist, int maxInputs);

#endif
