// A circuit read from an ISCAS-85 .bench netlist at run time, built through
// the circuit interface like any user's circuit: one gate component per
// gate, each with its own cell designation. A ROM of random vectors, stepped
// by a counter and a clock, drives the primary inputs; when the clock rises
// near the end of each period, output devices write "out " and the settled
// outputs in hexadecimal (first output most significant) on standard error.
// Settings come from the environment (BenchSettings.h).
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "BenchSettings.h"
#include "Counters.h"
#include "Netlist.h"
#include "Schmtc.h"
#include "Signal.h"
#include "Sim.h"
#include "StimulusTiming.h"
#include "Vectors.h"

namespace {

using Bundle = std::unique_ptr<Signal>;

// The library's gates are built with at most this many inputs.
constexpr int maxFanIn = 8;
constexpr int cellsPerBlock = 26 * 26;
constexpr int maxGates = 25 * 26 * cellsPerBlock;

[[noreturn]] void refuse(const std::string& line)
{
    std::cerr << line << std::endl;
    std::exit(1);
}

void printCounters()
{
    const KernelCounters& c = kernelCounters;
    std::cerr << "Kernel counters: cycles=" << c.cycles << " queuedEvents=" << c.queuedEvents
              << " appliedChanges=" << c.appliedChanges << " timeWarps=" << c.timeWarps
              << " evaluations=" << c.evaluations << std::endl;
}

// Gate g sits alone in cell g % 676 of block g / 676; the blocks fill the
// top-level grid from row b on, row a holding the stimulus and the readout.
std::string gateCell(int g)
{
    int block = g / cellsPerBlock, cell = g % cellsPerBlock;
    return {char('b' + block / 26), char('a' + block % 26), '.', char('a' + cell / 26),
            char('a' + cell % 26)};
}

// The bits as one bundle, bits[0] as bit 0.
Bundle bundle(const std::vector<const Signal*>& bits)
{
    Bundle all(new Signal(*bits[0]));
    for (size_t i = 1; i < bits.size(); ++i)
        all.reset(new Signal((*bits[i], *all)));
    return all;
}

Bundle netBundle(const std::vector<Bundle>& nets, const std::vector<int>& numbers)
{
    std::vector<const Signal*> bits;
    for (int n : numbers)
        bits.push_back(nets[n].get());
    return bundle(bits);
}

// A character code as eight constant wires.
Bundle character(char c)
{
    std::vector<const Signal*> bits;
    for (int i = 0; i < 8; ++i)
        bits.push_back((c >> i) & 1 ? &One : &Zero);
    return bundle(bits);
}

void gate(const NetGate& g, const std::string& cell, const std::vector<Bundle>& nets)
{
    const SD sd(cell.c_str(), nullptr);
    Bundle in = netBundle(nets, g.inputs);
    const Signal& out = *nets[g.output];
    switch (g.kind) {
    case GateKind::And: And(sd, *in, out); break;
    case GateKind::Nand: Nand(sd, *in, out); break;
    case GateKind::Or: Or(sd, *in, out); break;
    case GateKind::Nor: Nor(sd, *in, out); break;
    case GateKind::Not: Not(sd, *in, out); break;
    case GateKind::Buff: Or(sd, *in, out); break;  // a one-input Or is a buffer
    case GateKind::Xor: Xor(sd, *in, out); break;
    case GateKind::Xnor: Xnor(sd, *in, out); break;
    }
}

// Clear, clock, counter and the ROM of vectors on the primary inputs.
void stimulus(const BenchSettings& settings, const Signal& inputs, const Signal& clock)
{
    int addressBits = 1;
    while ((1 << addressBits) < settings.vectors)
        ++addressBits;
    const int words = 1 << addressBits, width = inputs.length;
    const int bytesPerWord = (width - 1) / 8 + 1;
    std::vector<unsigned char> contents(static_cast<size_t>(words) * bytesPerWord);
    const auto vectors = randomVectors(settings.seed, words, width);
    for (int n = 0; n < words; ++n)
        for (int b = 0; b < width; ++b)
            if (vectors[n][b])
                contents[n * bytesPerWord + bytesPerWord - 1 - b / 8] |= 1 << (b % 8);

    const Signal clear(1, "clear"), address(addressBits, "address");
    PowerOn(SD("aa.aa", nullptr), clear, timing::clearLength, Zero);
    Clock(SD("aa.ab", nullptr), clock, timing::clockHigh, timing::clockOffset(settings.period),
          timing::clockPeriod(settings.period), Zero);
    Counter(SD("aa.ac", nullptr), (clear, clock), address);
    Rom(SD("aa.ad", nullptr), address, inputs, words, width, contents.data());
}

// "out ", the outputs in hexadecimal and a line end, on every rising clock.
void readout(const Signal& outputs, const Signal& clock)
{
    const Signal control = (One, clock);  // clock on pin 0, enable on pin 1
    const std::string cells[] = {"ab.aa", "ab.ab", "ab.ac", "ab.ad", "ab.ae", "ab.af"};
    const char* text = "out ";
    for (int i = 0; i < 4; ++i)
        Stderr(SD(cells[i].c_str(), nullptr), (control, *character(text[i])));
    HexOut(SD(cells[4].c_str(), nullptr), control, outputs);
    Stderr(SD(cells[5].c_str(), nullptr), (control, *character('\n')));
}

}  // namespace

void simnet()
{
    BenchSettings settings;
    std::string error;
    if (!readSettings(settings, error))
        refuse(error);
    Netlist netlist;
    if (!readBenchFile(settings.netlist, netlist, error))
        refuse(error);
    limitFanIn(netlist, maxFanIn);
    if (netlist.gates.size() + settings.idle > static_cast<size_t>(maxGates))
        refuse(settings.netlist + ": more than " + std::to_string(maxGates) +
               " gates and idle inverters");

    // Signals keep a pointer to their name: netlist.names outlives them.
    std::vector<Bundle> nets;
    for (const std::string& name : netlist.names)
        nets.emplace_back(new Signal(1, name.c_str()));
    int g = 0;
    for (const NetGate& each : netlist.gates)
        gate(each, gateCell(g++), nets);
    for (int i = 0; i < settings.idle; ++i)
        Not(SD(gateCell(g++).c_str(), nullptr), Zero, Signal(1, "idle"));

    // The first output is the readout's most significant bit.
    std::vector<int> outputsLowFirst(netlist.outputs.rbegin(), netlist.outputs.rend());
    const Signal clock(1, "clock");
    stimulus(settings, *netBundle(nets, netlist.inputs), clock);
    readout(*netBundle(nets, outputsLowFirst), clock);
    if (settings.probes)
        for (int o : netlist.outputs)
            Probe(SD("ac", nullptr), *nets[o], "", 0, nullptr);
    if (settings.counters)
        std::atexit(printCounters);
}
