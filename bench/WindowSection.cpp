// The program's window under a private Xvfb: processor time while idle
// and while halted, the time from a key to the drawing it causes, and the
// time from the start to the finished first picture.
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchDriver.h"
#include "WindowWatch.h"
#include "XvfbServer.h"

namespace {

constexpr int idleSeconds = 5;
constexpr int presses = 20;
constexpr int starts = 5;
// No drawing for this long ends a picture; the first one waits longer,
// since the program may pause between laying out and drawing.
constexpr double pictureQuiet = 1.0, keyQuiet = 0.25;
constexpr double windowTimeout = 20, pictureLimit = 60;

int keepGoing(Display*, XErrorEvent*) { return 0; }

// Runs of the program in the server, one at a time, each followed from
// its start to its finished first picture.
class WindowRuns {
public:
    WindowRuns(const Options& options, XvfbServer& server)
        : options(options), server(server), watch(server.display)
    {
    }

    // Starts the program and returns once its first picture is finished:
    // seconds from the start to that picture's last drawing.
    double start(const std::vector<std::string>& extraArgs)
    {
        std::vector<std::string> argv{options.windowProgram};
        argv.insert(argv.end(), extraArgs.begin(), extraArgs.end());
        process = startProcess(argv, {"DISPLAY=" + server.name}, options.work + "/window.out",
                               options.work + "/window.err");
        if (process.pid < 0)
            fail("cannot start " + options.windowProgram);
        if (!watch.awaitWindow(windowTimeout))
            abandon("opened no window");
        Drawings first = watch.follow(pictureQuiet, pictureLimit);
        if (first.count == 0)
            abandon("drew nothing in its window");
        return first.last - process.started;
    }

    void end()
    {
        watch.release();
        endProcess(process);
    }

    // Processor time over idleSeconds of wall time, as a percentage of one
    // core.
    double idleLoad()
    {
        const double cpu = cpuSeconds(process.pid), wall = monotonicSeconds();
        watch.follow(idleSeconds, idleSeconds);
        return 100 * (cpuSeconds(process.pid) - cpu) / (monotonicSeconds() - wall);
    }

    // "1" and "0" by turns from the reset picture: every press flips a
    // switch, so every press changes the picture. Adds the times from each
    // press to its first and its last drawing.
    void pressKeys(std::vector<double>& first, std::vector<double>& last)
    {
        watch.focus();
        std::string before = watch.picture();
        for (int p = 0; p < presses; ++p) {
            const bool clock = p % 2 == 0;
            const double sent = watch.press(clock ? XK_1 : XK_0);
            Drawings drawn = watch.follow(keyQuiet, pictureLimit);
            std::string after = watch.picture();
            if (drawn.count == 0 || after == before)
                abandon(std::string("did not change its picture on key \"") + (clock ? "1" : "0") +
                        "\"");
            first.push_back(drawn.first - sent);
            last.push_back(drawn.last - sent);
            before = after;
        }
    }

private:
    const Options& options;
    XvfbServer& server;
    WindowWatch watch;
    StartedProcess process;

    [[noreturn]] void abandon(const std::string& why)
    {
        end();
        fail(options.windowProgram + " " + why + "; its standard error is in " + options.work +
             "/window.err");
    }
};

void printFigure(const std::string& figure, const std::string& value)
{
    std::printf("%-64s %s\n", figure.c_str(), value.c_str());
    std::fflush(stdout);
}

std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Median and range of times in seconds, as milliseconds.
std::string milliseconds(const std::vector<double>& seconds, const char* digits)
{
    const auto [least, most] = std::minmax_element(seconds.begin(), seconds.end());
    const std::string pattern = std::string("%.") + digits + "f";
    return format((pattern + " ms").c_str(), 1000 * median(seconds)) + " (least " +
           format(pattern.c_str(), 1000 * *least) + ", most " +
           format(pattern.c_str(), 1000 * *most) + ")";
}

}  // namespace

void windowSection(const Options& options)
{
    std::printf("\n");
    if (findOnPath("Xvfb").empty()) {
        std::printf("window section skipped: Xvfb is missing (apt-get install xvfb)\n");
        return;
    }
    XvfbServer server;
    if (!server.display) {
        std::printf("window section skipped: Xvfb did not start\n");
        return;
    }
    if (const char* missing = WindowWatch::missingExtension(server.display)) {
        std::printf("window section skipped: the X server lacks the %s extension\n", missing);
        return;
    }
    XSetErrorHandler(keepGoing);
    std::printf("window of %s under a private Xvfb: keys sent with XTEST, drawing timed by "
                "DAMAGE reports\n",
                options.windowProgram.c_str());
    printFigure("figure", "value");

    WindowRuns runs(options, server);
    std::vector<double> startup, first, last;
    double idle = 0;
    for (int s = 0; s < starts; ++s) {
        startup.push_back(runs.start({}));
        if (s == 0) {
            idle = runs.idleLoad();
            runs.pressKeys(first, last);
        }
        runs.end();
    }
    runs.start({"-K", "3"});
    const double haltedIdle = runs.idleLoad();
    runs.end();

    const std::string afterPicture =
        ", " + std::to_string(idleSeconds) + " s after the first picture";
    printFigure("idle CPU" + afterPicture, format("%.1f %% of one core", idle));
    printFigure("idle CPU when halted (-K 3)" + afterPicture,
                format("%.1f %% of one core", haltedIdle));
    const std::string ofPresses = ", median of " + std::to_string(presses) + " presses";
    printFigure("key to its first drawing (switch pane)" + ofPresses, milliseconds(first, "3"));
    printFigure("key to its last drawing (settled picture)" + ofPresses, milliseconds(last, "3"));
    printFigure("start to the finished first picture, median of " + std::to_string(starts) +
                    " starts",
                milliseconds(startup, "1"));
}
