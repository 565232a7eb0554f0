// A window test's session: a private X server, the program under test in it
// and its window, mapped and focused; skipped where Xvfb is missing.
#ifndef WINDOWSESSION_H
#define WINDOWSESSION_H

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "XServer.h"

class WindowSession : public ::testing::Test {
protected:
    std::unique_ptr<XServer> x;
    std::unique_ptr<XProgram> program;
    Window window = 0;

    // Skipped before the body would use a server that is not there.
    void SetUp() override;

    // A fresh server; the test is skipped when it did not start.
    void startServer();
    // The program in the server and its window with this title, once the
    // window is mapped and has the focus.
    void startProgram(const std::vector<std::string>& argv, const std::string& title);
    // Both of the above; with a fatal failure or a skip the test has ended.
    void start(const std::vector<std::string>& argv, const std::string& title);
    // F10 ends the run normally.
    void finish();
};

#endif
