#include "Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

// The present environment with the extra entries, which replace entries of
// the same name.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& extra)
{
    std::vector<std::string> merged;
    for (char** e = environ; *e; ++e) {
        bool replaced = false;
        for (const std::string& x : extra)
            replaced |= std::strncmp(*e, x.c_str(), x.find('=') + 1) == 0;
        if (!replaced)
            merged.push_back(*e);
    }
    merged.insert(merged.end(), extra.begin(), extra.end());
    return merged;
}

std::vector<char*> pointers(std::vector<std::string>& texts)
{
    std::vector<char*> list;
    for (std::string& t : texts)
        list.push_back(&t[0]);
    list.push_back(nullptr);
    return list;
}

}  // namespace

double monotonicSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

StartedProcess startProcess(const std::vector<std::string>& argv,
                            const std::vector<std::string>& environment, const std::string& outFile,
                            const std::string& errFile)
{
    StartedProcess process;
    std::vector<std::string> args = argv, env = mergedEnvironment(environment);
    std::vector<char*> argp = pointers(args), envp = pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    process.started = monotonicSeconds();
    pid_t pid;
    if (posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data()) == 0)
        process.pid = pid;
    posix_spawn_file_actions_destroy(&actions);
    return process;
}

ProcessRun runProcess(const std::vector<std::string>& argv,
                      const std::vector<std::string>& environment, const std::string& outFile,
                      const std::string& errFile)
{
    ProcessRun run;
    StartedProcess process = startProcess(argv, environment, outFile, errFile);
    if (process.pid < 0)
        return run;
    int status = 0;
    while (waitpid(process.pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.seconds = monotonicSeconds() - process.started;
    if (WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    return run;
}

void endProcess(const StartedProcess& process) { endChild(process.pid); }

double cpuSeconds(pid_t pid)
{
    // utime and stime are the 14th and 15th fields; the name in parentheses
    // before them may hold spaces.
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string stat = text.str();
    size_t name = stat.rfind(')');
    if (name == std::string::npos)
        return -1;
    std::istringstream fields(stat.substr(name + 1));
    std::string field;
    for (int n = 3; n < 14 && fields >> field; ++n) {
    }
    unsigned long long user = 0, system = 0;
    if (!(fields >> user >> system))
        return -1;
    return double(user + system) / double(sysconf(_SC_CLK_TCK));
}
