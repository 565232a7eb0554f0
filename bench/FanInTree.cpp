// Wide gates as trees of narrow ones: AND, OR and XOR are associative, so
// groups of inputs are joined by the non-inverting kind and the root gate,
// of the original kind, inverts where the original does.
#include "Netlist.h"

#include <set>

namespace {

GateKind joiningKind(GateKind kind)
{
    switch (kind) {
    case GateKind::Nand: return GateKind::And;
    case GateKind::Nor: return GateKind::Or;
    case GateKind::Xnor: return GateKind::Xor;
    default: return kind;
    }
}

}  // namespace

void limitFanIn(Netlist& netlist, int maxInputs)
{
    std::set<std::string> taken(netlist.names.begin(), netlist.names.end());
    std::vector<NetGate> gates;
    for (const NetGate& wide : netlist.gates) {
        std::vector<int> level = wide.inputs;
        int part = 0;
        while (static_cast<int>(level.size()) > maxInputs) {
            // Balanced groups, so that no group is left with a single input.
            size_t groups = (level.size() + maxInputs - 1) / maxInputs;
            std::vector<int> next;
            size_t start = 0;
            for (size_t g = 0; g < groups; ++g) {
                size_t end = level.size() * (g + 1) / groups;
                std::string name;
                do
                    name = netlist.names[wide.output] + "_" + std::to_string(++part);
                while (!taken.insert(name).second);
                int net = static_cast<int>(netlist.names.size());
                netlist.names.push_back(name);
                gates.push_back(
                    NetGate{joiningKind(wide.kind), net,
                            std::vector<int>(level.begin() + start, level.begin() + end)});
                next.push_back(net);
                start = end;
            }
            level = next;
        }
        gates.push_back(NetGate{wide.kind, wide.output, level});
    }
    netlist.gates = gates;
}
