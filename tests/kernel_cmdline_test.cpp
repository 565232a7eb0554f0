// The option globals that commandLine sets, and the scanner's own rules,
// checked in-process.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "Getopt.h"
#include "cmdLine.h"

namespace {

// Puts back the starting value of each global that these tests read after commandLine, so one
// test's options never show up in the next. The display flag starts at 1 because -X clears it, and
// unset flag-table entries hold -1.
void resetOptions()
{
    red_fg = green_fg = blue_fg = red_bg = green_bg = blue_bg = red_sw = green_sw = blue_sw = 0;
    earlyExitFlag = connectMuxOnlyFlag = displayTimeFlag = zFlagSet = 0;
    zSetXa = zSetYa = zSetXb = zSetYb = 0;
    useXDisplay = 1;
    stopTime = 0;
    FunctionKeyString[0] = CursorKeyString[0] = WindowLabelString[0] = XW_geometry[0] = '\0';
    // Sixteen entries each, which matches the 0..15 range that the -p warning names.
    for (int i = 0; i < 16; ++i)
        profRunTimeFlag[i] = userRunTimeFlag[i] = -1;
    numberOfProfRunTimeFlags = numberOfUserRunTimeFlags = 0;
    // Restarting at 1 makes the scan skip the program name; otherwise a second parse would begin
    // wherever the previous one stopped.
    scanner::optind = 1;
}

// Runs commandLine over the words; returns what it wrote on standard error.
std::string parse(std::vector<std::string> words)
{
    resetOptions();
    // commandLine takes the first word as the program name, and that name is the prefix of every
    // warning it prints.
    words.insert(words.begin(), "korvat");
    std::vector<char*> argv;
    // Each pointer aims into a string owned by the by-value parameter, which is not resized
    // afterwards, so the pointers stay valid until parse returns.
    for (std::string& w : words)
        argv.push_back(&w[0]);
    // The null entry ends the list as in a real argv, and the count passed below leaves it out.
    argv.push_back(nullptr);
    testing::internal::CaptureStderr();
    commandLine(static_cast<int>(words.size()), argv.data());
    return testing::internal::GetCapturedStderr();
}

TEST(KernelOptions, ColoursAndTheirFurtherWords)
{
    EXPECT_EQ(parse({"-C", "10", "20", "30", "-X"}), "");
    EXPECT_EQ(red_fg, 10);
    EXPECT_EQ(green_fg, 20);
    EXPECT_EQ(blue_fg, 30);
    EXPECT_EQ(useXDisplay, 0);

    // Further colour words are taken as they stand, even when they look like options: "-X" becomes
    // green 0 (hence green_fg 0 and blue_fg 30), so the display stays on.
    parse({"-C", "10", "-X", "30"});
    EXPECT_EQ(green_fg, 0);
    EXPECT_EQ(blue_fg, 30);
    EXPECT_EQ(useXDisplay, 1);

    // In "-C10" the first value shares the option's word, and the other two come from the words
    // that follow.
    parse({"-C10", "20", "30", "-c", "1", "2", "3", "-S", "4", "5", "6"});
    EXPECT_EQ(red_fg, 10);
    EXPECT_EQ(blue_bg, 3);
    EXPECT_EQ(red_sw, 4);
    EXPECT_EQ(blue_sw, 6);

    // A repeated option overwrites the earlier values.
    parse({"-C", "1", "2", "3", "-C", "7", "8", "9"});
    EXPECT_EQ(red_fg, 7);
}

TEST(KernelOptions, FlagTables)
{
    // Values are read with C base prefixes, so "0x10" gives 16 and "010" gives 8.
    parse({"-p", "3", "0x10", "-u", "0", "010", "-u", "1", "12"});
    EXPECT_EQ(profRunTimeFlag[3], 16);
    EXPECT_EQ(numberOfProfRunTimeFlags, 1);
    EXPECT_EQ(userRunTimeFlag[0], 8);
    EXPECT_EQ(userRunTimeFlag[1], 12);
    EXPECT_EQ(userRunTimeFlag[2], -1);
    EXPECT_EQ(numberOfUserRunTimeFlags, 2);

    // An out-of-range flag number is reported and not counted, and scanning goes on, as the -X
    // after it still takes effect.
    EXPECT_EQ(parse({"-p", "16", "5", "-X"}),
              "korvat: option -p flag number 16 outside 0..15, ignored\n");
    EXPECT_EQ(numberOfProfRunTimeFlags, 0);
    EXPECT_EQ(useXDisplay, 0);
}

TEST(KernelOptions, TimeToggleStopAndFlags)
{
    parse({"-tX"});
    EXPECT_EQ(displayTimeFlag, 1);
    EXPECT_EQ(useXDisplay, 0);
    // -t toggles, so giving it twice leaves it off.
    parse({"-t", "-t"});
    EXPECT_EQ(displayTimeFlag, 0);
    parse({"-T100", "-E", "-m"});
    EXPECT_EQ(stopTime, 100u);
    EXPECT_EQ(earlyExitFlag, 1);
    EXPECT_EQ(connectMuxOnlyFlag, 1);
    parse({"-T", "0"});
    EXPECT_EQ(stopTime, 0u);
    // Trailing non-digits are dropped: "12x" gives 12.
    parse({"-T", "12x"});
    EXPECT_EQ(stopTime, 12u);
}

TEST(KernelOptions, WordsAndZoom)
{
    parse({"-F", "23589DD", "-K", "0003", "-W", "lab", "-g", "1000x900+100+50"});
    EXPECT_STREQ(FunctionKeyString, "23589DD");
    EXPECT_STREQ(CursorKeyString, "0003");
    EXPECT_STREQ(WindowLabelString, "lab");
    EXPECT_STREQ(XW_geometry, "1000x900+100+50");

    EXPECT_EQ(parse({"-W", std::string(30, 'w')}),
              "korvat: option -W word longer than 24 characters, cut\n");
    EXPECT_EQ(std::string(WindowLabelString), std::string(24, 'w'));
    EXPECT_EQ(parse({"-g", std::string(25, '9')}),
              "korvat: option -g word longer than 19 characters, cut\n");
    EXPECT_EQ(std::strlen(XW_geometry), 19u);

    parse({"-z", "1", "2", "3", "4"});
    EXPECT_EQ(zFlagSet, 1);
    EXPECT_EQ(zSetXa, 1);
    EXPECT_EQ(zSetYb, 4);
    // With only three values -z is rejected as a whole, and zFlagSet stays 0.
    EXPECT_EQ(parse({"-z", "1", "2", "3"}), "korvat: option -z needs 4 values, ignored\n");
    EXPECT_EQ(zFlagSet, 0);
}

TEST(KernelOptions, ScannerErrorsAndStops)
{
    EXPECT_EQ(parse({"-q", "-X"}), "korvat: illegal option -- q\n");
    EXPECT_EQ(useXDisplay, 0);
    EXPECT_EQ(parse({"-T"}), "korvat: option requires an argument -- T\n");
    EXPECT_EQ(stopTime, 0u);
    // Each of these ends the scan before the -X that follows: a lone hyphen, "--", a word starting
    // "--", and a plain word.
    const std::vector<std::string> stops[] = {
        {"-", "-X"}, {"--", "-X"}, {"--x", "-X"}, {"file", "-X"}};
    for (const auto& words : stops) {
        EXPECT_EQ(parse(words), "");
        EXPECT_EQ(useXDisplay, 1) << words[0];
    }
    // A lone hyphen is not consumed, a double one is.
    parse({"-"});
    EXPECT_EQ(scanner::optind, 1);
    parse({"--"});
    EXPECT_EQ(scanner::optind, 2);
}

TEST(KernelOptions, ScannerReturnsAndIndex)
{
    std::string w0 = "prog", w1 = "-ab", w2 = "-cval", w3 = "-c", w4 = "next", w5 = "rest";
    char* argv[] = {&w0[0], &w1[0], &w2[0], &w3[0], &w4[0], &w5[0], nullptr};
    scanner::optind = 1;
    EXPECT_EQ(scanner::getopt(6, argv, "abc:"), 'a');
    EXPECT_EQ(scanner::optarg, nullptr);
    // optind stays on "-ab" until its last letter has been returned.
    EXPECT_EQ(scanner::optind, 1);
    EXPECT_EQ(scanner::getopt(6, argv, "abc:"), 'b');
    EXPECT_EQ(scanner::optind, 2);
    EXPECT_EQ(scanner::getopt(6, argv, "abc:"), 'c');
    EXPECT_STREQ(scanner::optarg, "val");
    EXPECT_EQ(scanner::getopt(6, argv, "abc:"), 'c');
    EXPECT_STREQ(scanner::optarg, "next");
    EXPECT_EQ(scanner::optind, 5);
    // "rest" is not an option, so the scan ends with optind left pointing at it.
    EXPECT_EQ(scanner::getopt(6, argv, "abc:"), -1);
    EXPECT_EQ(scanner::optind, 5);

    const char* text = "C:c:";
    EXPECT_EQ(scanner::index(text, 'c'), text + 2);
    EXPECT_EQ(scanner::index(text, 'x'), nullptr);
    // As with strchr, looking for the terminator finds it at the end of the text.
    EXPECT_EQ(scanner::index(text, '\0'), text + 4);
}

TEST(KernelOptions, ScannerQuietWithoutOpterr)
{
    resetOptions();
    std::string w0 = "prog", w1 = "-y";
    char* argv[] = {&w0[0], &w1[0], nullptr};
    scanner::opterr = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(scanner::getopt(2, argv, "x"), '?');
    EXPECT_EQ(scanner::optopt, 'y');
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // opterr is shared by all tests, so it is set back to its default.
    scanner::opterr = 1;
}

}
