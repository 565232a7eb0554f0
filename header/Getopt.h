// The option scanner. Its names are those of the C library's, so they live
// in a namespace of their own.
#ifndef GETOPT_H
#define GETOPT_H

namespace scanner {

extern int optind;
extern int opterr;
extern int optopt;
extern char* optarg;

int getopt(int nargc, char** nargv, const char* ostr);
const char* index(const char* sp, char c);

}

#endif
