/*
 * Runs a child with its standard output and standard error on two pipes, and reads both until they
 * close or a deadline passes. It then kills the child if time ran out and reaps it. runCircuit
 * only puts the circuit path before the arguments, and splitLines cuts the collected text into
 * lines.
 */
#include "RunProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "Process.h"

namespace {

// Reads both pipes to their ends or until the deadline; false on timeout.
bool collect(int outFd, int errFd, RunResult& result, double deadline)
{
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    char buf[65536];
    while (open > 0) {
        const double left = deadline - monotonicSeconds();
        if (left <= 0)
            return false;
        // One millisecond is added so that a remainder under a millisecond does not become a zero
        // timeout; a poll that returns nothing or fails goes back to the deadline check.
        int n = poll(fds, 2, static_cast<int>(left * 1000) + 1);
        if (n <= 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            // A hang-up or an error counts as readable, so a closed pipe is read to its end; a
            // closed slot has fd -1, which poll ignores.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            ssize_t got = read(fds[i].fd, buf, sizeof buf);
            if (got > 0) {
                sinks[i]->append(buf, static_cast<size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                fds[i].fd = -1;
                --open;
            }
        }
    }
    return true;
}

}  // namespace

RunResult runProgram(const std::vector<std::string>& argv,
                     const std::vector<std::string>& environment, int timeoutSeconds)
{
    RunResult result;
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return result;
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return result;
    }
    const double deadline = monotonicSeconds() + timeoutSeconds;
    const pid_t pid = spawnChild(argv, environment, {out[1], err[1]});
    // The parent closes its write ends so that the reads can see end of file once the other
    // holders of the write ends have closed them.
    close(out[1]);
    close(err[1]);
    if (pid > 0) {
        result.timedOut = !collect(out[0], err[0], result, deadline);
        if (result.timedOut)
            kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // status keeps -1 after a timeout or when the child ended by a signal.
        if (!result.timedOut && WIFEXITED(status))
            result.status = WEXITSTATUS(status);
    }
    close(out[0]);
    close(err[0]);
    return result;
}

std::string circuitPath(const std::string& name)
{
    return std::string(CIRCUIT_DIR) + "/tc_" + name;
}

RunResult runCircuit(const std::string& name, const std::vector<std::string>& args,
                     const std::vector<std::string>& environment, int timeoutSeconds)
{
    std::vector<std::string> argv = {circuitPath(name)};
    argv.insert(argv.end(), args.begin(), args.end());
    return runProgram(argv, environment, timeoutSeconds);
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
