// The processor test bench: one pipelined processor, its memory, the reset
// and clock switches and the probe panel. The order of the statements fixes
// the wire and component numbers of the whole circuit.
#include "Signal.h"
#include "Schmtc.h"
#include "Sim.h"
#include "BasicPipe.h"
#include "Datapath.h"
#include <initializer_list>
#include <string>

namespace {

// Sixteen one-bit probes over a net, bit 15 first, in consecutive sub-columns
// a to e of sub-row a; after sub-column e the next top cell to the right
// (both column letters of a two-row block step). Labels run from bit 15; an
// empty or missing label shows the bit's name.
void probeRow(Signal const& net, const char* firstCell, std::initializer_list<const char*> legend)
{
    std::string cell(firstCell);
    const size_t dot = cell.find('.');
    const char* const* label = legend.begin();
    for (int bit = 15; bit >= 0; --bit) {
        Probe(SD(cell.c_str(), 0), net[bit], label != legend.end() ? *label++ : "", 0, 0);
        if (cell[dot + 2] < 'e') {
            ++cell[dot + 2];
            continue;
        }
        cell[dot + 2] = 'a';
        ++cell[1];
        if (dot == 5)
            ++cell[4];
    }
}

void singleProbe(const char* cell, Signal const& net, const char* label)
{
    Probe(SD(cell, 0), net, label, 0, 0);
}

// Fills the one sub-column of its top cell that nothing else uses, so that
// every subdivided cell of the panel has five equal sub-columns.
void filler(const char* cell, Signal const& net)
{
    Not(SD(cell, 0), Zero, net);
}

} // namespace

void simnet()
{
    Signal enTriRAM(1, "enTriRAM");
    Signal reset(1, "reset");
    Signal _12(1, "_12");
    Signal PC(16, "PC");
    Signal A(16, "A");
    Signal LMDR(16, "LMDR");
    Signal _10(1, "_10");
    Signal IR_EX(16, "IR_EX");
    Signal DataWrite(16, "DataWrite");
    Signal _6(1, "_6");
    Signal stallID(1, "stallID");
    Signal IR_WB(16, "IR_WB");
    Signal clock(1, "clock");
    Signal Reg6(16, "Reg6");
    Signal N(1, "N");
    Signal MemReq(1, "MemReq");
    Signal DataBus(16, "DataBus");
    Signal PC1(16, "PC1");
    Signal _13(1, "_13");
    Signal Reg3(16, "Reg3");
    Signal _11(1, "_11");
    Signal D(16, "D");
    Signal SMDR(16, "SMDR");
    Signal stallIF(1, "stallIF");
    Signal _8(1, "_8");
    Signal _3(1, "_3");
    Signal Reg7(16, "Reg7");
    Signal Reg2(16, "Reg2");
    Signal enTriLink(1, "enTriLink");
    Signal B(16, "B");
    Signal _1(1, "_1");
    Signal ALUo(16, "ALUo");
    Signal Reg1(16, "Reg1");
    Signal _15(1, "_15");
    Signal branchDecision(1, "branchDecision");
    Signal AddrBus(16, "AddrBus");
    Signal PCtmp(16, "PCtmp");
    Signal stallEX(1, "stallEX");
    Signal stallMEM(1, "stallMEM");
    Signal read(1, "read");
    Signal ALUo1(16, "ALUo1");
    Signal _9(1, "_9");
    Signal _7(1, "_7");
    Signal IR_MEM(16, "IR_MEM");
    Signal DMAR(16, "DMAR");
    Signal Reg4(16, "Reg4");
    Signal memory(1, "memory");
    Signal Z(1, "Z");
    Signal _2(1, "_2");
    Signal Reg5(16, "Reg5");
    Signal _14(1, "_14");
    Signal enTriROM(1, "enTriROM");
    Signal IR1(16, "IR1");
    Signal _4(1, "_4");
    Signal IR_ID(16, "IR_ID");
    Signal Reg0(16, "Reg0");
    Signal _5(1, "_5");

    BasicPipe(SD("la-sj", 0), reset, clock, DataBus, memory, read, AddrBus, DataWrite,
              PC, PCtmp, IR_ID, PC1, A, B, IR1, D, IR_EX, ALUo, DMAR, SMDR, N, Z,
              IR_MEM, ALUo1, LMDR, IR_WB, Reg0, Reg1, Reg2, Reg3, Reg4, Reg5, Reg6, Reg7,
              stallIF, stallID, stallEX, stallMEM, branchDecision, MemReq);
    Memory(SD("ol-sn", 0), memory, read, AddrBus, DataWrite, DataBus,
           enTriLink, enTriROM, enTriRAM);

    probeRow(PC, "aa.aa", {"I", "F", ":", "", "P", "C"});
    probeRow(PCtmp, "ba.aa", {"I", "F", ":", "", "P", "C", "t", "m", "p"});
    Switch(SD("ad.ac-ae", 0), reset, '0', One, "0:RST");
    Switch(SD("bd.ac-ae", 0), clock, '1', Zero, "1:CLK");
    singleProbe("ak.aa-ac", memory, "MemRq");
    probeRow(AddrBus, "ak.ae", {"A", "d", "d", "r", "e", "s", "s", "", "B", "u", "s"});
    singleProbe("bk.aa-ac", read, "R/W");
    probeRow(DataBus, "bk.ae", {"D", "a", "t", "a", "", "B", "u", "s"});
    probeRow(IR_ID, "da-ea.aa", {"I", "D", ":", "", "I", "R"});
    probeRow(IR_EX, "dd-ed.ad", {"E", "X", ":", "", "I", "R"});
    filler("dg-eg.ae", _1);
    filler("dh-eh.aa", _2);
    probeRow(IR_MEM, "dh-eh.ab", {"M", "E", "M", ":", "", "I", "R"});
    probeRow(IR_WB, "dk-ek.ae", {"W", "B", ":", "", "I", "R"});
    singleProbe("ca", stallIF, "Stall_IF");
    singleProbe("cd", stallID, "Stall_ID");
    singleProbe("cg", stallEX, "Stall_EX");
    singleProbe("ai", branchDecision, "Branch?");
    singleProbe("ck", stallMEM, "Stall_MEM");
    probeRow(PC1, "fa.aa", {"I", "D", ":", "", "P", "C", "1"});
    filler("fd.ae", _3);
    probeRow(A, "ga.aa", {"I", "D", ":", "", "A"});
    probeRow(B, "ha.aa", {"I", "D", ":", "", "B"});
    probeRow(IR1, "ia.aa", {"I", "D", ":", "", "I", "R", "1"});
    filler("id.ae", _4);
    probeRow(D, "ja.aa", {"I", "D", ":", "", "D"});
    singleProbe("ff.aa-ab", N, "N");
    singleProbe("ff.ad-ae", Z, "Z");
    probeRow(ALUo, "gd.ad", {"E", "X", ":", "", "A", "L", "U", "o"});
    filler("gg.ae", _5);
    probeRow(DMAR, "hd.ad", {"E", "X", ":", "", "D", "M", "A", "R"});
    filler("hg.ae", _7);
    probeRow(SMDR, "jd.ad", {"E", "X", ":", "", "S", "M", "D", "R"});
    filler("jg.ae", _8);
    filler("gh.aa", _6);
    probeRow(ALUo1, "gh.ab", {"M", "E", "M", ":", "", "A", "L", "U", "o", "1"});
    filler("jh.aa", _9);
    probeRow(LMDR, "jh.ab", {"M", "E", "M", ":", "", "L", "M", "D", "R"});
    filler("fk.aa", _10);
    probeRow(Reg0, "fk.ae", {"R", "e", "g", "0"});
    probeRow(Reg1, "gk.ae", {"R", "e", "g", "1"});
    filler("hk.aa", _11);
    probeRow(Reg2, "hk.ae", {"R", "e", "g", "2"});
    filler("ik.aa", _12);
    probeRow(Reg3, "ik.ae", {"R", "e", "g", "3"});
    probeRow(Reg4, "jk.ae", {"R", "e", "g", "4"});
    filler("kk.aa", _13);
    probeRow(Reg5, "kk.ae", {"R", "e", "g", "5"});
    filler("lk.aa", _14);
    probeRow(Reg6, "lk.ae", {"R", "e", "g", "6"});
    filler("mk.aa", _15);
    probeRow(Reg7, "mk.ae", {"R", "e", "g", "7"});
}
