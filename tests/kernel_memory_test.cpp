// Builds that run out of memory end with one line that names what was being
// built, and status 1. Each runs under a limit of its address space, so that
// the allocation fails at once and no test uses more than the limit.
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include "RunProgram.h"

namespace {

// Far above what a small circuit needs, far below any of the cases.
const char* const addressSpaceKiB = "131072";

RunResult runLimited(const std::string& name)
{
    return runProgram({"/bin/sh", "-c",
                       std::string("ulimit -v ") + addressSpaceKiB + " && exec \"$0\" \"$@\"",
                       circuitPath("kernel_memory"), "-X", "-E"},
                      {"MEMORY_CASE=" + name}, 60);
}

}

TEST(KernelMemory, OutOfMemoryNamesWhatWasBeingBuilt)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP()
        << "AddressSanitizer reserves terabytes of address space at start-up, so a limit "
           "that makes one allocation fail leaves it unable to start, and it ends a failed "
           "allocation itself instead of throwing std::bad_alloc";
#endif
    const struct {
        const char* name;
        const char* err;  // a pattern of the whole of standard error
    } cases[] = {
        {"bundle", "Out of memory building Signal w of 2147483647 bits\n"},
        {"replication", "Out of memory building Signal One of 2147483647 bits in operator\\*\n"},
        // A memory's store is allocated when the netlist is frozen.
        {"ram",
         "Out of memory building cmp = 0 Ram at ab with 2147483647 32-bit, 0 16-bit and 1 8-bit "
         "variables\n"},
        // Components registered until none fits: how many depends on the
        // allocator.
        {"netlist", "Out of memory building the netlist of [1-9][0-9]* components and 3 signals\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunResult r = runLimited(c.name);
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(std::regex_match(r.err, std::regex(c.err))) << r.err;
    }
}
