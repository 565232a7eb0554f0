// The command line: every option sets a global; -h prints the help and ends.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include "cmdLine.h"
#include "Getopt.h"

// Colour components for -C, -c and -S, stored as strtol reads them in decimal; nothing here holds
// them to the 0..255 the help names.
int red_fg = 0, green_fg = 0, blue_fg = 0;
int red_bg = 0, green_bg = 0, blue_bg = 0;
int red_sw = 0, green_sw = 0, blue_sw = 0;
int earlyExitFlag = 0;
// Each text buffer holds its copyWord limit plus the closing zero: 24 characters here and in
// CursorKeyString and WindowLabelString, 19 in XW_geometry.
char FunctionKeyString[25] = "";
char XW_geometry[20] = "";
char CursorKeyString[25] = "";
int connectMuxOnlyFlag = 0;
// -1 marks a flag number never set. The count grows with every accepted -p, so setting one flag
// number twice counts twice.
int profRunTimeFlag[16] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int numberOfProfRunTimeFlags = 0;
uint64_t stopTime = 0;
int displayTimeFlag = 0;
int userRunTimeFlag[16] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int numberOfUserRunTimeFlags = 0;
char WindowLabelString[25] = "";
int useXDisplay = 1;
// Set only when -z got all four coordinates; Sim then zooms the start view to them.
int zFlagSet = 0;
int zSetXa = 0, zSetYa = 0, zSetXb = 0, zSetYb = 0;

namespace {

const char* const helpText[] = {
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

// atoi and atol without their undefined behaviour on overflow.
int toInt(const char* s) { return static_cast<int>(std::strtol(s, nullptr, 10)); }

// Set by commandLine before any message is written; empty when argv holds no words.
const char* programName = "";

// Copies word into a buffer of size characters and the zero; a longer word
// is cut.
void copyWord(char option, char* buffer, size_t size, const char* word)
{
    // The test is against size, so a word of exactly size characters is copied whole without a
    // message; with size 24 a 30-character word keeps its first 24.
    if (std::strlen(word) > size) {
        std::cerr << programName << ": option -" << option << " word longer than " << size
                  << " characters, cut" << std::endl;
    }
    // strncpy leaves no zero when the word is at least size long, which is why the next line
    // writes one and why the buffer must hold size plus one characters.
    std::strncpy(buffer, word, size);
    buffer[size] = '\0';
}

// Takes the values of a multi-word option: the first from optarg, the rest
// from the following words. False (and a message) when words are missing;
// the option is then ignored.
bool takeValues(char option, int gargc, char** gargv, const char** values, int n)
{
    // optarg already holds the first value, so n minus one more words must remain; for "prog -z 1
    // 2 3" optind is 3 after getopt, two words remain, three are needed, and the option is
    // ignored.
    if (gargc - scanner::optind < n - 1) {
        std::cerr << programName << ": option -" << option << " needs " << n << " values, ignored"
                  << std::endl;
        // Moving optind to the end makes getopt's next call return -1, so the rest of the command
        // line is left unread.
        scanner::optind = gargc;
        return false;
    }
    values[0] = scanner::optarg;
    for (int k = 1; k < n; ++k)
        values[k] = gargv[scanner::optind++];
    return true;
}

void setColour(char option, int gargc, char** gargv, int& red, int& green, int& blue)
{
    const char* v[3] = {};
    if (!takeValues(option, gargc, gargv, v, 3))
        return;
    red = toInt(v[0]);
    green = toInt(v[1]);
    blue = toInt(v[2]);
}

void setRunTimeFlag(char option, int gargc, char** gargv, int* table, int& count)
{
    const char* v[2] = {};
    if (!takeValues(option, gargc, gargv, v, 2))
        return;
    // The flag number is read in decimal only, while the flag value below uses base 0: 010 is
    // eight and 0x10 sixteen.
    int flagNr = toInt(v[0]);
    // The range matches the sixteen entries of both flag tables.
    if (flagNr < 0 || flagNr > 15) {
        std::cerr << programName << ": option -" << option << " flag number " << flagNr
                  << " outside 0..15, ignored" << std::endl;
        return;
    }
    table[flagNr] = static_cast<int>(std::strtol(v[1], nullptr, 0));
    ++count;
}

void help()
{
    for (const char* line : helpText)
        std::cerr << line << std::endl;
    // Ends the program with status 0 before anything is built.
    std::exit(0);
}

}

void commandLine(int gargc, char** gargv)
{
    programName = gargc > 0 ? gargv[0] : "";
    int c;
    // A letter followed by a colon takes a word; the multi-word options take the rest through
    // takeValues.
    while ((c = scanner::getopt(gargc, gargv, "C:c:S:EF:g:K:hmp:T:tu:W:Xz:")) != -1) {
        const char option = static_cast<char>(c);
        switch (c) {
        case 'C': setColour(option, gargc, gargv, red_fg, green_fg, blue_fg); break;
        case 'c': setColour(option, gargc, gargv, red_bg, green_bg, blue_bg); break;
        case 'S': setColour(option, gargc, gargv, red_sw, green_sw, blue_sw); break;
        case 'E': earlyExitFlag = 1; break;
        // -F, -K and -W keep at most 24 characters, -g at most 19.
        case 'F': copyWord(option, FunctionKeyString, 24, scanner::optarg); break;
        case 'g': copyWord(option, XW_geometry, 19, scanner::optarg); break;
        case 'K': copyWord(option, CursorKeyString, 24, scanner::optarg); break;
        case 'h': help(); break;
        case 'm': connectMuxOnlyFlag = 1; break;
        case 'p':
            setRunTimeFlag(option, gargc, gargv, profRunTimeFlag, numberOfProfRunTimeFlags);
            break;
        case 'T':
            stopTime = static_cast<uint64_t>(std::strtol(scanner::optarg, nullptr, 10));
            break;
        // Each -t flips the setting, so giving it twice leaves the time display off.
        case 't': displayTimeFlag = !displayTimeFlag; break;
        case 'u':
            setRunTimeFlag(option, gargc, gargv, userRunTimeFlag, numberOfUserRunTimeFlags);
            break;
        case 'W': copyWord(option, WindowLabelString, 24, scanner::optarg); break;
        case 'X': useXDisplay = 0; break;
        case 'z': {
            const char* v[4] = {};
            if (takeValues(option, gargc, gargv, v, 4)) {
                zFlagSet = 1;
                zSetXa = toInt(v[0]);
                zSetYa = toInt(v[1]);
                zSetXb = toInt(v[2]);
                zSetYb = toInt(v[3]);
            }
            break;
        }
        // The '?' that getopt returns for an unknown letter or a missing word lands here; getopt
        // has already written its message while opterr is set.
        default: break;
        }
    }
}
