// The real program's start-up and command line: legends, help, the option
// scanner's messages and stops, and the limits of the option words.
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <vector>
#include "RunProgram.h"

namespace {

using Lines = std::vector<std::string>;

// Path of the built program. Scanner messages begin with it, because they quote the program name
// it was started with.
const std::string program = KORVAT_BIN;

// Runs the program with its path as the first word, so messages quoting that word match program.
// Each caller checks timedOut before trusting the output.
RunResult korvat(std::vector<std::string> args)
{
    // No X server: a run without -X reports that it runs headless.
    unsetenv("DISPLAY");
    args.insert(args.begin(), program);
    return runProgram(args, {}, 60);
}

// A standard ANSI colour swatch: black text on 256-colour background colour, three spaces, then a
// reset.
std::string swatch(int colour) { return "\033[30;48;5;" + std::to_string(colour) + "m   \033[0m"; }

// The exact text written on standard output at start-up: function keys, control keys, then a
// swatch for each signal value. It is compared byte for byte, so the tabs, the trailing spaces and
// the blank lines all matter.
std::string legends()
{
    const char* keys[] = {
        "F1 Reset Simulation to Time Zero (restart)",
        "F2 Toggle Interconnecting Lines Drawing",
        "F3 Toggle Component Labels Drawing",
        "F4 Toggle Connection Tabs Drawing",
        "F5 Toggle Interconnecting Lines Labeling (show signal names !)",
        "F6 Toggle Time, QueueLength, Slowness Display",
        "F7 Toggle Interconnecting Lines for Mux'es Only",
        "F8 Toggle SuperProbe Display",
        "F9 Toggle Windowing Mode",
        "F10 Exit",
        "",
        "Control-a:  give the least detail (with macros)",
        "Control-n:  give a little less detail (with macros)",
        "Control-m:  give a little more detail (with macros)",
        "Control-z:  give the most detail (with macros)",
        "Control-l:  re-paint",
        "",
    };
    std::string text;
    for (const char* k : keys)
        text += std::string(k) + "\n";
    text += swatch(151) + " <-- ZERO signal\t\t" + swatch(208) + " <-- XXX signal    \n";
    text += swatch(28) + " <-- ONE signal\t\t" + swatch(222) + " <-- HIZ signal    \n";
    text += "\t\t\t\t" + swatch(231) + " <-- UNINITIALIZED signal    \n\n";
    return text;
}

// Help text on standard error, compared line by line; the trailing space after "<flag>" is part of
// the expected text.
const Lines helpLines = {
    "Command line options:",
    " Colors (ForeGround,BackGround,SubWindow) (0-255 for each component)",
    "  -C <redFG> <greenFG> <blueFG>",
    "  -c <redBG> <greenBG> <blueBG>",
    "  -S <redSW> <greenSW> <blueSW>",
    " Early Exit",
    "  -E",
    " Function Key Operate",
    "  -F <string of operations> ops from {23456789HUDE}>",
    "     {H:Home; U:PgUp; D:PgDn; E:End}",
    "   for example:  -F 23589DD",
    " Geometry (standard X Window geometry format)",
    "  -g wxh+x+y",
    "   for example:  -g 1000x900+100+50",
    " Cursor Key Operate",
    "  -K <digit string> , digits from {0123}>",
    "     {0:left; 1:up; 2:right; 3:down}",
    "   for example:  -K 0003",
    " ProfRunTimeFlags",
    "  -p <flagNr> <flag> ",
    "   (flag[0..15]: octal, hex or int accepted)",
    " StopTime",
    "  -T <time>",
    " Time Display",
    "  -t",
    " UserRunTimeFlags",
    "  -u <flagNr> <flag> ",
    "   (flag[0..15]: octal, hex or int accepted)",
    " WindowLabelString",
    "  -W <windowLabel>",
    " Don't use X-Display",
    "  -X",
    " ZoomIn (to upper left and lower right coordinates)",
    "  -z <xul> <yul> <xlr> <ylr>",
    " Help",
    "  -h",
};

// Expected standard error of a run whose scanner complains first and then meets -h: the
// complaints, then the help.
Lines withHelp(Lines first)
{
    first.insert(first.end(), helpLines.begin(), helpLines.end());
    return first;
}

// Only a whole line matches; text inside a longer line does not count.
bool hasLine(const std::string& text, const std::string& line)
{
    for (const std::string& l : splitLines(text))
        if (l == line)
            return true;
    return false;
}

const std::string noWindow = "Unable to open X Window";

TEST(KernelCommandLine, HelpPrintsLegendsAndHelpAndExits)
{
    RunResult r = korvat({"-h"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, legends());
    EXPECT_EQ(splitLines(r.err), helpLines);
    // The last character is checked on its own, so a missing final newline is caught.
    EXPECT_EQ(r.err.back(), '\n');
}

TEST(KernelCommandLine, ScannerMessages)
{
    struct Case {
        std::vector<std::string> args;
        Lines firstErrLines;
    } cases[] = {
        // An unknown letter is reported and scanning goes on to -h.
        {{"-q", "-h"}, {program + ": illegal option -- q"}},
        {{"-:", "-h"}, {program + ": illegal option -- :"}},
        // In one word: t is known, y is not, h still follows.
        {{"-tyh"}, {program + ": illegal option -- y"}},
    };
    for (const Case& c : cases) {
        RunResult r = korvat(c.args);
        ASSERT_FALSE(r.timedOut);
        // Illegal options are reported, yet the run still exits with status 0.
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(splitLines(r.err), withHelp(c.firstErrLines));
    }
}

TEST(KernelCommandLine, MissingArgumentEndsScanning)
{
    // -X and -E come before the bare -T, so they are already scanned when the scanner stops. The
    // missing noWindow line shows the run honours them.
    RunResult r = korvat({"-X", "-E", "-T"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(splitLines(r.err).front(), program + ": option requires an argument -- T");
    EXPECT_FALSE(hasLine(r.err, noWindow));
}

TEST(KernelCommandLine, LettersShareAWordAndArgumentsAttach)
{
    // -X inside -tX and -E attached: no window is tried.
    RunResult r = korvat({"-tXE"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(hasLine(r.err, noWindow));
    EXPECT_EQ(r.out, legends());
}

TEST(KernelCommandLine, ScanningStopsAtNonOptionWords)
{
    // The stop time is read; the -X after the stopping word is not.
    const std::vector<std::string> stops[] = {{"-"}, {"--"}, {"--foo"}, {"file"}};
    for (const auto& stop : stops) {
        std::vector<std::string> args = {"-T", "30"};
        args.insert(args.end(), stop.begin(), stop.end());
        args.push_back("-X");
        args.push_back("-h");
        RunResult r = korvat(args);
        ASSERT_FALSE(r.timedOut) << stop[0];
        EXPECT_EQ(r.status, 0) << stop[0];
        // A window attempt shows that the -X after the stop word went unscanned. The missing help
        // shows the same for -h.
        EXPECT_TRUE(hasLine(r.err, noWindow)) << stop[0];
        EXPECT_FALSE(hasLine(r.err, "Command line options:")) << stop[0];
    }
}

TEST(KernelCommandLine, FurtherWordsAreTakenWhateverTheyHold)
{
    // -C 10 -X 30 takes -X as the green value: a window is still tried.
    RunResult r = korvat({"-E", "-C", "10", "-X", "30"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(hasLine(r.err, noWindow));
    // Here -C takes 10 from its own word and 20 and 30 as further words, so the -X that follows is
    // scanned.
    RunResult attached = korvat({"-E", "-C10", "20", "30", "-X"});
    EXPECT_FALSE(hasLine(attached.err, noWindow));
}

TEST(KernelCommandLine, OverlongWordsAreCut)
{
    // One character over the limits of 24 and 19 named in the messages.
    const std::string word25(25, '2');
    const std::string word20(20, '1');
    struct Case {
        std::string option, word, message;
    } cases[] = {
        {"-F", word25, ": option -F word longer than 24 characters, cut"},
        {"-K", word25, ": option -K word longer than 24 characters, cut"},
        {"-W", word25, ": option -W word longer than 24 characters, cut"},
        {"-g", word20, ": option -g word longer than 19 characters, cut"},
    };
    for (const Case& c : cases) {
        RunResult r = korvat({"-X", "-E", c.option, c.word});
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, 0) << c.option;
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(splitLines(r.err).front(), program + c.message);
    }
    // At the limit nothing is said.
    RunResult r = korvat({"-X", "-E", "-W", std::string(24, 'w'), "-g", std::string(19, '1')});
    EXPECT_EQ(r.err.find(program + ": option"), std::string::npos);
}

TEST(KernelCommandLine, FlagNumbersOutsideTheTableAreIgnored)
{
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"-p", "16", "1"}, ": option -p flag number 16 outside 0..15, ignored"},
        {{"-u", "-1", "0x10"}, ": option -u flag number -1 outside 0..15, ignored"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("-X");
        args.push_back("-E");
        RunResult r = korvat(args);
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, 0);
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(splitLines(r.err).front(), program + c.message);
        // The flag word was consumed: -X and -E were scanned.
        EXPECT_FALSE(hasLine(r.err, noWindow));
    }
    // Numbers 15 and 0 lie inside the table, and 010 is read as an octal value.
    RunResult fine = korvat({"-p", "15", "1", "-u", "0", "010", "-X", "-E"});
    EXPECT_EQ(fine.err.find(program + ": option"), std::string::npos);
}

TEST(KernelCommandLine, MissingFurtherWordsIgnoreTheOption)
{
    struct Case {
        std::string option;
        int given;  // values present after the option letter
        int needed;
    } cases[] = {
        {"-C", 2, 3}, {"-c", 1, 3}, {"-S", 2, 3}, {"-p", 1, 2}, {"-u", 1, 2}, {"-z", 3, 4},
    };
    // Each option is given one or more values too few; the message names how many it needs.
    for (const Case& c : cases) {
        std::vector<std::string> args = {"-X", "-E", c.option};
        for (int k = 0; k < c.given; ++k)
            args.push_back(std::to_string(k + 1));
        RunResult r = korvat(args);
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, 0) << c.option;
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(splitLines(r.err).front(), program + ": option " + c.option + " needs " +
                                                 std::to_string(c.needed) + " values, ignored");
    }
}

}
