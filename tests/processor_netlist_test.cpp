// The numbering of the whole circuit: the test bench's nets, the processor's
// and the memory's wires, the component numbers of every instance, the
// bindings of the processor's own multiplexers and Or, the panel's
// components and the switch table. Read from test circuit processor_netlist,
// which builds the real test bench and lists the netlist before the freeze.
#include "RunProgram.h"
#include "processor_panel.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Wires = std::vector<int>;

// One parsed "C" line: the component's level, position and label, then its input, control and
// output wire numbers as they appear in the listing.
struct Comp {
    int level = 0;
    std::string position, label;
    Wires in, ctl, out;
};

// Everything after the first ':' is split on commas, so "in:3,4,5" gives {3, 4, 5}. "tag:" gives
// an empty list. With no ':' at all, find returns npos and npos + 1 wraps to 0, so the whole field
// is parsed. A non-numeric piece makes stoi throw, which fails the suite's setup.
Wires parseWires(const std::string& field)  // "tag:1,2,3"
{
    Wires w;
    std::stringstream s(field.substr(field.find(':') + 1));
    std::string n;
    while (std::getline(s, n, ','))
        w.push_back(std::stoi(n));
    return w;
}

// Consecutive wire numbers from first: run(5, 3) is {5, 6, 7}. A count of zero or less gives an
// empty list.
Wires run(int first, int count)
{
    Wires w;
    for (int i = 0; i < count; ++i)
        w.push_back(first + i);
    return w;
}

// Concatenation, with a's wires first and then b's. a is taken by value, so the caller's vector is
// untouched. Chains like net("DataBus") + net("clock") therefore keep port order.
Wires operator+(Wires a, const Wires& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A whole top-level net's wires, bit 0 first.
Wires net(const std::string& name)
{
    // A net's first wire comes from panel::wire and its width from panel::nets. The result is
    // run(first, width).
    for (const panel::Net& n : panel::nets())
        if (n.name == name)
            return run(panel::wire(name), n.width);
    // An unknown name yields an empty list, so a comparison fails visibly instead of throwing.
    return {};
}

// All members are static, so the circuit runs once per suite and every test reads the same parsed
// listing. Tests must not modify them.
class ProcessorNetlist : public ::testing::Test {
protected:
    static std::map<int, std::string> wires;
    static std::vector<Comp> comps;
    static std::vector<std::string> switches;
    static RunResult result;

    // Each stdout line is dispatched on its first token: "W" lines give wire names, "C" lines give
    // components and "S" lines give switches. Anything else is ignored.
    static void SetUpTestSuite()
    {
        result = runCircuit("processor_netlist", {"-X", "-E"});
        for (const std::string& line : splitLines(result.out)) {
            std::stringstream s(line);
            std::string kind;
            s >> kind;
            if (kind == "W") {
                int n;
                std::string name;
                s >> n >> name;
                // Keyed by wire number; a repeated number overwrites the earlier name, so the size
                // check in BuildsAndCounts catches duplicates only as a shortfall.
                wires[n] = name;
            } else if (kind == "C") {
                int n;
                Comp c;
                std::string in, ctl, out;
                s >> n >> c.level >> c.position >> c.label >> in >> ctl >> out;
                c.in = parseWires(in);
                c.ctl = parseWires(ctl);
                c.out = parseWires(out);
                // A component is kept only when its number equals the current size, so comps[n] is
                // always component n. A skipped or out-of-order number stops later lines from
                // being appended, which the 1533 count then exposes.
                if (n == int(comps.size()))
                    comps.push_back(c);
            } else if (kind == "S") {
                // Switch lines are kept verbatim and compared as whole strings in
                // PanelComponentsAndSwitchTable.
                switches.push_back(line);
            }
        }
    }
};

// Out-of-class definitions for the static members declared in the fixture.
std::map<int, std::string> ProcessorNetlist::wires;
std::vector<Comp> ProcessorNetlist::comps;
std::vector<std::string> ProcessorNetlist::switches;
RunResult ProcessorNetlist::result;

// The two counts on stderr must agree with what the listing itself contains: 1306 named wires and
// 1533 components numbered without gaps.
TEST_F(ProcessorNetlist, BuildsAndCounts)
{
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(splitLines(result.err),
              (std::vector<std::string>{"There are 1533 components.", "There are 1306 signals."}));
    EXPECT_EQ(wires.size(), 1306u);
    EXPECT_EQ(comps.size(), 1533u);
}

// Wires 0 and 1 are the constant nets. panel::nets() is then numbered bit by bit from 2, in its
// own order.
TEST_F(ProcessorNetlist, TopLevelNetsTakeWires2To463)
{
    EXPECT_EQ(wires[0], "Zero[0]");
    EXPECT_EQ(wires[1], "One[0]");
    int w = 2;
    for (const panel::Net& n : panel::nets())
        for (int b = 0; b < n.width; ++b, ++w)
            EXPECT_EQ(wires[w], n.name + "[" + std::to_string(b) + "]") << "wire " << w;
    // Ending at 464 means the top-level widths sum to 462.
    EXPECT_EQ(w, 464);
    // PC taking 5 to 20 means the nets listed before it occupy wires 2 to 4.
    EXPECT_EQ(panel::wire("PC", 0), 5);
    EXPECT_EQ(panel::wire("PC", 15), 20);
    // _5 is the last top-level wire, since the processor's own wires start at 464.
    EXPECT_EQ(panel::wire("_5"), 463);
}

TEST_F(ProcessorNetlist, ProcessorAndMemoryWiresFollow)
{
    // BasicPipe's internal nets in declaration order. Their widths sum to 217, so they span 464 to
    // 680. The offsets used in ProcessorsOwnMultiplexersAndOr come from this order; for example,
    // instruction starts after 85 bits, giving wire 549.
    const std::vector<panel::Net> inner = {
        {"registerInput", 16}, {"src3_sel", 3},  {"alu1", 16},          {"exImmediate", 1},
        {"IR_EX_in", 16},      {"src1", 16},     {"src2", 16},          {"exBranch", 1},
        {"instruction", 16},   {"exHilo", 1},    {"registerSelect", 3}, {"IR_MEM_in", 16},
        {"branchCode", 3},     {"exSetlo", 1},   {"aOut", 16},          {"src3", 16},
        {"src2_sel", 3},       {"src1_sel", 3},  {"memrq_IF", 1},       {"rw_IF", 1},
        {"writeRegister", 1},  {"IR_ID_in", 16}, {"rw_MEM", 1},         {"isBranch", 1},
        {"alu2", 16},          {"IR_WB_in", 16}, {"memrq_MEM", 1}};
    int w = 464;
    for (const panel::Net& n : inner)
        for (int b = 0; b < n.width; ++b, ++w)
            EXPECT_EQ(wires[w], n.name + "[" + std::to_string(b) + "]") << "wire " << w;
    // From 681 on, each called module's nets follow. Only spot wires are checked, because the same
    // names (enableIR, _clock) recur once per call.
    EXPECT_EQ(w, 681);
    // The called modules' nets, in statement order.
    const std::map<int, std::string> marks = {{681, "write[0]"},
                                              {687, "write[6]"},
                                              {688, "sel[0]"},
                                              {695, "sel[7]"},
                                              {696, "immediate[0]"},
                                              {704, "hilo[0]"},
                                              {813, "enableIR[0]"},
                                              {814, "_clock[0]"},
                                              {868, "enableIR[0]"},
                                              {869, "_clock[0]"},
                                              {1200, "enableIR[0]"},
                                              {1201, "_clock[0]"},
                                              {1245, "enableIR[0]"},
                                              {1246, "_clock[0]"},
                                              {1266, "RomOut[0]"},
                                              {1281, "RomOut[15]"},
                                              {1282, "Ram2Out[0]"},
                                              {1290, "RW[0]"},
                                              {1291, "enRAM[0]"},
                                              {1292, "enTriLink_temp[0]"},
                                              {1293, "Ram1Out[0]"},
                                              {1301, "enTriROM_temp[0]"},
                                              {1302, "nA6[0]"},
                                              {1303, "RW_temp[0]"},
                                              {1304, "enTriRAM_temp[0]"},
                                              {1305, "enRAM_temp[0]"}};
    for (const auto& [n, name] : marks)
        EXPECT_EQ(wires[n], name) << "wire " << n;
}

// Each row gives an instance's first and last component numbers. Its first component must carry
// the exact position and label, and every later one must sit under that position.
TEST_F(ProcessorNetlist, InstancesTakeTheirComponentNumbers)
{
    ASSERT_EQ(comps.size(), 1533u);
    struct Instance {
        int first, last;
        const char* position;
        const char* label;
    };
    const Instance table[] = {{1, 144, "la-sj.av-dz", "Registers"},
                              {145, 156, "la-sj.ja-jb", "Stall_IF"},
                              {157, 310, "la-sj.fa-hb", "IF"},
                              {311, 311, "la-sj.ic", "Mux"},
                              {312, 331, "la-sj.if-ih", "IR"},
                              {332, 333, "la-sj.jf-jh", "Stall_ID"},
                              {334, 445, "la-sj.ff-hh", "ID"},
                              {446, 446, "la-sj.bg", "Mux"},
                              {447, 447, "la-sj.cg", "Mux"},
                              {448, 448, "la-sj.dg", "Mux"},
                              {449, 449, "la-sj.ij", "Mux"},
                              {450, 469, "la-sj.il-in", "IR"},
                              {470, 471, "la-sj.jl-jn", "Stall_EX"},
                              {472, 851, "la-sj.fl-hn", "EX"},
                              {852, 854, "la-sj.gj", "ALU1"},
                              {855, 857, "la-sj.gj", "ALU2"},
                              {858, 858, "la-sj.ip", "Mux"},
                              {859, 878, "la-sj.ir-it", "IR"},
                              {879, 880, "la-sj.jr-jt", "Stall_MEM"},
                              {881, 970, "la-sj.fr-ht", "MEM"},
                              {971, 984, "la-sj.dm", "BranchDecision"},
                              {985, 985, "la-sj.iv", "Mux"},
                              {986, 1005, "la-sj.ix-iz", "IR"},
                              {1006, 1022, "la-sj.fx-hz", "WB"},
                              {1023, 1023, "la-sj.ds", "Or"},
                              {1024, 1024, "la-sj.ds", "Mux"},
                              {1025, 1025, "la-sj.aa", "Mux"},
                              {1026, 1090, "ol-sn", "Memory"}};
    // Component 0 is the processor box itself, at level 1.
    EXPECT_EQ(comps[0].position, "la-sj");
    EXPECT_EQ(comps[0].label, "BasicPipe");
    EXPECT_EQ(comps[0].level, 1);
    for (const Instance& i : table) {
        SCOPED_TRACE(std::string(i.label) + " at " + i.position);
        EXPECT_EQ(comps[i.first].position, i.position);
        EXPECT_EQ(comps[i.first].label, i.label);
        // Instances inside the processor are at level 2. The memory, placed at ol-sn beside the
        // processor, is at level 1.
        EXPECT_EQ(comps[i.first].level, std::string(i.position) == "ol-sn" ? 1 : 2);
        // rfind with start 0 is a prefix test: position must begin with the instance's position
        // followed by '.'. Rows with first == last skip this loop.
        for (int n = i.first + 1; n <= i.last; ++n)
            EXPECT_EQ(comps[n].position.rfind(std::string(i.position) + ".", 0), 0u)
                << "component " << n << " at " << comps[n].position;
    }
}

// The processor box lists its inputs as DataBus, then clock, then reset, and has no control wires.
TEST_F(ProcessorNetlist, ProcessorBoxListsItsPorts)
{
    const Comp& box = comps.at(0);
    EXPECT_EQ(box.in, net("DataBus") + net("clock") + net("reset"));
    EXPECT_TRUE(box.ctl.empty());
    // Outputs listed from the top: memory highest, MemReq at bit 0.
    const char* outs[] = {
        "memory", "read", "AddrBus", "DataWrite", "PC",      "PCtmp",    "IR_ID",
        "PC1",    "A",    "B",       "IR1",       "D",       "IR_EX",    "ALUo",
        "DMAR",   "SMDR", "N",       "Z",         "IR_MEM",  "ALUo1",    "LMDR",
        "IR_WB",  "Reg0", "Reg1",    "Reg2",      "Reg3",    "Reg4",     "Reg5",
        "Reg6",   "Reg7", "stallIF", "stallID",   "stallEX", "stallMEM", "branchDecision",
        "MemReq"};
    Wires expected;
    // Walking the names from the last to the first puts MemReq's wires at the front and memory's
    // at the end. This matches bit 0 being MemReq.
    for (int i = 35; i >= 0; --i)
        expected = expected + net(outs[i]);
    // 426 wires across the 36 output nets; the exact list is compared next.
    EXPECT_EQ(box.out.size(), 426u);
    EXPECT_EQ(box.out, expected);

    // Component 1026 is the first of the memory's range in the instance table.
    const Comp& memory = comps.at(1026);
    EXPECT_EQ(memory.in, net("DataWrite") + net("AddrBus") + net("read") + net("memory"));
    EXPECT_EQ(memory.out, net("enTriRAM") + net("enTriROM") + net("enTriLink") + net("DataBus"));
}

TEST_F(ProcessorNetlist, ProcessorsOwnMultiplexersAndOr)
{
    // BasicPipe's nets from wire 464 on, in declaration order.
    const Wires instruction = run(464 + 85, 16), IR_ID_in = run(464 + 166, 16),
                IR_EX_in = run(464 + 36, 16), IR_MEM_in = run(464 + 105, 16),
                IR_WB_in = run(464 + 200, 16), aOut = run(464 + 125, 16), src1 = run(464 + 52, 16),
                src2 = run(464 + 68, 16), src3 = run(464 + 141, 16), src1_sel = run(464 + 160, 3),
                src2_sel = run(464 + 157, 3), src3_sel = run(464 + 16, 3);
    // memrq_MEM, at offset 216, is the last of the 217 internal wires, hence 680.
    const int memrq_IF = 464 + 163, rw_IF = 464 + 164, rw_MEM = 464 + 182, memrq_MEM = 680;
    const Wires regs = net("Reg0") + net("Reg1") + net("Reg2") + net("Reg3") + net("Reg4") +
                       net("Reg5") + net("Reg6") + net("Reg7");
    struct Bound {
        int comp;
        Wires ctl, in, out;
    };
    // Each row binds one component's control, input and output wire lists. The four
    // instruction-register multiplexers each take their stall net as control and choose between an
    // instruction and Reg0. The Or at 1023 has no control and takes memrq_MEM before memrq_IF.
    const Bound table[] = {{311, net("stallIF"), instruction + net("Reg0"), IR_ID_in},
                           {449, net("stallID"), net("IR_ID") + net("Reg0"), IR_EX_in},
                           {858, net("stallEX"), net("IR_EX") + net("Reg0"), IR_MEM_in},
                           {985, net("stallMEM"), net("IR_MEM") + net("Reg0"), IR_WB_in},
                           {446, src1_sel, regs, src1},
                           {447, src2_sel, regs, src2},
                           {448, src3_sel, regs, src3},
                           {1023, {}, {memrq_MEM, memrq_IF}, net("memory")},
                           {1024, {memrq_MEM}, {rw_IF, rw_MEM}, net("read")},
                           {1025, net("MemReq"), aOut + net("PC"), net("AddrBus")}};
    for (const Bound& b : table) {
        SCOPED_TRACE("component " + std::to_string(b.comp));
        EXPECT_EQ(comps.at(b.comp).ctl, b.ctl);
        EXPECT_EQ(comps.at(b.comp).in, b.in);
        EXPECT_EQ(comps.at(b.comp).out, b.out);
    }
    // The instruction register at "ix-iz" never stalls: its box lists Zero.
    EXPECT_EQ(comps.at(986).in, IR_WB_in + Wires{0} + net("clock") + net("reset"));
}

// Panel components follow the memory's range: 442 of them, numbered 1091 to 1532, which ends
// exactly at the 1533 count.
TEST_F(ProcessorNetlist, PanelComponentsAndSwitchTable)
{
    ASSERT_EQ(comps.size(), 1533u);
    const std::vector<panel::Component>& panelComps = panel::components();
    ASSERT_EQ(panelComps.size(), 442u);
    for (size_t i = 0; i < panelComps.size(); ++i) {
        const panel::Component& want = panelComps[i];
        const Comp& got = comps[1091 + i];
        SCOPED_TRACE("component " + std::to_string(1091 + i));
        EXPECT_EQ(got.level, 1);
        EXPECT_EQ(got.position, want.cell);
        EXPECT_EQ(got.label, want.label);
        const Wires w = {panel::wire(want.net, want.bit)};
        // A probe only reads its wire, and a switch only drives its wire. A filler reads Zero
        // (wire 0) and drives its wire.
        switch (want.kind) {
        case panel::Component::Probe:
            EXPECT_EQ(got.in, w);
            EXPECT_TRUE(got.out.empty());
            break;
        case panel::Component::Switch:
            EXPECT_TRUE(got.in.empty());
            EXPECT_EQ(got.out, w);
            break;
        case panel::Component::Filler:
            EXPECT_EQ(got.in, Wires{0});
            EXPECT_EQ(got.out, w);
            break;
        }
    }
    // Components 1123 to 1125 are the 33rd to 35th panel components. The first two are the ones
    // named in the switch lines below.
    EXPECT_EQ(comps[1123].label, "0:0:RST");
    EXPECT_EQ(comps[1124].label, "1:1:CLK");
    EXPECT_EQ(comps[1125].label, "MemRq");
    // Each switch line's third field is the component number of one of those two panel components.
    EXPECT_EQ(switches, (std::vector<std::string>{"S 0 1123 3", "S 1 1124 104"}));
}

}  // namespace
