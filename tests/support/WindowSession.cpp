/*
 * Brings up and ends a window test: SetUp skips the test without Xvfb, start starts a server and
 * then the program with its focused window, and finish presses F10 and expects the program to exit
 * with 0.
 */
#include "WindowSession.h"

void WindowSession::SetUp()
{
    if (!xvfbInstalled())
        GTEST_SKIP() << "no Xvfb";
}

void WindowSession::startServer()
{
    x = std::make_unique<XServer>();
    if (!x->ok())
        GTEST_SKIP() << "no Xvfb";
}

void WindowSession::startProgram(const std::vector<std::string>& argv, const std::string& title)
{
    program = std::make_unique<XProgram>(argv);
    window = x->findWindow(title);
    ASSERT_NE(window, 0u) << title;
    x->focus(window);
}

void WindowSession::start(const std::vector<std::string>& argv, const std::string& title)
{
    startServer();
    // GTEST_SKIP returns only from startServer, so this check keeps startProgram from using a
    // server that did not start.
    if (!IsSkipped())
        startProgram(argv, title);
}

void WindowSession::finish()
{
    ASSERT_TRUE(x->xdotool({"key", "F10"}));
    EXPECT_EQ(program->wait(), 0);
}
