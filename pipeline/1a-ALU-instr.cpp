// The processor test bench: one pipelined processor, its memory, the reset
// and clock switches and the probe panel. The order of the statements fixes
// the wire and component numbers of the whole circuit; the nets, processor
// and memory come from the builder the test circuits and benchmark share.
#include "Signal.h"
#include "Schmtc.h"
#include "Sim.h"
#include "ProcessorNets.h"
#include <initializer_list>
#include <string>

namespace {

// Sixteen one-bit probes over a net, bit 15 first, in consecutive sub-columns
// a to e of sub-row a; after sub-column e the next top cell to the right
// (both column letters of a two-row block step). Labels run from bit 15; an
// empty or missing label shows the bit's name.
void probeRow(const Signal& net, const char* firstCell, std::initializer_list<const char*> legend)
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

void singleProbe(const char* cell, const Signal& net, const char* label)
{
    Probe(SD(cell, nullptr), net, label, 0, 0);
}

// Fills the one sub-column of its top cell that nothing else uses, so that
// every subdivided cell of the panel has five equal sub-columns.
void filler(const char* cell, const Signal& net) { Not(SD(cell, nullptr), Zero, net); }

}  // namespace

void simnet()
{
    const ProcessorNets n;
    processorAndMemory(n);

    probeRow(n.PC, "aa.aa", {"I", "F", ":", "", "P", "C"});
    probeRow(n.PCtmp, "ba.aa", {"I", "F", ":", "", "P", "C", "t", "m", "p"});
    Switch(SD("ad.ac-ae", nullptr), n.reset, '0', One, "0:RST");
    Switch(SD("bd.ac-ae", nullptr), n.clock, '1', Zero, "1:CLK");
    singleProbe("ak.aa-ac", n.memory, "MemRq");
    probeRow(n.AddrBus, "ak.ae", {"A", "d", "d", "r", "e", "s", "s", "", "B", "u", "s"});
    singleProbe("bk.aa-ac", n.read, "R/W");
    probeRow(n.DataBus, "bk.ae", {"D", "a", "t", "a", "", "B", "u", "s"});
    probeRow(n.IR_ID, "da-ea.aa", {"I", "D", ":", "", "I", "R"});
    probeRow(n.IR_EX, "dd-ed.ad", {"E", "X", ":", "", "I", "R"});
    filler("dg-eg.ae", n._1);
    filler("dh-eh.aa", n._2);
    probeRow(n.IR_MEM, "dh-eh.ab", {"M", "E", "M", ":", "", "I", "R"});
    probeRow(n.IR_WB, "dk-ek.ae", {"W", "B", ":", "", "I", "R"});
    singleProbe("ca", n.stallIF, "Stall_IF");
    singleProbe("cd", n.stallID, "Stall_ID");
    singleProbe("cg", n.stallEX, "Stall_EX");
    singleProbe("ai", n.branchDecision, "Branch?");
    singleProbe("ck", n.stallMEM, "Stall_MEM");
    probeRow(n.PC1, "fa.aa", {"I", "D", ":", "", "P", "C", "1"});
    filler("fd.ae", n._3);
    probeRow(n.A, "ga.aa", {"I", "D", ":", "", "A"});
    probeRow(n.B, "ha.aa", {"I", "D", ":", "", "B"});
    probeRow(n.IR1, "ia.aa", {"I", "D", ":", "", "I", "R", "1"});
    filler("id.ae", n._4);
    probeRow(n.D, "ja.aa", {"I", "D", ":", "", "D"});
    singleProbe("ff.aa-ab", n.N, "N");
    singleProbe("ff.ad-ae", n.Z, "Z");
    probeRow(n.ALUo, "gd.ad", {"E", "X", ":", "", "A", "L", "U", "o"});
    filler("gg.ae", n._5);
    probeRow(n.DMAR, "hd.ad", {"E", "X", ":", "", "D", "M", "A", "R"});
    filler("hg.ae", n._7);
    probeRow(n.SMDR, "jd.ad", {"E", "X", ":", "", "S", "M", "D", "R"});
    filler("jg.ae", n._8);
    filler("gh.aa", n._6);
    probeRow(n.ALUo1, "gh.ab", {"M", "E", "M", ":", "", "A", "L", "U", "o", "1"});
    filler("jh.aa", n._9);
    probeRow(n.LMDR, "jh.ab", {"M", "E", "M", ":", "", "L", "M", "D", "R"});
    filler("fk.aa", n._10);
    probeRow(n.Reg0, "fk.ae", {"R", "e", "g", "0"});
    probeRow(n.Reg1, "gk.ae", {"R", "e", "g", "1"});
    filler("hk.aa", n._11);
    probeRow(n.Reg2, "hk.ae", {"R", "e", "g", "2"});
    filler("ik.aa", n._12);
    probeRow(n.Reg3, "ik.ae", {"R", "e", "g", "3"});
    probeRow(n.Reg4, "jk.ae", {"R", "e", "g", "4"});
    filler("kk.aa", n._13);
    probeRow(n.Reg5, "kk.ae", {"R", "e", "g", "5"});
    filler("lk.aa", n._14);
    probeRow(n.Reg6, "lk.ae", {"R", "e", "g", "6"});
    filler("mk.aa", n._15);
    probeRow(n.Reg7, "mk.ae", {"R", "e", "g", "7"});
}
