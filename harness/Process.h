// Whole processes for the benchmark: run one, wait for it, time it; or
// start one, watch it and end it.
#ifndef HARNESS_PROCESS_H
#define HARNESS_PROCESS_H

#include <sys/types.h>

#include <string>
#include <vector>

#include "Host.h"

struct ProcessRun {
    int status = -1;     // exit status, -1 when it did not exit normally
    double seconds = 0;  // wall time from start to end
};

// Runs argv (argv[0] looked up on PATH) with the extra NAME=value entries
// added to the environment, standard input from /dev/null and standard
// output and error into the two files.
ProcessRun runProcess(const std::vector<std::string>& argv,
                      const std::vector<std::string>& environment, const std::string& outFile,
                      const std::string& errFile);

// A process started and not yet waited for.
struct StartedProcess {
    pid_t pid = -1;      // -1 when it could not be started
    double started = 0;  // monotonicSeconds() just before the start
};

// Starts argv as runProcess does and returns at once.
StartedProcess startProcess(const std::vector<std::string>& argv,
                            const std::vector<std::string>& environment, const std::string& outFile,
                            const std::string& errFile);

// Ends a started process, as endChild does.
void endProcess(const StartedProcess& process);

// Processor time, user and system, that a running child has used so far.
double cpuSeconds(pid_t pid);

double monotonicSeconds();

#endif
