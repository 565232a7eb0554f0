// Bundles and designations made from bad input: null names and positions,
// and lengths that do not fit an int. One case per run, chosen by the
// environment variable KERNEL_CASE.
#include <climits>
#include "ChosenCase.h"
#include "Sim.h"
#include "addStCmp.h"

void simnet()
{
    const Signal none(0, "UnNamed");
    const CircuitCases cases = {
        // Undriven, so the connectivity check names every wire.
        {"nullName",
         [&] {
             Signal s(2, nullptr);
             addStandardComponent(nullptr, nullptr, "use", SD("aa", nullptr), s, none, none);
         }},
        {"nullNameJoined",
         [&] {
             Signal s(2, nullptr), t(1, "t");
             (s, t)[3];
         }},
        {"nullPositions",
         [&] {
             addStandardComponent(nullptr, nullptr, "top", SD(nullptr, nullptr), none, none, none);
             addStandardComponent(nullptr, nullptr, "in", SD(SD("aa", nullptr), nullptr, "x"), none,
                                  none, none);
         }},
        {"nullPositionError",
         [&] {
             Signal a(2, "a"), o(1, "o");
             Not(SD(nullptr, nullptr), a, o);
         }},
        // SD() sets neither position nor label.
        {"defaultDesignationError",
         [&] {
             Signal a(2, "a"), o(1, "o");
             Not(SD(), a, o);
         }},
        {"defaultDesignationCounted",
         [&] {
             Signal one(1, "one"), three(3, "three");
             Counter(SD(), one, three);
             Ram(SD(), none, none, none, 4, 8, 2, 1, 1);
         }},
        {"defaultDesignationWarning",
         [&] {
             Signal a(1, "a");
             addStandardComponent(nullptr, nullptr, "use", SD(), a, none, none);
         }},
        {"wide", [&] { Signal w(0x80000000u, "w"); }},
        {"wideUnnamed", [&] { Signal w(0x80000000u, nullptr); }},
        {"wideConstant", [&] { Signal k(0xFFFFFFFFu, 0u, "k"); }},
        {"wideInitialised", [&] { Signal v(0x80000000u, XXX, 0, nullptr); }},
        {"wideReplication", [&] { 70000 * (70000 * One); }},
        // A length and wire numbers set by hand stand for bundles too big
        // to build; both ends are refused before any wire is read.
        {"wideJoin",
         [&] {
             Signal big(0, "big");
             big.length = INT_MAX;
             (big, One);
         }},
        {"wideRun",
         [&] {
             Signal a(1, "a"), b(1, "b");
             a.serialNumber[0] = INT_MAX;
             b.serialNumber[0] = 0;
             (a - b);
         }},
    };
    buildChosenCase("KERNEL_CASE", cases);
}
