// Branch decision: the condition field tested against N (lt) and Z (eq).
#include "Stages.h"

// Drives branch ONE only when isBranch is ONE and the condition chosen by c holds; c of 0 selects
// BRA, which is taken on every branch word.
void BranchDecision(const SD& coord, const Signal& isBranch, const Signal& c, const Signal& lt,
                    const Signal& eq, const Signal& branch)
{
    Module(coord, "BranchDecision", (isBranch, c, lt, eq), branch);

    Signal BGT(1, "BGT");
    Signal BRA(1, "BRA");
    Signal opt(6, "opt");
    Signal BNE(1, "BNE");
    Signal le(1, "le");
    Signal BLT(1, "BLT");
    Signal ne(1, "ne");
    Signal conditionMet(1, "conditionMet");
    Signal ge(1, "ge");
    Signal gt(1, "gt");
    Signal BLE(1, "BLE");
    Signal garbage(1, "garbage");
    Signal BEQ(1, "BEQ");
    Signal BGE(1, "BGE");

    // Condition 7 decodes to a line that nothing reads: never taken.
    Decoder(SD(coord, "aa", nullptr), One, (c[2], c[1], c[0]),
            (garbage, BGE, BGT, BLE, BLT, BNE, BEQ, BRA));
    Not(SD(coord, "aa", nullptr), eq, ne);
    Or(SD(coord, "aa", nullptr), (lt, eq), le);
    // gt and ge come from inverting le and lt. Example: N ZERO and Z ZERO give le ZERO, gt ONE and
    // ge ONE, so c of 5 (BGT) is taken.
    Not(SD(coord, "aa", nullptr), le, gt);
    Not(SD(coord, "aa", nullptr), lt, ge);
    // The decoder output is one-hot, so at most one of these gates can pass its flag.
    And(SD(coord, "aa", nullptr), (BEQ, eq), opt[0]);
    And(SD(coord, "aa", nullptr), (BNE, ne), opt[1]);
    And(SD(coord, "aa", nullptr), (BLT, lt), opt[2]);
    And(SD(coord, "aa", nullptr), (BLE, le), opt[3]);
    And(SD(coord, "aa", nullptr), (BGT, gt), opt[4]);
    And(SD(coord, "aa", nullptr), (BGE, ge), opt[5]);
    Or(SD(coord, "aa", nullptr), (BRA, opt[5], opt[4], opt[3], opt[2], opt[1], opt[0]),
       conditionMet);
    And(SD(coord, "aa", nullptr), (conditionMet, isBranch), branch);
}
