// The test bench as its description gives it: the top-level nets in
// declaration order and the panel's statements (probe rows, single probes,
// switches, filler inverters) in statement order, expanded to components.
#ifndef PROCESSOR_PANEL_H
#define PROCESSOR_PANEL_H
#include <string>
#include <vector>

namespace panel {

struct Net {
    std::string name;
    int width;
};

inline const std::vector<Net>& nets()
{
    static const std::vector<Net> list = {
        {"enTriRAM", 1}, {"reset", 1},    {"_12", 1},     {"PC", 16},        {"A", 16},
        {"LMDR", 16},    {"_10", 1},      {"IR_EX", 16},  {"DataWrite", 16}, {"_6", 1},
        {"stallID", 1},  {"IR_WB", 16},   {"clock", 1},   {"Reg6", 16},      {"N", 1},
        {"MemReq", 1},   {"DataBus", 16}, {"PC1", 16},    {"_13", 1},        {"Reg3", 16},
        {"_11", 1},      {"D", 16},       {"SMDR", 16},   {"stallIF", 1},    {"_8", 1},
        {"_3", 1},       {"Reg7", 16},    {"Reg2", 16},   {"enTriLink", 1},  {"B", 16},
        {"_1", 1},       {"ALUo", 16},    {"Reg1", 16},   {"_15", 1},        {"branchDecision", 1},
        {"AddrBus", 16}, {"PCtmp", 16},   {"stallEX", 1}, {"stallMEM", 1},   {"read", 1},
        {"ALUo1", 16},   {"_9", 1},       {"_7", 1},      {"IR_MEM", 16},    {"DMAR", 16},
        {"Reg4", 16},    {"memory", 1},   {"Z", 1},       {"_2", 1},         {"Reg5", 16},
        {"_14", 1},      {"enTriROM", 1}, {"IR1", 16},    {"_4", 1},         {"IR_ID", 16},
        {"Reg0", 16},    {"_5", 1}};
    return list;
}

// Wire of bit b of a top-level net: the nets follow Zero and One, bit 0 first.
inline int wire(const std::string& net, int b = 0)
{
    int w = 2;
    for (const Net& n : nets()) {
        if (n.name == net)
            return w + b;
        w += n.width;
    }
    return -1;
}

struct Component {
    std::string cell, label;
    std::string net;  // the net read (probe) or driven (switch, filler)
    int bit;          // bit of a probe row, 0 for one-bit nets
    enum Kind { Probe, Switch, Filler } kind;
};

// Sixteen probes, bit 15 first; after sub-column e the next top cell to the
// right (both column letters of a two-row block step). A legend entry that
// is empty or missing shows the bit's name.
inline void row(std::vector<Component>& c, const std::string& net, std::string cell,
                const std::vector<std::string>& legend)
{
    const size_t dot = cell.find('.');
    for (int bit = 15; bit >= 0; --bit) {
        const size_t i = 15 - bit;
        std::string label = i < legend.size() ? legend[i] : "";
        if (label.empty())
            label = net + "[" + std::to_string(bit) + "]";
        c.push_back({cell, label, net, bit, Component::Probe});
        if (cell[dot + 2] < 'e') {
            ++cell[dot + 2];
        } else {
            cell[dot + 2] = 'a';
            ++cell[1];
            if (dot == 5)
                ++cell[4];
        }
    }
}

// The 442 components of the switches, probes and fillers, in order.
inline const std::vector<Component>& components()
{
    static const std::vector<Component> list = [] {
        std::vector<Component> c;
        auto single = [&c](const std::string& net, const char* label, const char* cell) {
            c.push_back({cell, label, net, 0, Component::Probe});
        };
        auto filler = [&c](const std::string& net, const char* cell) {
            c.push_back({cell, "Not", net, 0, Component::Filler});
        };
        row(c, "PC", "aa.aa", {"I", "F", ":", "", "P", "C"});
        row(c, "PCtmp", "ba.aa", {"I", "F", ":", "", "P", "C", "t", "m", "p"});
        c.push_back({"ad.ac-ae", "0:0:RST", "reset", 0, Component::Switch});
        c.push_back({"bd.ac-ae", "1:1:CLK", "clock", 0, Component::Switch});
        single("memory", "MemRq", "ak.aa-ac");
        row(c, "AddrBus", "ak.ae", {"A", "d", "d", "r", "e", "s", "s", "", "B", "u", "s"});
        single("read", "R/W", "bk.aa-ac");
        row(c, "DataBus", "bk.ae", {"D", "a", "t", "a", "", "B", "u", "s"});
        row(c, "IR_ID", "da-ea.aa", {"I", "D", ":", "", "I", "R"});
        row(c, "IR_EX", "dd-ed.ad", {"E", "X", ":", "", "I", "R"});
        filler("_1", "dg-eg.ae");
        filler("_2", "dh-eh.aa");
        row(c, "IR_MEM", "dh-eh.ab", {"M", "E", "M", ":", "", "I", "R"});
        row(c, "IR_WB", "dk-ek.ae", {"W", "B", ":", "", "I", "R"});
        single("stallIF", "Stall_IF", "ca");
        single("stallID", "Stall_ID", "cd");
        single("stallEX", "Stall_EX", "cg");
        single("branchDecision", "Branch?", "ai");
        single("stallMEM", "Stall_MEM", "ck");
        row(c, "PC1", "fa.aa", {"I", "D", ":", "", "P", "C", "1"});
        filler("_3", "fd.ae");
        row(c, "A", "ga.aa", {"I", "D", ":", "", "A"});
        row(c, "B", "ha.aa", {"I", "D", ":", "", "B"});
        row(c, "IR1", "ia.aa", {"I", "D", ":", "", "I", "R", "1"});
        filler("_4", "id.ae");
        row(c, "D", "ja.aa", {"I", "D", ":", "", "D"});
        single("N", "N", "ff.aa-ab");
        single("Z", "Z", "ff.ad-ae");
        row(c, "ALUo", "gd.ad", {"E", "X", ":", "", "A", "L", "U", "o"});
        filler("_5", "gg.ae");
        row(c, "DMAR", "hd.ad", {"E", "X", ":", "", "D", "M", "A", "R"});
        filler("_7", "hg.ae");
        row(c, "SMDR", "jd.ad", {"E", "X", ":", "", "S", "M", "D", "R"});
        filler("_8", "jg.ae");
        filler("_6", "gh.aa");
        row(c, "ALUo1", "gh.ab", {"M", "E", "M", ":", "", "A", "L", "U", "o", "1"});
        filler("_9", "jh.aa");
        row(c, "LMDR", "jh.ab", {"M", "E", "M", ":", "", "L", "M", "D", "R"});
        filler("_10", "fk.aa");
        row(c, "Reg0", "fk.ae", {"R", "e", "g", "0"});
        row(c, "Reg1", "gk.ae", {"R", "e", "g", "1"});
        filler("_11", "hk.aa");
        row(c, "Reg2", "hk.ae", {"R", "e", "g", "2"});
        filler("_12", "ik.aa");
        row(c, "Reg3", "ik.ae", {"R", "e", "g", "3"});
        row(c, "Reg4", "jk.ae", {"R", "e", "g", "4"});
        filler("_13", "kk.aa");
        row(c, "Reg5", "kk.ae", {"R", "e", "g", "5"});
        filler("_14", "lk.aa");
        row(c, "Reg6", "lk.ae", {"R", "e", "g", "6"});
        filler("_15", "mk.aa");
        row(c, "Reg7", "mk.ae", {"R", "e", "g", "7"});
        return c;
    }();
    return list;
}

// Only the probes, in painting order.
inline std::vector<Component> probes()
{
    std::vector<Component> p;
    for (const Component& c : components())
        if (c.kind == Component::Probe)
            p.push_back(c);
    return p;
}

}  // namespace panel

#endif
