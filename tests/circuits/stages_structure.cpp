// Builds each stage module once and prints what it added to the netlist: its
// component and wire counts, the names of its own wires in wire order, and its
// box and direct children with their cells and pins (names in pin order).
#include <cstdio>
#include <string>
#include <vector>

#include "Ph1.h"
#include "Stages.h"

namespace {

// Ranges of component indexes and wire serial numbers taken by one module build.
struct Built {
    const char* name;
    int firstComponent, lastComponent;  // [first, last)
    // Also half-open, like the component range.
    int firstWire, lastWire;
};

std::vector<Built>& built()
{
    // Function-local static, so entries added by record survive until dump reads them.
    static std::vector<Built> b;
    return b;
}

// Both counts are read from phaseOne; dump treats every index from the count before a build up to
// the count after as belonging to that build.
int components() { return phaseOne->componentList.numberOfComponents; }
int wires() { return phaseOne->signalList.numberOfSignals; }

// Calls build() and records the numbers it took; the ports exist before.
template <class F>
void record(const char* name, F build)
{
    // The end fields are filled only once build has returned.
    Built b{name, components(), 0, wires(), 0};
    build();
    b.lastComponent = components();
    b.lastWire = wires();
    built().push_back(b);
}

// Joins the names of n wires given by serial number, separated by spaces; wires {3, 5} gives
// names[3] then names[5].
std::string pins(int n, const int* wires, const std::vector<std::string>& names)
{
    std::string s;
    for (int k = 0; k < n; ++k)
        s += (k ? " " : "") + names[wires[k]];
    return s;
}

void dump()
{
    // Indexed by signalSerialNumber and sized by the current count, so every serial number in the
    // list must be below wires().
    std::vector<std::string> names(wires());
    for (SignalNode* n = phaseOne->signalList.start; n; n = n->ptr)
        names[n->signalSerialNumber] = n->name;
    for (const Built& b : built()) {
        // M line: module name, number of components added, number of wires added.
        std::fprintf(stderr, "M|%s|%d|%d\n", b.name, b.lastComponent - b.firstComponent,
                     b.lastWire - b.firstWire);
        std::string own;
        // Only wires made during build fall in the range; the port wires were made before record,
        // so they are left out.
        for (int w = b.firstWire; w < b.lastWire; ++w)
            own += (w > b.firstWire ? " " : "") + names[w];
        std::fprintf(stderr, "W|%s|%s\n", b.name, own.c_str());
        // Counts every component in the range, printed or not, so the index in a C line is its
        // position within the build.
        int index = 0;
        for (ComponentNode* c = phaseOne->componentList.start; c; c = c->ptr) {
            if (c->componentIndex < b.firstComponent || c->componentIndex >= b.lastComponent)
                continue;
            // Only levels 0 to 2 are printed; each line gives index, level, decal, position and
            // the data, control and output pin names.
            if (c->graphicLevel <= 2)
                std::fprintf(stderr, "C|%s|%d|%d|%s|%s|%s|%s|%s\n", b.name, index, c->graphicLevel,
                             c->decal, c->graphicPosition,
                             pins(c->numberOfDataInputs, c->dataInputs, names).c_str(),
                             pins(c->numberOfControlInputs, c->controlInputs, names).c_str(),
                             pins(c->numberOfOutputs, c->outputs, names).c_str());
            ++index;
        }
    }
}

}  // namespace

void simnet()
{
    {
        // Ports are made before record so they stay outside the module's wire range; the braces
        // end their scope before the next block.
        Signal reset(1, "reset"), clock(1, "clock"), stall(1, "stall"), branch(1, "branch"),
            branchAddr(16, "branchAddr"), dataIn(16, "dataIn"), memory(1, "memory"),
            read(1, "read"), PC(16, "PC"), PCtmp(16, "PCtmp"), instruction(16, "instruction");
        record("IF", [&] {
            IF(SD("ba", nullptr), reset, clock, stall, branch, branchAddr, dataIn, memory, read, PC,
               PCtmp, instruction);
        });
    }
    {
        Signal reset(1, "reset"), clock(1, "clock"), stall(1, "stall"), IR(16, "IR"),
            PCtmp(16, "PCtmp"), src1(16, "src1"), src2(16, "src2"), src3(16, "src3"),
            src1_sel(3, "src1_sel"), src2_sel(3, "src2_sel"), src3_sel(3, "src3_sel"),
            PC1(16, "PC1"), A(16, "A"), B(16, "B"), IR1(16, "IR1"), D(16, "D");
        record("ID", [&] {
            ID(SD("bb", nullptr), reset, clock, stall, IR, PCtmp, src1, src2, src3, src1_sel,
               src2_sel, src3_sel, PC1, A, B, IR1, D);
        });
    }
    {
        Signal reset(1, "reset"), clock(1, "clock"), stall(1, "stall"), IR(16, "IR"),
            alu1(16, "alu1"), alu2(16, "alu2"), D(16, "D"), exBranch(1, "exBranch"),
            exSetlo(1, "exSetlo"), exHilo(1, "exHilo"), exImmediate(1, "exImmediate"), N(1, "N"),
            Z(1, "Z"), ALUo(16, "ALUo"), DMAR(16, "DMAR"), SMDR(16, "SMDR");
        record("EX", [&] {
            EX(SD("bc", nullptr), reset, clock, stall, IR, alu1, alu2, D, exBranch, exSetlo, exHilo,
               exImmediate, N, Z, ALUo, DMAR, SMDR);
        });
    }
    {
        // PSR takes an update input in place of a clock.
        Signal reset(1, "reset"), update(1, "update"), Ni(1, "Ni"), Zi(1, "Zi"), N(1, "N"),
            Z(1, "Z");
        record("PSR", [&] { PSR(SD("bd", nullptr), reset, update, Ni, Zi, N, Z); });
    }
    {
        Signal reset(1, "reset"), clock(1, "clock"), stall(1, "stall"), IR(16, "IR"),
            ALUo(16, "ALUo"), DMAR(16, "DMAR"), SMDR(16, "SMDR"), dataIn(16, "dataIn"),
            isBranch(1, "isBranch"), brCond(3, "brCond"), memory(1, "memory"), ld(1, "ld"),
            ALUo1(16, "ALUo1"), LMDR(16, "LMDR"), addrOut(16, "addrOut"), dataOut(16, "dataOut"),
            enableTSB(1, "enableTSB");
        record("MEM", [&] {
            MEM(SD("be", nullptr), reset, clock, stall, IR, ALUo, DMAR, SMDR, dataIn, isBranch,
                brCond, memory, ld, ALUo1, LMDR, addrOut, dataOut, enableTSB);
        });
    }
    {
        Signal clock(1, "clock"), IR(16, "IR"), ALUo1(16, "ALUo1"), LMDR(16, "LMDR"),
            writeRegister(1, "writeRegister"), regSelect(3, "regSelect"),
            registerInput(16, "registerInput");
        record("WB", [&] {
            WB(SD("bf", nullptr), clock, IR, ALUo1, LMDR, writeRegister, regSelect, registerInput);
        });
    }
    {
        Signal isBranch(1, "isBranch"), c(3, "c"), lt(1, "lt"), eq(1, "eq"), branch(1, "branch");
        record("BranchDecision",
               [&] { BranchDecision(SD("bg", nullptr), isBranch, c, lt, eq, branch); });
    }
    {
        // The four stall units share one set of port wires but each gets its own record, so each
        // has its own ranges.
        Signal next(1, "next"), IR_ID(16, "IR_ID"), IR_EX(16, "IR_EX"), IR_MEM(16, "IR_MEM"),
            stallIF(1, "stallIF"), stallID(1, "stallID"), stallEX(1, "stallEX"),
            stallMEM(1, "stallMEM");
        record("Stall_IF",
               [&] { Stall_IF(SD("bh", nullptr), next, IR_ID, IR_EX, IR_MEM, stallIF); });
        record("Stall_ID",
               [&] { Stall_ID(SD("bi", nullptr), next, IR_ID, IR_EX, IR_MEM, stallID); });
        record("Stall_EX",
               [&] { Stall_EX(SD("bj", nullptr), next, IR_ID, IR_EX, IR_MEM, stallEX); });
        record("Stall_MEM", [&] { Stall_MEM(SD("bk", nullptr), IR_ID, IR_EX, IR_MEM, stallMEM); });
    }
    // Runs after every build, so the name table covers every wire any module added.
    dump();
}
