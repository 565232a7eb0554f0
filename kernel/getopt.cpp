// The option scanner: no reordering of words; scanning stops at the first
// word that is not an option.
#include <iostream>
#include "Getopt.h"

namespace scanner {

// Starts at 1 to pass the program name; takeValues in the command line also advances it.
int optind = 1;
int opterr = 1;
int optopt = 0;
char* optarg = nullptr;

namespace {
char emptyText[] = "";
const char* place = emptyText;  // rest of the word being scanned
}

// The character is compared before the end test, so searching for the zero returns the terminator,
// not null.
const char* index(const char* sp, char c)
{
    for (;; ++sp) {
        if (*sp == c)
            return sp;
        if (*sp == '\0')
            return nullptr;
    }
}

int getopt(int nargc, char** nargv, const char* ostr)
{
    if (*place == '\0') {
        // A word not starting with '-', or a lone '-', ends scanning with optind left on it.
        if (optind >= nargc || nargv[optind][0] != '-' || nargv[optind][1] == '\0') {
            place = emptyText;
            return -1;
        }
        // Any word beginning with two dashes ends scanning and is skipped.
        if (nargv[optind][1] == '-') {
            ++optind;
            place = emptyText;
            return -1;
        }
        place = nargv[optind] + 1;
    }
    optopt = static_cast<signed char>(*place++);
    const char* oli = index(ostr, static_cast<char>(optopt));
    // ':' is refused even though it occurs in ostr, where it only marks a letter that takes a
    // word.
    if (optopt == ':' || oli == nullptr) {
        if (*place == '\0')
            ++optind;
        if (opterr)
            std::cerr << nargv[0] << ": illegal option -- " << static_cast<char>(optopt) << "\n";
        return '?';
    }
    // The word is the rest of the same argument, as in -g1000x900, or else the next one.
    if (oli[1] == ':') {
        if (*place != '\0') {
            optarg = const_cast<char*>(place);
        } else if (++optind >= nargc) {
            place = emptyText;
            if (opterr)
                std::cerr << nargv[0] << ": option requires an argument -- "
                          << static_cast<char>(optopt) << "\n";
            return '?';
        } else {
            optarg = nargv[optind];
        }
        place = emptyText;
        ++optind;
    } else {
        optarg = nullptr;
        if (*place == '\0')
            ++optind;
    }
    return optopt;
}

}
