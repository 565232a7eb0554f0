// Helpers of the medium- and large-scale component tests: pick out a
// headless run's probe histories and its other lines, and model what a
// transition request queues.
#ifndef MSI_LINES_H
#define MSI_LINES_H
#include <map>
#include <string>
#include <vector>
#include "ProbeLines.h"
#include "RunProgram.h"
#include "ValueLetters.h"

namespace msiTest {

inline bool isCountLine(const std::string& l)
{
    return l.rfind("There are ", 0) == 0 && (l.find(" components.") != std::string::npos ||
                                             l.find(" signals.") != std::string::npos);
}

// Every probe's lines as "time value", keeping of the lines at time 0 only
// the last (the first cycle's), so the start-up drawing does not count.
inline std::map<std::string, std::vector<std::string>> histories(const std::string& err)
{
    std::map<std::string, std::vector<std::string>> h;
    for (const ProbeLine& p : probeLines(err)) {
        std::vector<std::string>& lines = h[p.label];
        if (p.time == 0)
            lines.clear();
        lines.push_back(std::to_string(p.time) + " " + p.value);
    }
    return h;
}

// The lines of standard error that are neither probe lines nor counts.
inline std::vector<std::string> reports(const std::string& err)
{
    std::vector<std::string> rest;
    for (const std::string& l : otherLines(err))
        if (!isCountLine(l))
            rest.push_back(l);
    return rest;
}

// What a probe on one wire shows when a component requests the values of
// requests (time, value), spaced further apart than the lazy delay, on a
// wire that starts UNINITIALIZED: the transition table of the scheduler.
inline std::vector<std::string>
modelled(const std::vector<std::pair<long long, std::string>>& requests, int quick, int lazy)
{
    std::vector<std::string> lines = {"0 UNINITIALIZED"};
    std::string scheduled = "UNINITIALIZED", present = "UNINITIALIZED";
    // Queues v at t; the scheduled value is the last one queued.
    auto apply = [&](long long t, const std::string& v) {
        if (v != present)
            lines.push_back(std::to_string(t) + " " + v);
        present = scheduled = v;
    };
    for (const auto& r : requests) {
        const std::string& v = r.second;
        long long q = r.first + quick, l = r.first + lazy;
        const std::string s = scheduled;
        if (v == s)
            continue;
        bool determinate = v == "ZERO" || v == "ONE";
        if (s == "XXX") {
            apply(l, v == "UNINITIALIZED" ? "HIZ" : v);
        } else if (v == "HIZ") {
            apply(l, v);
        } else if (v == "UNINITIALIZED") {
            if (s == "ZERO")
                apply(l, "HIZ");
            else if (s == "ONE")
                apply(l, "UNINITIALIZED");
            else
                apply(q, "XXX");
        } else if (v == "XXX") {
            apply(s == "ONE" ? l : q, "XXX");
        } else if (determinate) {
            apply(q, "XXX");
            apply(l, v);
        }
    }
    return lines;
}

}  // namespace msiTest

namespace msiTest {

// "0:U 13:X 17:1" as probe history entries, each time:letter of a value.
inline std::vector<std::string> hist(const std::string& text)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        size_t j = text.find(' ', i);
        if (j == std::string::npos)
            j = text.size();
        std::string item = text.substr(i, j - i);
        i = j + 1;
        if (item.empty())
            continue;
        const size_t colon = item.find(':');
        const char letter = colon + 2 == item.size() ? item.back() : '?';
        out.push_back(item.substr(0, colon) + " " + valueName(letter));
    }
    return out;
}

}  // namespace msiTest

#endif
