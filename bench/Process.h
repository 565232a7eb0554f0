// Whole processes for the benchmark: run one, wait for it, time it.
#ifndef BENCH_PROCESS_H
#define BENCH_PROCESS_H

#include <string>
#include <vector>

struct ProcessRun {
    int status = -1;      // exit status, -1 when it did not exit normally
    double seconds = 0;   // wall time from start to end
};

// Runs argv (argv[0] looked up on PATH) with the extra NAME=value entries
// added to the environment, standard input from /dev/null and standard
// output and error into the two files.
ProcessRun runProcess(const std::vector<std::string>& argv,
                      const std::vector<std::string>& environment,
                      const std::string& outFile, const std::string& errFile);

// The program's path when PATH has it, else an empty text.
std::string findOnPath(const std::string& program);

#endif
