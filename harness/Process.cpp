#include "Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

// The program that argv[0] names, or an empty text when none can be run.
std::string programPath(const std::string& name)
{
    if (name.find('/') == std::string::npos)
        return findOnPath(name);
    return access(name.c_str(), X_OK) == 0 ? name : "";
}

int openForWriting(const std::string& path)
{
    return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

// The child's descriptors 0 to 3 (or 0 to 2 when the last is -1) become
// these; it keeps no other.
struct Arrangement {
    int fds[4];
    int kept() const { return fds[3] >= 0 ? 4 : 3; }
};

// Only the child itself can ask for a signal at its parent's end, so such
// a child is forked.
pid_t forkEndingWithParent(const std::string& program, char* const* argp, char* const* envp,
                           const Arrangement& arrangement)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    for (int target = 0; target < arrangement.kept(); ++target) {
        dup2(arrangement.fds[target], target);
        // A dup2 onto itself would keep the close-on-exec flag.
        fcntl(target, F_SETFD, 0);
    }
    closefrom(arrangement.kept());
    execve(program.c_str(), argp, envp);
    _exit(127);
}

// Spawned, the child does not copy this process's memory as a fork would:
// quicker, and the benchmark times whole processes.
pid_t spawn(const std::string& program, char* const* argp, char* const* envp,
            const Arrangement& arrangement)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int target = 0; target < arrangement.kept(); ++target)
        posix_spawn_file_actions_adddup2(&actions, arrangement.fds[target], target);
    posix_spawn_file_actions_addclosefrom_np(&actions, arrangement.kept());
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argp, envp) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

}  // namespace

pid_t spawnChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                 const ChildDescriptors& descriptors, bool endsWithParent)
{
    const std::string program = argv.empty() ? "" : programPath(argv[0]);
    if (program.empty())
        return -1;
    std::vector<std::string> args = argv, env = mergedEnvironment(environment);
    std::vector<char*> argp = pointers(args), envp = pointers(env);
    const int devnull = open("/dev/null", O_RDWR | O_CLOEXEC);
    const Arrangement arrangement{{devnull, descriptors.out >= 0 ? descriptors.out : devnull,
                                   descriptors.err >= 0 ? descriptors.err : devnull,
                                   descriptors.third}};
    const pid_t pid = endsWithParent
                          ? forkEndingWithParent(program, argp.data(), envp.data(), arrangement)
                          : spawn(program, argp.data(), envp.data(), arrangement);
    if (devnull >= 0)
        close(devnull);
    return pid;
}

StartedProcess startProcess(const std::vector<std::string>& argv,
                            const std::vector<std::string>& environment, const std::string& outFile,
                            const std::string& errFile)
{
    StartedProcess process;
    process.started = monotonicSeconds();
    const int out = openForWriting(outFile), err = openForWriting(errFile);
    if (out >= 0 && err >= 0)
        process.pid = spawnChild(argv, environment, {out, err});
    if (out >= 0)
        close(out);
    if (err >= 0)
        close(err);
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
    const std::string stat = fileText("/proc/" + std::to_string(pid) + "/stat");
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
