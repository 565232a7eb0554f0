// The real program in a window under Xvfb: keys "0" and "1" pressed with
// xdotool, the probe panes' colours read back from the window once the
// picture has settled after each press. F1 brings back the reset picture.
#include <gtest/gtest.h>  // before Xlib, whose macros None and Bool it would meet

#include "XPicture.h"
#include "XServer.h"
#include "processor_panel.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::map<unsigned long, std::string> kValueColours = {{0x008000, "ONE"},
                                                            {0xF0FFF0, "ZERO"},
                                                            {0xFFFFFF, "UNINITIALIZED"},
                                                            {0xFF8C00, "XXX"},
                                                            {0xFFEBCD, "HIZ"}};

// The layout's arithmetic narrowed to the test bench: the top-level grid
// spans rows a to s and columns a to n, every subdivided cell of the panel
// one sub-row and sub-columns a to e, and no two instances share a cell.
void narrow(int& x, int& y, int& w, int& h, const std::string& field, int rows, int columns)
{
    const char r0 = field[0], c0 = field[1];
    const char r1 = field.size() == 5 ? field[3] : r0, c1 = field.size() == 5 ? field[4] : c0;
    const int nx = int(float(c0 - 'a') * float(w) / float(columns) + float(x));
    const int ny = int(float(r0 - 'a') * float(h) / float(rows) + float(y));
    w = int(float(c1 - c0 + 1) * float(w) / float(columns));
    h = int(float(r1 - r0 + 1) * float(h) / float(rows));
    x = nx;
    y = ny;
}

XBox pane(const XView& view, const std::string& cell)
{
    int x = 0, y = 0, w = 16777215, h = 16777215;
    const size_t dot = cell.find('.');
    narrow(x, y, w, h, cell.substr(0, dot), 19, 14);
    if (dot != std::string::npos)
        narrow(x, y, w, h, cell.substr(dot + 1), 1, 5);
    return paneBox(view, x, y, w, h);
}

class ProcessorWindow : public ::testing::Test {
protected:
    std::unique_ptr<XServer> x;
    std::unique_ptr<XProgram> korvat;
    Window window = 0;
    XView view;
    std::vector<std::pair<int, int>> samples;  // pixels read for one picture
    std::map<std::string, size_t> sampleOf;    // "net[bit]", "reset", "clock"
    std::vector<unsigned long> picture;        // their colours, settled

    void SetUp() override
    {
        if (!xvfbInstalled())
            GTEST_SKIP() << "no Xvfb";
        x = std::make_unique<XServer>();
        ASSERT_TRUE(x->ok());
        korvat =
            std::make_unique<XProgram>(std::vector<std::string>{KORVAT_BIN, "-g", "1270x1010+0+0"});
        window = x->findWindow(windowName());
        ASSERT_NE(window, 0u);
        x->focus(window);
        XWindowAttributes wa;
        XGetWindowAttributes(x->display, window, &wa);
        view.xPixels = wa.width;
        view.yPixels = wa.height;
        for (const panel::Component& p : panel::probes()) {
            const XBox b = pane(view, p.cell);
            sampleOf[p.net + "[" + std::to_string(p.bit) + "]"] = samples.size();
            samples.push_back({b.cx(), b.cy()});
        }
        // Left of a switch glyph's centre lines: background for ZERO (an
        // empty box), foreground for ONE (a solid box).
        for (const char* sw : {"reset", "clock"}) {
            const XBox b = pane(view, sw == std::string("reset") ? "ad.ac-ae" : "bd.ac-ae");
            sampleOf[sw] = samples.size();
            samples.push_back({b.x + b.w / 4, b.cy()});
        }
        ASSERT_TRUE(settle(nullptr));
    }

    std::vector<unsigned long> grab()
    {
        std::vector<unsigned long> px;
        for (const auto& [sx, sy] : samples)
            px.push_back(x->pixel(window, sx, sy));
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
        ASSERT_TRUE(x->xdotool({"key", key}));
        ASSERT_TRUE(settle(&before)) << "no settled picture after " << key;
    }

    std::string bit(const std::string& net, int b) const
    {
        auto c = kValueColours.find(picture.at(sampleOf.at(net + "[" + std::to_string(b) + "]")));
        return c == kValueColours.end() ? "?" : c->second;
    }
    std::string single(const std::string& net) const { return bit(net, 0); }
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
    std::string switchPane(const std::string& sw) const
    {
        const unsigned long c = picture.at(sampleOf.at(sw));
        return c == 0x000000 ? "ONE" : c == 0xFFFFFF ? "ZERO" : "?";
    }

    void expectResetPicture()
    {
        EXPECT_EQ(switchPane("reset"), "ONE");
        EXPECT_EQ(switchPane("clock"), "ZERO");
        for (const char* net :
             {"PC",   "PCtmp", "AddrBus", "IR_ID", "IR_EX", "IR_MEM", "IR_WB", "PC1",  "A",
              "B",    "IR1",   "D",       "ALUo",  "DMAR",  "SMDR",   "ALUo1", "LMDR", "Reg0",
              "Reg1", "Reg2",  "Reg3",    "Reg4",  "Reg5",  "Reg6",   "Reg7"})
            EXPECT_EQ(word(net), 0) << net;
        EXPECT_TRUE(allBits("DataBus", "HIZ"));
        EXPECT_EQ(single("read"), "ONE");
        for (const char* net :
             {"memory", "stallIF", "stallID", "stallEX", "stallMEM", "branchDecision", "N", "Z"})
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
    EXPECT_EQ(switchPane("reset"), "ZERO");
    EXPECT_EQ(word("PC"), 0);

    press("1");  // rising edge: the fetch of word 0 is on the bus
    EXPECT_EQ(switchPane("clock"), "ONE");
    EXPECT_EQ(single("memory"), "ONE");
    EXPECT_EQ(word("AddrBus"), 0);
    EXPECT_EQ(word("DataBus"), 0x0A41);
    EXPECT_EQ(word("IR_ID"), 0);

    press("1");  // falling edge: word 0 enters decode
    EXPECT_EQ(switchPane("clock"), "ZERO");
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
    EXPECT_EQ(switchPane("clock"), "ONE");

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
    EXPECT_EQ(switchPane("reset"), "ONE");
    EXPECT_EQ(switchPane("clock"), "ONE");
    for (const char* net : {"PC", "PCtmp", "IR_ID", "IR_EX", "PC1"})
        EXPECT_EQ(word(net), 0) << net;
}

}  // namespace
