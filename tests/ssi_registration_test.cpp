// What the small-scale constructors register: pins in pin order, functions,
// icons, flags, labels, parameters and switch-table entries, in order.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "Schmtc.h"
#include "Ph1.h"
#include "iconData.h"
#include "ssiRT.h"

namespace {

// Records the component list's end and count, runs build, then walks on from the node after the
// old end to collect what build added. When the list was empty it starts from the list's start
// instead.
std::vector<ComponentNode*> registered(const std::function<void()>& build)
{
    ComponentNode* before = phaseOne->componentList.end;
    int count = phaseOne->componentList.numberOfComponents;
    build();
    std::vector<ComponentNode*> nodes;
    // A null end means no component existed yet, so the new nodes begin at the list start.
    for (ComponentNode* p = before ? before->ptr : phaseOne->componentList.start; p != nullptr;
         p = p->ptr)
        nodes.push_back(p);
    // The list length and numberOfComponents must grow together. The new indices must also
    // continue the old count: with 5 earlier components, the added ones must be 5, 6, 7 and so on.
    EXPECT_EQ(static_cast<int>(nodes.size()), phaseOne->componentList.numberOfComponents - count);
    for (size_t i = 0; i < nodes.size(); i++)
        EXPECT_EQ(nodes[i]->componentIndex, count + static_cast<int>(i));
    return nodes;
}

std::vector<int> ints(const int* a, int n)
{
    // A null array gives an empty vector whatever n says, so the pin helpers below check the
    // pointer/count agreement themselves.
    return a == nullptr ? std::vector<int>() : std::vector<int>(a, a + n);
}

std::vector<int> dataOf(const ComponentNode* c)
{
    // A pin array is null exactly when its count is zero, never one without the other.
    EXPECT_EQ(c->dataInputs == nullptr, c->numberOfDataInputs == 0);
    return ints(c->dataInputs, c->numberOfDataInputs);
}

std::vector<int> controlOf(const ComponentNode* c)
{
    EXPECT_EQ(c->controlInputs == nullptr, c->numberOfControlInputs == 0);
    return ints(c->controlInputs, c->numberOfControlInputs);
}

std::vector<int> outputsOf(const ComponentNode* c)
{
    EXPECT_EQ(c->outputs == nullptr, c->numberOfOutputs == 0);
    return ints(c->outputs, c->numberOfOutputs);
}

std::vector<int> parametersOf(const ComponentNode* c)
{
    return ints(c->integerParameters, c->numberOfIntegerParameters);
}

// Serial number of one bit of a signal, the value stored in pin arrays.
int wire(const Signal& s, int bit) { return s.serialNumber[bit]; }

// The plain parts of a component without painter, key handler and state.
void expectPlain(const ComponentNode* c, functionPointer evaluate, const int* icon,
                 const char* decal, int overloadable)
{
    // Besides the given evaluator, icon, decal and overload flag, every component checked here
    // must have no painter, no key or queue handler, no self-activation, and zero parameters and
    // internal variables.
    EXPECT_EQ(c->logicEvaluate, evaluate);
    EXPECT_EQ(c->iconArray, icon);
    EXPECT_STREQ(c->decal, decal);
    EXPECT_EQ(c->drawDynamic, nullptr);
    EXPECT_EQ(c->xEventTriggered, nullptr);
    EXPECT_EQ(c->heapQueueEventTriggered, nullptr);
    EXPECT_EQ(c->outputOverloadable, overloadable);
    EXPECT_EQ(c->selfActivating, 0);
    EXPECT_EQ(c->numberOfIntegerParameters, 0);
    EXPECT_EQ(c->numberOfByteParameters, 0);
    EXPECT_EQ(c->numberOfInternal32BitVariables, 0);
    EXPECT_EQ(c->numberOfInternal16BitVariables, 0);
    EXPECT_EQ(c->numberOfInternal8BitVariables, 0);
}

}  // namespace

TEST(SsiRegistration, AndReductionSharesInputsTopOutputFirst)
{
    Signal in(8, "in"), out(2, "out");
    auto c = registered([&] { And(SD("ab", nullptr), in, out); });
    ASSERT_EQ(c.size(), 2u);
    // Eight inputs reduced to two outputs split into groups of four. The first component drives
    // the top output bit from inputs 7 to 4, each group listed top bit first.
    EXPECT_EQ(dataOf(c[0]), (std::vector<int>{wire(in, 7), wire(in, 6), wire(in, 5), wire(in, 4)}));
    EXPECT_EQ(outputsOf(c[0]), std::vector<int>{wire(out, 1)});
    EXPECT_EQ(dataOf(c[1]), (std::vector<int>{wire(in, 3), wire(in, 2), wire(in, 1), wire(in, 0)}));
    EXPECT_EQ(outputsOf(c[1]), std::vector<int>{wire(out, 0)});
    for (ComponentNode* n : c) {
        expectPlain(n, and, andIcon, "And", 0);
        EXPECT_TRUE(controlOf(n).empty());
        EXPECT_STREQ(n->graphicPosition, "ab");
        EXPECT_EQ(n->graphicLevel, 1);
    }
}

TEST(SsiRegistration, OneOutputGateTakesAllInputsInBundleOrder)
{
    Signal in(3, "in"), out(1, "out");
    auto c = registered([&] { Or(SD("ab", nullptr), in, out); });
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(dataOf(c[0]), (std::vector<int>{wire(in, 0), wire(in, 1), wire(in, 2)}));
    expectPlain(c[0], or, orIcon, "Or", 0);
}

// Each output bit gets its own gate. The right operand is on pin 0 and the left operand's matching
// bit on pin 1. One's wire shows up as serial number 1.
TEST(SsiRegistration, TwoOperandFormPutsRightOperandOnPinZero)
{
    Signal a(4, "a"), out(4, "out");
    auto c = registered([&] { And(SD("ab", nullptr), a, One, out); });
    ASSERT_EQ(c.size(), 4u);
    for (int k = 0; k < 4; k++) {
        int bit = 3 - k;
        EXPECT_EQ(dataOf(c[k]), (std::vector<int>{1, wire(a, bit)}));
        EXPECT_EQ(outputsOf(c[k]), std::vector<int>{wire(out, bit)});
    }
    Signal b(2, "b"), o2(2, "o2"), s(1, "s");
    auto d = registered([&] { Or(SD("ab", nullptr), s, b, o2); });
    ASSERT_EQ(d.size(), 2u);
    // The one-bit left operand s is shared by both bit gates, on pin 1 of each, while b's bits go
    // to pin 0 from the top down.
    EXPECT_EQ(dataOf(d[0]), (std::vector<int>{wire(b, 1), wire(s, 0)}));
    EXPECT_EQ(dataOf(d[1]), (std::vector<int>{wire(b, 0), wire(s, 0)}));
    expectPlain(d[0], or, orIcon, "Or", 0);
}

TEST(SsiRegistration, VectorNotTopBitFirst)
{
    Signal in(2, "in"), out(2, "out");
    // One component per bit, created from the top bit down, each with one input and one output of
    // the same bit.
    auto c = registered([&] { Not(SD("ab", nullptr), in, out); });
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(dataOf(c[0]), std::vector<int>{wire(in, 1)});
    EXPECT_EQ(outputsOf(c[0]), std::vector<int>{wire(out, 1)});
    EXPECT_EQ(dataOf(c[1]), std::vector<int>{wire(in, 0)});
    expectPlain(c[1], not, notIcon, "Not", 0);
}

TEST(SsiRegistration, SingleGatesEvaluatorsIconsAndDecals)
{
    struct Case {
        std::function<void(const SD&, Signals, Signals)> make;
        functionPointer evaluate;
        const int* icon;
        const char* decal;
    };
    const std::vector<Case> cases = {
        {[](const SD& sd, Signals i, Signals o) { Nand(sd, i, o); }, nand, nandIcon, "Nand"},
        {[](const SD& sd, Signals i, Signals o) { Nor(sd, i, o); }, nor, norIcon, "Nor"},
        {[](const SD& sd, Signals i, Signals o) { Xor(sd, i, o); }, xor, xorIcon, "Xor"},
        {[](const SD& sd, Signals i, Signals o) { Xnor(sd, i, o); }, xnor, xnorIcon, "Xnor"},
        {[](const SD& sd, Signals i, Signals o) { MultiLevelCompare(sd, i, o); }, multiLevelCompare,
         rectIcon, "mLevCmp"},
    };
    // Each single-output gate takes both input bits in bundle order, bit 0 on pin 0, and drives
    // output bit 0.
    for (const Case& k : cases) {
        Signal in(2, "in"), out(1, "out");
        auto c = registered([&] { k.make(SD("ab", nullptr), in, out); });
        ASSERT_EQ(c.size(), 1u) << k.decal;
        expectPlain(c[0], k.evaluate, k.icon, k.decal, 0);
        EXPECT_EQ(dataOf(c[0]), (std::vector<int>{wire(in, 0), wire(in, 1)}));
        EXPECT_EQ(outputsOf(c[0]), std::vector<int>{wire(out, 0)});
    }
}

TEST(SsiRegistration, TrueInputsAreControlPinsComplementedAreData)
{
    struct Case {
        std::function<void(const SD&, Signals, Signals, Signals)> make;
        functionPointer evaluate;
        const int* icon;
        const char* decal;
    };
    const std::vector<Case> cases = {
        {[](const SD& sd, Signals t, Signals c, Signals o) { Iand(sd, t, c, o); }, iand, iAndIcon,
         "Iand"},
        {[](const SD& sd, Signals t, Signals c, Signals o) { Inand(sd, t, c, o); }, inand,
         iNandIcon, "Inand"},
        {[](const SD& sd, Signals t, Signals c, Signals o) { CiOr(sd, t, c, o); }, cior, CiOrIcon,
         "CiOr"},
        {[](const SD& sd, Signals t, Signals c, Signals o) { CiNor(sd, t, c, o); }, cinor,
         CiNorIcon, "CiNor"},
    };
    for (const Case& k : cases) {
        Signal t(2, "t"), cm(1, "cm"), out(1, "out");
        auto c = registered([&] { k.make(SD("ab", nullptr), t, cm, out); });
        ASSERT_EQ(c.size(), 1u) << k.decal;
        expectPlain(c[0], k.evaluate, k.icon, k.decal, 0);
        // The first signal's bits become control pins in bundle order, and the complemented signal
        // goes on the data pins.
        EXPECT_EQ(controlOf(c[0]), (std::vector<int>{wire(t, 0), wire(t, 1)}));
        EXPECT_EQ(dataOf(c[0]), std::vector<int>{wire(cm, 0)});
    }
}

TEST(SsiRegistration, TsbIsOverloadable)
{
    Signal in(1, "in"), en(1, "en"), bus(1, "bus");
    auto c = registered([&] { Tsb(SD("ab", nullptr), in, en, bus); });
    ASSERT_EQ(c.size(), 1u);
    // The overload flag of 1 is what lets several three-state buffers drive the same bus wire.
    // Input, enable and bus take the data, control and output arrays.
    expectPlain(c[0], tsb, tsbIcon, "Tsb", 1);
    EXPECT_EQ(dataOf(c[0]), std::vector<int>{wire(in, 0)});
    EXPECT_EQ(controlOf(c[0]), std::vector<int>{wire(en, 0)});
    EXPECT_EQ(outputsOf(c[0]), std::vector<int>{wire(bus, 0)});
}

TEST(SsiRegistration, DesignationDecalOverridesDefault)
{
    Signal in(2, "in"), out(1, "out"), pc(3, "PC");
    auto c = registered([&] {
        And(SD("ab", "G1"), in, out);
        Probe(SD("ac", "P"), pc, "", 0, nullptr);
        Module(SD("ad", "Box"), "Tag", in, out);
    });
    // Five components: the And, one probe per bit of the 3-bit PC, and the module. A designation
    // name, when given, replaces the default decal on every component it builds.
    ASSERT_EQ(c.size(), 5u);
    for (ComponentNode* n : c)
        EXPECT_STREQ(n->decal, n == c[0] ? "G1" : n == c[4] ? "Box" : "P");
}

TEST(SsiRegistration, ProbeOneComponentPerBitTopFirst)
{
    Signal pc(16, "PC");
    auto c = registered([&] { Probe(SD("ab", nullptr), pc, "", 0, nullptr); });
    ASSERT_EQ(c.size(), 16u);
    for (int k = 0; k < 16; k++) {
        int bit = 15 - k;
        // A probe has no evaluator and only a painter. It reads a single bit, and components are
        // created from bit 15 down to bit 0.
        EXPECT_EQ(c[k]->logicEvaluate, nullptr);
        EXPECT_EQ(c[k]->drawDynamic, probe);
        EXPECT_EQ(c[k]->iconArray, circleIcon);
        EXPECT_EQ(c[k]->xEventTriggered, nullptr);
        EXPECT_EQ(c[k]->outputOverloadable, 0);
        EXPECT_EQ(c[k]->selfActivating, 0);
        // With an empty label the decal is the signal name followed by the bit index.
        EXPECT_STREQ(c[k]->decal, ("PC[" + std::to_string(bit) + "]").c_str());
        EXPECT_EQ(dataOf(c[k]), std::vector<int>{wire(pc, bit)});
        EXPECT_TRUE(outputsOf(c[k]).empty());
        EXPECT_TRUE(controlOf(c[k]).empty());
    }
    // A non-empty label becomes every bit's decal, without any index.
    auto labelled = registered([&] { Probe(SD("ab", nullptr), pc, "pc", 0, nullptr); });
    ASSERT_EQ(labelled.size(), 16u);
    for (ComponentNode* n : labelled)
        EXPECT_STREQ(n->decal, "pc");
    Signal one(1, "flag");
    auto single = registered([&] { Probe(SD("ab", nullptr), one, "", 0, nullptr); });
    ASSERT_EQ(single.size(), 1u);
    // A one-bit signal with no label uses its bare name, with no [0].
    EXPECT_STREQ(single[0]->decal, "flag");
}

// 'P' marks a probe, 'S' a space, from the first component registered.
std::string partitionShape(int bits, int partitions, const int* sizes)
{
    Signal in(bits, "in");
    auto c = registered([&] { Probe(SD("ab", nullptr), in, "", partitions, sizes); });
    std::string shape;
    // Probes consume bits from the top down, and space components consume none, so bit only moves
    // on at a 'P'.
    int bit = bits - 1;
    for (ComponentNode* n : c) {
        // A space component spends no bit: no inputs, no painter, an empty decal, and it sits at
        // the same graphic position.
        if (n->iconArray == spaceIcon) {
            EXPECT_STREQ(n->decal, "");
            EXPECT_EQ(n->numberOfDataInputs, 0);
            EXPECT_EQ(n->drawDynamic, nullptr);
            EXPECT_STREQ(n->graphicPosition, "ab");
            shape += 'S';
        } else {
            EXPECT_EQ(dataOf(n), std::vector<int>{wire(in, bit)});
            bit--;
            shape += 'P';
        }
    }
    return shape;
}

TEST(SsiRegistration, ProbePartitions)
{
    const int fourEight[2] = {4, 8};
    // Sizes 4 and 8 on 16 bits give 4 probes, a space, 8 probes, a space, then the 4 bits left: 18
    // components.
    EXPECT_EQ(partitionShape(16, 2, fourEight), "PPPPSPPPPPPPPSPPPP");
    const int zeroFirst[2] = {0, 2};
    // Once the listed sizes run out, the last one repeats. With sizes 0 and 2 on 5 bits that gives
    // a space first, then 2 probes, a space, 2, a space and the last bit.
    EXPECT_EQ(partitionShape(5, 2, zeroFirst), "SPPSPPSP");
    const int three[1] = {3};
    EXPECT_EQ(partitionShape(7, 1, three), "PPPSPPPSP");
    // A partition count of zero ignores the size array and adds no spaces.
    EXPECT_EQ(partitionShape(4, 0, fourEight), "PPPP");
}

TEST(SsiRegistration, ProbeRowCellsAndLabels)
{
    Signal d(3, "dd");
    SD parent("ab", nullptr);
    auto c = registered([&] { ProbeH(parent, d, "d"); });
    ASSERT_EQ(c.size(), 3u);
    // Row probes go bit 0 first into cells 1z, 1y, 1x under the parent's position. This is the
    // reverse of Probe's top-first order.
    const char* cell[3] = {"ab.1z", "ab.1y", "ab.1x"};
    for (int b = 0; b < 3; b++) {
        EXPECT_STREQ(c[b]->graphicPosition, cell[b]);
        EXPECT_EQ(c[b]->graphicLevel, 1);
        EXPECT_STREQ(c[b]->decal, ("d[" + std::to_string(b) + "]").c_str());
        EXPECT_EQ(dataOf(c[b]), std::vector<int>{wire(d, b)});
        EXPECT_EQ(c[b]->drawDynamic, probe);
    }
    auto unlabelled = registered([&] { ProbeH(parent, d, ""); });
    ASSERT_EQ(unlabelled.size(), 3u);
    // Without a label the decal falls back to the signal name with each bit's index.
    EXPECT_STREQ(unlabelled[0]->decal, "dd[0]");
    EXPECT_STREQ(unlabelled[2]->decal, "dd[2]");
    Signal one(1, "one");
    // A nested designation joins the positions with dots and adds one graphic level, so the cell
    // becomes ab.cd.1z at level 2.
    SD nested(parent, "cd", nullptr);
    auto single = registered([&] { ProbeH(nested, one, "d"); });
    ASSERT_EQ(single.size(), 1u);
    EXPECT_STREQ(single[0]->decal, "d");
    EXPECT_STREQ(single[0]->graphicPosition, "ab.cd.1z");
    EXPECT_EQ(single[0]->graphicLevel, 2);
}

TEST(SsiRegistration, EightBitProbes)
{
    Signal bus(7, "bus");
    auto c = registered([&] {
        ProbeByte(SD("ab", nullptr), bus, "");
        ProbeByteH(SD("ab", nullptr), bus, "b");
    });
    // Each byte probe is one component covering the whole bus rather than one per bit.
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0]->drawDynamic, probebyte);
    EXPECT_EQ(c[1]->drawDynamic, probebyteh);
    EXPECT_STREQ(c[0]->decal, "bus");
    EXPECT_STREQ(c[1]->decal, "b");
    for (ComponentNode* n : c) {
        EXPECT_EQ(n->iconArray, circleIcon);
        EXPECT_EQ(n->logicEvaluate, nullptr);
        // All seven bits are data inputs in bit order, bit 0 first.
        ASSERT_EQ(n->numberOfDataInputs, 7);
        for (int k = 0; k < 7; k++)
            EXPECT_EQ(n->dataInputs[k], wire(bus, k));
    }
}

// Each switch-table entry is made just before the component it names.
std::vector<SwitchNode*> switchesAdded(const std::function<void()>& build,
                                       std::vector<ComponentNode*>& components)
{
    // Takes the same snapshot as registered, for the switch table: records its end before build
    // and walks on from there, or from the start when the table was empty.
    SwitchNode* before = phaseOne->switchList.end;
    components = registered(build);
    std::vector<SwitchNode*> entries;
    for (SwitchNode* p = before ? before->ptr : phaseOne->switchList.start; p != nullptr;
         p = p->ptr)
        entries.push_back(p);
    return entries;
}

void expectSource(const ComponentNode* c, functionPointer evaluate, functionPointer keyHandler,
                  const char* decal)
{
    EXPECT_EQ(c->logicEvaluate, evaluate);
    // Switches, pulsers and timed sources all use the rectangle icon, the switch pane painter and
    // self-activation, and have no input pins.
    EXPECT_EQ(c->drawDynamic, switchPane);
    EXPECT_EQ(c->xEventTriggered, keyHandler);
    EXPECT_EQ(c->iconArray, rectIcon);
    EXPECT_EQ(c->selfActivating, 1);
    EXPECT_EQ(c->outputOverloadable, 0);
    EXPECT_STREQ(c->decal, decal);
    EXPECT_TRUE(dataOf(c).empty());
    EXPECT_TRUE(controlOf(c).empty());
}

TEST(SsiRegistration, SwitchBindsConsecutiveKeysTopBitFirst)
{
    Signal s(3, "s");
    std::vector<ComponentNode*> c;
    auto entries = switchesAdded([&] { Switch(SD("ab", nullptr), s, 'a', One, ""); }, c);
    ASSERT_EQ(c.size(), 3u);
    ASSERT_EQ(entries.size(), 3u);
    const char keys[3] = {'a', 'b', 'c'};
    for (int k = 0; k < 3; k++) {
        int bit = 2 - k;
        // Keys count up from the given key in creation order, so 'a' binds bit 2, 'b' bit 1 and
        // 'c' bit 0. Each entry names the component built right after it.
        EXPECT_EQ(entries[k]->keyChar, keys[k]);
        EXPECT_EQ(entries[k]->signalSerialNumber, wire(s, bit));
        EXPECT_EQ(entries[k]->componentNumber, c[k]->componentIndex);
        // Every bit's component shares the one decal: the first key, a colon and the name of bit
        // 0.
        expectSource(c[k], nullptr, toggleSwitch, "a:s[0]");
        EXPECT_EQ(outputsOf(c[k]), std::vector<int>{wire(s, bit)});
        // The single parameter is the initial value: 1 for One, 0 for Zero.
        EXPECT_EQ(parametersOf(c[k]), std::vector<int>{1});
    }
}

TEST(SsiRegistration, SwitchDecals)
{
    Signal reset(1, "reset");
    std::vector<ComponentNode*> c;
    switchesAdded(
        [&] {
            Switch(SD("ab", nullptr), reset, '0', Zero, "rst");
            Switch(SD("ab", nullptr), reset, '0', Zero, "");
            Switch(SD("ab", nullptr), reset, '1', Zero, "1:CLK");
        },
        c);
    ASSERT_EQ(c.size(), 3u);
    // The decal is the key, a colon, and then the label if there is one, or otherwise the one-bit
    // signal's name. A label that already holds a colon is still prefixed.
    EXPECT_STREQ(c[0]->decal, "0:rst");
    EXPECT_STREQ(c[1]->decal, "0:reset");
    EXPECT_STREQ(c[2]->decal, "1:1:CLK");
    EXPECT_EQ(parametersOf(c[0]), std::vector<int>{0});
}

TEST(SsiRegistration, SwitchKeyWrapsAsAByte)
{
    Signal s(2, "s");
    std::vector<ComponentNode*> c;
    auto entries =
        switchesAdded([&] { Switch(SD("ab", nullptr), s, static_cast<char>(255), One, ""); }, c);
    ASSERT_EQ(entries.size(), 2u);
    // The key is kept as a char. After 255 the next bit's key wraps to 0.
    EXPECT_EQ(entries[0]->keyChar, static_cast<char>(255));
    EXPECT_EQ(entries[1]->keyChar, static_cast<char>(0));
}

TEST(SsiRegistration, TimedSources)
{
    Signal p(2, "p"), w(1, "w"), k(1, "k");
    std::vector<ComponentNode*> c;
    auto entries = switchesAdded(
        [&] {
            Pulser(SD("ab", nullptr), p, 'q', 50, One);
            PowerOn(SD("ac", nullptr), w, 100, Zero);
            Clock(SD("ad", nullptr), k, 30, 20, 100, One);
        },
        c);
    ASSERT_EQ(c.size(), 3u);
    // Only the pulser adds a switch-table entry, bound to its first output bit. PowerOn and Clock
    // are driven by their own evaluators, with no key handler.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->keyChar, 'q');
    EXPECT_EQ(entries[0]->signalSerialNumber, wire(p, 0));
    EXPECT_EQ(entries[0]->componentNumber, c[0]->componentIndex);
    expectSource(c[0], nullptr, togglePulser, "q");
    EXPECT_EQ(outputsOf(c[0]), (std::vector<int>{wire(p, 0), wire(p, 1)}));
    // The pulser's parameters are the width 50 and then 1 for its One initial value.
    EXPECT_EQ(parametersOf(c[0]), (std::vector<int>{50, 1}));
    expectSource(c[1], powerOn, nullptr, "PowerOn");
    EXPECT_EQ(parametersOf(c[1]), (std::vector<int>{100, 0}));
    expectSource(c[2], clock, nullptr, "Clock");
    // The clock's parameters keep argument order, with its initial value last as 1.
    EXPECT_EQ(parametersOf(c[2]), (std::vector<int>{30, 20, 100, 1}));
    EXPECT_EQ(outputsOf(c[2]), std::vector<int>{wire(k, 0)});
}

TEST(SsiRegistration, StopModuleAndSpace)
{
    Signal in(2, "in"), out(3, "out");
    auto c = registered([&] {
        Stop(SD("ab", nullptr), in);
        Module(SD("ab", nullptr), in, out);
        Module(SD("ab", nullptr), "Alu", in, out);
        Module(SD("ab", nullptr), nullptr, in, out);
        Space(SD("ab", nullptr));
    });
    ASSERT_EQ(c.size(), 5u);
    expectPlain(c[0], stop, rectIcon, "Stop", 0);
    // Stop reads both input bits as data pins and drives nothing.
    EXPECT_EQ(dataOf(c[0]), (std::vector<int>{wire(in, 0), wire(in, 1)}));
    EXPECT_TRUE(outputsOf(c[0]).empty());
    // Without a tag the decal is "Module", a given tag replaces it, and a null tag leaves it
    // empty. Modules have no evaluator and are overloadable.
    const char* tags[3] = {"Module", "Alu", ""};
    for (int m = 0; m < 3; m++) {
        expectPlain(c[1 + m], nullptr, rectIcon, tags[m], 1);
        EXPECT_EQ(dataOf(c[1 + m]), (std::vector<int>{wire(in, 0), wire(in, 1)}));
        EXPECT_EQ(outputsOf(c[1 + m]),
                  (std::vector<int>{wire(out, 0), wire(out, 1), wire(out, 2)}));
    }
    // A space has the space icon, an empty decal and no pins.
    expectPlain(c[4], nullptr, spaceIcon, "", 0);
    EXPECT_TRUE(dataOf(c[4]).empty());
    EXPECT_TRUE(outputsOf(c[4]).empty());
}
