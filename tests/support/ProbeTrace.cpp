/*
 * Groups probe lines by label into histories, kept in the order they were painted. bit reads one
 * history. word and all read the bundle name[0] .. name[width-1] through bit.
 */
#include "ProbeTrace.h"

#include "ProbeLines.h"

namespace {

std::string bitLabel(const std::string& name, int k)
{
    return name + "[" + std::to_string(k) + "]";
}

}  // namespace

ProbeTrace::ProbeTrace(const std::string& err)
{
    for (const ProbeLine& p : probeLines(err))
        histories[p.label].push_back({p.time, p.value});
}

const ProbeTrace::History& ProbeTrace::history(const std::string& label) const
{
    static const History none;
    auto it = histories.find(label);
    return it == histories.end() ? none : it->second;
}

std::string ProbeTrace::bit(const std::string& label, Time t) const
{
    auto it = histories.find(label);
    if (it == histories.end())
        return "NO PROBE " + label;
    std::string v = "NOT YET";
    // Scans the whole history and keeps the last entry, in list order, whose time is at or before
    // t; until such an entry is found the result stays NOT YET.
    for (const auto& [time, value] : it->second)
        if (time <= t)
            v = value;
    return v;
}

long ProbeTrace::word(const std::string& name, Time t, int width) const
{
    long w = 0;
    for (int k = width - 1; k >= 0; --k) {
        const std::string v = bit(bitLabel(name, k), t);
        if (v != "ZERO" && v != "ONE")
            return -1;
        // Bits are read from the highest down: with name[1] ONE and name[0] ZERO at width 2, w
        // becomes 1 and then 2.
        w = w << 1 | (v == "ONE");
    }
    return w;
}

bool ProbeTrace::all(const std::string& name, Time t, const std::string& value, int width) const
{
    for (int k = 0; k < width; ++k)
        if (bit(bitLabel(name, k), t) != value)
            return false;
    return true;
}
