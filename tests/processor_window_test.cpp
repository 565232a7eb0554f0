// The real program in a window under Xvfb: keys "0" and "1" pressed with
// xdotool, the probe panes' colours read back from the window, after each
// press once the picture has settled. F1 brings back the reset picture.
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

const char* const kTitle = "Korvat v20190215";

// Pane colours of the five values, and the switches' glyph colours.
const std::map<unsigned long, std::string> kColours = {
    {0x008000, "ONE"}, {0xF0FFF0, "ZERO"}, {0xFFFFFF, "UNINITIALIZED"},
    {0xFF8C00, "XXX"}, {0xFFEBCD, "HIZ"}};

pid_t spawn(const std::vector<std::string>& argv, int keepFd = -1)
{
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keepFd)
                close(fd);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

void stop(pid_t& pid)
{
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    pid = -1;
}

// The test bench's top-level grid: rows a to s, columns a to n; every
// subdivided cell of the panel has one sub-row and sub-columns a to e.
struct Rect { double x, y, w, h; };

Rect cellRect(const std::string& cell)
{
    const size_t dot = cell.find('.');
    const std::string top = cell.substr(0, dot);
    const char r0 = top[0], c0 = top[1];
    const char r1 = top.size() == 5 ? top[3] : r0, c1 = top.size() == 5 ? top[4] : c0;
    Rect r{(c0 - 'a') / 14.0, (r0 - 'a') / 19.0, (c1 - c0 + 1) / 14.0, (r1 - r0 + 1) / 19.0};
    if (dot != std::string::npos) {
        const std::string sub = cell.substr(dot + 1);
        const char s0 = sub[1], s1 = sub.size() == 5 ? sub[4] : s0;
        r.x += r.w * (s0 - 'a') / 5.0;
        r.w *= (s1 - s0 + 1) / 5.0;
    }
    return r;
}

// Cell of bit b (15 to 0) of a probe row that starts at firstCell.
std::string rowCell(std::string cell, int b)
{
    const size_t dot = cell.find('.');
    for (int step = 15; step > b; --step) {
        if (cell[dot + 2] < 'e') {
            ++cell[dot + 2];
        } else {
            cell[dot + 2] = 'a';
            ++cell[1];
            if (dot == 5)
                ++cell[4];
        }
    }
    return cell;
}

const std::map<std::string, std::string> kRows = {
    {"PC", "aa.aa"}, {"PCtmp", "ba.aa"}, {"AddrBus", "ak.ae"}, {"DataBus", "bk.ae"},
    {"IR_ID", "da-ea.aa"}, {"IR_EX", "dd-ed.ad"}, {"IR_MEM", "dh-eh.ab"},
    {"IR_WB", "dk-ek.ae"}, {"PC1", "fa.aa"}, {"A", "ga.aa"}, {"B", "ha.aa"},
    {"IR1", "ia.aa"}, {"D", "ja.aa"}, {"ALUo", "gd.ad"}, {"DMAR", "hd.ad"},
    {"SMDR", "jd.ad"}, {"ALUo1", "gh.ab"}, {"LMDR", "jh.ab"}, {"Reg0", "fk.ae"},
    {"Reg1", "gk.ae"}, {"Reg2", "hk.ae"}, {"Reg3", "ik.ae"}, {"Reg4", "jk.ae"},
    {"Reg5", "kk.ae"}, {"Reg6", "lk.ae"}, {"Reg7", "mk.ae"}};

const std::map<std::string, std::string> kSingles = {
    {"memory", "ak.aa-ac"}, {"read", "bk.aa-ac"}, {"stallIF", "ca"}, {"stallID", "cd"},
    {"stallEX", "cg"}, {"branchDecision", "ai"}, {"stallMEM", "ck"}, {"N", "ff.aa-ab"},
    {"Z", "ff.ad-ae"}};

class ProcessorWindow : public ::testing::Test {
protected:
    pid_t xvfb = -1, korvat = -1;
    Display* dpy = nullptr;
    Window win = 0;
    int width = 0, height = 0;
    std::vector<std::pair<int, int>> samples;  // every pane's sampling point
    std::vector<unsigned long> picture;        // their pixels, in samples' order

    void SetUp() override
    {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        xvfb = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                      "2900x1600x24", "-nolisten", "tcp"}, fds[1]);
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        const std::string name = ":" + number;
        setenv("DISPLAY", name.c_str(), 1);
        dpy = XOpenDisplay(name.c_str());
        ASSERT_NE(dpy, nullptr);
        korvat = spawn({KORVAT_BIN, "-g", "2800x1520+0+0"});
        ASSERT_TRUE(findWindow()) << "no window titled " << kTitle;
        XWindowAttributes wa;
        XGetWindowAttributes(dpy, win, &wa);
        width = wa.width;
        height = wa.height;
        for (const auto& [net, first] : kRows)
            for (int b = 15; b >= 0; --b)
                samples.push_back(paneCentre(rowCell(first, b)));
        for (const auto& [net, cell] : kSingles)
            samples.push_back(paneCentre(cell));
        samples.push_back(switchPoint("ad.ac-ae"));
        samples.push_back(switchPoint("bd.ac-ae"));
        ASSERT_TRUE(settle(nullptr));
    }

    void TearDown() override
    {
        stop(korvat);
        if (dpy)
            XCloseDisplay(dpy);
        stop(xvfb);
    }

    bool findWindow()
    {
        for (int tries = 0; tries < 400; ++tries) {
            Window root, parent, *children = nullptr;
            unsigned n = 0;
            XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &n);
            for (unsigned i = 0; i < n && !win; ++i) {
                char* title = nullptr;
                if (XFetchName(dpy, children[i], &title) && title) {
                    if (std::string(title) == kTitle)
                        win = children[i];
                    XFree(title);
                }
            }
            if (children)
                XFree(children);
            if (win)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    std::pair<int, int> pixel(double x, double y) const
    {
        return {int(x * width), int(y * height)};
    }
    // A probe's pane is centred in its tile.
    std::pair<int, int> paneCentre(const std::string& cell) const
    {
        const Rect r = cellRect(cell);
        return pixel(r.x + r.w / 2, r.y + r.h / 2);
    }
    // Inside a switch pane, left of the glyphs' centre lines: background for
    // ZERO (an empty box), foreground for ONE (a solid box).
    std::pair<int, int> switchPoint(const std::string& cell) const
    {
        const Rect r = cellRect(cell);
        return pixel(r.x + r.w * 7 / 16, r.y + r.h / 2);
    }

    // One pixel at a time: far cheaper than an image of the whole window.
    std::vector<unsigned long> grab() const
    {
        std::vector<unsigned long> px;
        for (const auto& [x, y] : samples) {
            XImage* img = XGetImage(dpy, win, x, y, 1, 1, AllPlanes, ZPixmap);
            px.push_back(img ? XGetPixel(img, 0, 0) & 0xFFFFFF : ~0ul);
            if (img)
                XDestroyImage(img);
        }
        return px;
    }

    // Waits until the picture differs from before (when given), then until
    // it has stayed the same for a while.
    bool settle(const std::vector<unsigned long>* before)
    {
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + seconds(30);
        std::vector<unsigned long> last = grab();
        if (before)
            while (last == *before) {
                if (steady_clock::now() > deadline)
                    return false;
                std::this_thread::sleep_for(milliseconds(20));
                last = grab();
            }
        for (int same = 0; same < 6;) {
            if (steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(milliseconds(30));
            std::vector<unsigned long> now = grab();
            same = now == last ? same + 1 : 0;
            last = now;
        }
        picture = last;
        return true;
    }

    void press(const std::string& key)
    {
        const std::vector<unsigned long> before = picture;
        const std::string cmd =
            "xdotool key --window " + std::to_string(win) + " " + key + " 2>/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        ASSERT_TRUE(settle(&before)) << "no settled picture after " << key;
    }

    std::string colour(const std::pair<int, int>& at) const
    {
        for (size_t i = 0; i < samples.size(); ++i)
            if (samples[i] == at) {
                auto c = kColours.find(picture[i]);
                return c == kColours.end() ? "?" : c->second;
            }
        return "not sampled";
    }
    std::string bit(const std::string& net, int b) const
    {
        return colour(paneCentre(rowCell(kRows.at(net), b)));
    }
    std::string single(const std::string& net) const
    {
        return colour(paneCentre(kSingles.at(net)));
    }
    // A probe row as a number, or -1 when a pane is neither ZERO nor ONE.
    long word(const std::string& net) const
    {
        long w = 0;
        for (int b = 15; b >= 0; --b) {
            const std::string v = bit(net, b);
            if (v != "ZERO" && v != "ONE")
                return -1;
            w = w * 2 + (v == "ONE");
        }
        return w;
    }
    bool allBits(const std::string& net, const std::string& value) const
    {
        for (int b = 0; b < 16; ++b)
            if (bit(net, b) != value)
                return false;
        return true;
    }
    // A switch pane: "ONE" (solid foreground box), "ZERO" (empty box).
    std::string switchValue(const std::string& cell) const
    {
        const auto at = switchPoint(cell);
        for (size_t i = 0; i < samples.size(); ++i)
            if (samples[i] == at)
                return picture[i] == 0x000000 ? "ONE" : picture[i] == 0xFFFFFF ? "ZERO" : "?";
        return "not sampled";
    }
    std::string resetPane() const { return switchValue("ad.ac-ae"); }
    std::string clockPane() const { return switchValue("bd.ac-ae"); }

    void expectResetPicture()
    {
        EXPECT_EQ(resetPane(), "ONE");
        EXPECT_EQ(clockPane(), "ZERO");
        for (const auto& [net, first] : kRows) {
            if (net != "DataBus") {
                EXPECT_EQ(word(net), 0) << net;
            }
        }
        EXPECT_TRUE(allBits("DataBus", "HIZ"));
        EXPECT_EQ(single("read"), "ONE");
        for (const char* net : {"memory", "stallIF", "stallID", "stallEX", "stallMEM",
                                "branchDecision", "N", "Z"})
            EXPECT_EQ(single(net), "ZERO") << net;
    }
};

TEST_F(ProcessorWindow, KeysRunTheStoredProgramAndF1RestartsIt)
{
    {
        SCOPED_TRACE("at the start");
        expectResetPicture();
    }

    press("0");
    EXPECT_EQ(resetPane(), "ZERO");
    EXPECT_EQ(word("PC"), 0);

    press("1");  // rising edge: the fetch of word 0 is on the bus
    EXPECT_EQ(clockPane(), "ONE");
    EXPECT_EQ(single("memory"), "ONE");
    EXPECT_EQ(word("AddrBus"), 0);
    EXPECT_EQ(word("DataBus"), 0x0A41);
    EXPECT_EQ(word("IR_ID"), 0);

    press("1");  // falling edge: word 0 enters decode
    EXPECT_EQ(clockPane(), "ZERO");
    EXPECT_EQ(word("PC"), 1);
    EXPECT_EQ(word("PCtmp"), 0);
    EXPECT_EQ(word("IR_ID"), 0x0A41);
    EXPECT_EQ(word("IR_EX"), 0);
    EXPECT_EQ(word("IR_MEM"), 0);
    EXPECT_EQ(word("IR_WB"), 0);
    EXPECT_EQ(single("memory"), "ZERO");
    EXPECT_TRUE(allBits("DataBus", "HIZ"));

    for (int n = 3; n <= 8; ++n)
        press("1");
    EXPECT_EQ(word("PC"), 4);
    EXPECT_EQ(word("IR_WB"), 0x0A41);
    EXPECT_EQ(word("Reg1"), 0);

    press("1");  // ninth press, fifth rising edge: word 0 is written back
    EXPECT_EQ(word("Reg1"), 0x0041);
    EXPECT_EQ(clockPane(), "ONE");

    press("F1");
    {
        SCOPED_TRACE("after F1");
        expectResetPicture();
    }

    // The switches start over: "0" releases reset, "1" raises the clock.
    press("0");
    press("1");
    press("1");
    EXPECT_EQ(word("PC"), 1);
    EXPECT_EQ(word("IR_ID"), 0x0A41);

    press("1");
    press("0");  // reset again while the clock is high
    EXPECT_EQ(resetPane(), "ONE");
    EXPECT_EQ(clockPane(), "ONE");
    for (const char* net : {"PC", "PCtmp", "IR_ID", "IR_EX", "PC1"})
        EXPECT_EQ(word(net), 0) << net;
}

} // namespace
