/*
 * Helpers that the driver's sections share. fail ends the run. median condenses repeated timings.
 * runKorvat starts the simulator with its settings passed as environment entries and its output
 * redirected into dir/korvat.out and dir/korvat.err. kernelCounters reads the counter line back
 * out of that error text.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "BenchDriver.h"

void fail(const std::string& line)
{
    // Flushing standard output first keeps table rows that were already printed ahead of the error
    // line.
    std::cout << std::flush;
    std::cerr << "bench_driver: " << line << std::endl;
    std::exit(1);
}

// The vector is taken by value because it is sorted in place. For example, {3, 1, 2} gives 2, and
// {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    // A single stream check after the write catches both a failed open and a failed write.
    out << text;
    if (!out)
        fail("cannot write " + path);
}

ProcessRun runKorvat(const Tools& tools, const std::string& dir, const std::string& netlist,
                     const std::vector<std::string>& environment, unsigned long long end)
{
    std::vector<std::string> env = environment;
    env.push_back("BENCH_NETLIST=" + netlist);
    ProcessRun run = runProcess({tools.korvat, "-X", "-T", std::to_string(end)}, env,
                                dir + "/korvat.out", dir + "/korvat.err");
    if (run.status != 0)
        fail("Korvat on " + netlist + " ended with status " + std::to_string(run.status) +
             "; its standard error is in " + dir + "/korvat.err");
    return run;
}

std::map<std::string, unsigned long long> kernelCounters(const std::string& err)
{
    std::map<std::string, unsigned long long> counters;
    const std::string mark = "Kernel counters:";
    // rfind picks the last "Kernel counters:" line when the text holds several.
    size_t at = err.rfind(mark);
    if (at == std::string::npos)
        return counters;
    size_t start = at + mark.size();
    // When that line has no newline, find returns npos and the substring runs to the end of the
    // text.
    std::istringstream fields(err.substr(start, err.find('\n', at) - start));
    std::string field;
    while (fields >> field) {
        // Fields without '=' are skipped. For example, "cycles=12 evaluations=40" gives {cycles:
        // 12, evaluations: 40}.
        size_t equals = field.find('=');
        if (equals != std::string::npos)
            counters[field.substr(0, equals)] = std::stoull(field.substr(equals + 1));
    }
    return counters;
}
