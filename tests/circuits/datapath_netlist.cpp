// Builds one datapath module, chosen by -u 0 n, on fresh port signals and
// lists the netlist it made, one component a line, on standard error:
// "wire" number name for every wire, then "net" number decal position | data
// inputs | control inputs | outputs, each pin group as wire names from pin 0,
// then integer and byte parameters.
#include <cstdio>
#include <vector>

#include "Datapath.h"
#include "Ph1.h"
#include "Schmtc.h"
#include "Signal.h"
#include "cmdLine.h"

namespace {
// Each case makes fresh port signals, named after the module's parameters, and builds that one
// module; any value outside 0 to 15 builds nothing.
void buildModule(int which)
{
    const SD m("ma", nullptr);
    switch (which) {
    case 0: {
        // Ports, outputs included, are created before the module that uses them.
        Signal in(3, "in"), out(3, "out");
        Link3(m, in, out);
        break;
    }
    case 1: {
        Signal in(16, "in"), out(16, "out");
        Link16(m, in, out);
        break;
    }
    case 2: {
        Signal in(16, "in"), load(1, "load"), reset(1, "reset"), out(16, "out");
        Reg16(m, in, load, reset, out);
        break;
    }
    // Outputs are passed Reg7 first, in Registers' own parameter order.
    case 3: {
        Signal reset(1, "reset"), clock(1, "clock"), load(1, "load"), select(3, "select"),
            data(16, "data");
        Signal Reg7(16, "Reg7"), Reg6(16, "Reg6"), Reg5(16, "Reg5"), Reg4(16, "Reg4"),
            Reg3(16, "Reg3"), Reg2(16, "Reg2"), Reg1(16, "Reg1"), Reg0(16, "Reg0");
        Registers(m, reset, clock, load, select, data, Reg7, Reg6, Reg5, Reg4, Reg3, Reg2, Reg1,
                  Reg0);
        break;
    }
    case 4: {
        Signal cin(1, "cin"), a(1, "a"), b(1, "b"), cout(1, "cout"), sum(1, "sum");
        Adder(m, cin, a, b, cout, sum);
        break;
    }
    case 5: {
        Signal cin(1, "cin"), a(1, "a"), b(1, "b"), cout(1, "cout"), s(1, "s");
        Subtracter(m, cin, a, b, cout, s);
        break;
    }
    case 6: {
        Signal cin(1, "cin"), a(1, "a"), b(1, "b"), c(2, "c"), cout(1, "cout"), s(1, "s");
        ALUComponent(m, cin, a, b, c, cout, s);
        break;
    }
    case 7: {
        Signal a(16, "a"), b(16, "b"), c(3, "c"), out(16, "out"), N(1, "N"), Z(1, "Z");
        ALU(m, a, b, c, out, N, Z);
        break;
    }
    case 8: {
        Signal in(16, "in"), out(16, "out");
        Plus1(m, in, out);
        break;
    }
    case 9: {
        Signal reset(1, "reset"), clock(1, "clock"), stall(1, "stall"), in(16, "in"),
            out(16, "out");
        IR(m, reset, clock, stall, in, out);
        break;
    }
    case 10: {
        Signal ir(16, "IR"), alu(1, "alu"), ld(1, "ld"), st(1, "st"), branch(1, "branch"),
            sethi(1, "sethi"), setlo(1, "setlo"), hilo(1, "hilo"), psr(1, "psr"),
            immediate(1, "immediate");
        // The decoder's nine outputs are passed in the same order as in Stall_IF and WB.
        InstructionDecoder(m, ir, alu, ld, st, branch, sethi, setlo, hilo, psr, immediate);
        break;
    }
    case 11: {
        Signal PC1(16, "PC1"), A(16, "A"), D(16, "D"), branch(1, "branch"), setlo(1, "setlo"),
            out(16, "out");
        ALU1(m, PC1, A, D, branch, setlo, out);
        break;
    }
    case 12: {
        Signal B(16, "B"), IR1(16, "IR1"), branch(1, "branch"), hilo(1, "hilo"),
            immediate(1, "immediate"), out(16, "out");
        ALU2(m, B, IR1, branch, hilo, immediate, out);
        break;
    }
    case 13: {
        Signal MReq(1, "MReq"), Read(1, "Read"), Addr(16, "Addr"), DataIn(16, "DataIn"),
            DataOut(16, "DataOut"), enTriLink(1, "enTriLink"), enTriROM(1, "enTriROM"),
            enTriRAM(1, "enTriRAM");
        Memory(m, MReq, Read, Addr, DataIn, DataOut, enTriLink, enTriROM, enTriRAM);
        break;
    }
    case 14: {
        // MemAddr1 and MemAddr2 are built alone, on one-bit ports.
        Signal MREQ(1, "MREQ"), Read(1, "Read"), A6(1, "A6"), enTriROM(1, "enTriROM");
        MemAddr1(m, MREQ, Read, A6, enTriROM);
        break;
    }
    case 15: {
        Signal MREQ(1, "MREQ"), Read(1, "Read"), A6(1, "A6"), RW(1, "RW"), enRAM(1, "enRAM"),
            enTriRAM(1, "enTriRAM");
        MemAddr2(m, MREQ, Read, A6, RW, enRAM, enTriRAM);
        break;
    }
    default: break;
    }
}

// Prints a bar and then the name of each of count wires from pin 0; wires holds wire numbers that
// index names. A group with no pins still prints its bar, so each net line has exactly three bars
// before its parameters.
void printPins(const std::vector<const char*>& names, int count, const int* wires)
{
    std::fprintf(stderr, " |");
    for (int k = 0; k < count; ++k)
        std::fprintf(stderr, " %s", names[wires[k]]);
}

void listNetlist()
{
    // Names are indexed by wire number; a number the signal list never reaches keeps "?".
    std::vector<const char*> names(phaseOne->signalList.numberOfSignals, "?");
    // The list is walked in its own order, but each name lands at its wire number, so the wire
    // lines below come out in number order from 0.
    for (const SignalNode* s = phaseOne->signalList.start; s; s = s->ptr)
        names[s->signalSerialNumber] = s->name;
    for (std::size_t w = 0; w < names.size(); ++w)
        std::fprintf(stderr, "wire %zu %s\n", w, names[w]);
    // Components are listed in list order, each as its index, decal and position, then its three
    // pin groups.
    for (const ComponentNode* c = phaseOne->componentList.start; c; c = c->ptr) {
        std::fprintf(stderr, "net %d %s %s", c->componentIndex, c->decal, c->graphicPosition);
        printPins(names, c->numberOfDataInputs, c->dataInputs);
        printPins(names, c->numberOfControlInputs, c->controlInputs);
        printPins(names, c->numberOfOutputs, c->outputs);
        // Integer parameters print as i and the value, so 4 prints as i4; byte parameters print as
        // two upper-case hex digits, so 10 prints as 0A.
        for (int k = 0; k < c->numberOfIntegerParameters; ++k)
            std::fprintf(stderr, " i%d", c->integerParameters[k]);
        for (int k = 0; k < c->numberOfByteParameters; ++k)
            std::fprintf(stderr, " %02X", c->byteParameters[k]);
        std::fprintf(stderr, "\n");
    }
}
}

void simnet()
{
    // userRunTimeFlag[0] holds the value given by -u 0.
    buildModule(userRunTimeFlag[0]);
    // Listing follows building, so the netlist holds the chosen module's components.
    listNetlist();
}
