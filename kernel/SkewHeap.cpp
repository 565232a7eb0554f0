// The event queue. The merge rule also fixes the order in which events of
// equal time leave, which decides the simulation's results.
#include <iostream>
#include <utility>
#include "SkewHeap.h"

SkewHeap::SkewHeap() : root(nullptr), length(0) {}

// Top-down skew merge without recursion: at every step the node with the
// earlier time (the first argument's at equal times) stays on top, its old
// left child becomes its right child, and the merge goes on in its left.
// A node without a left child never has a right one, so one test ends it.
SkewHeap::Node* SkewHeap::merge(Node* h1, Node* h2)
{
    if (!h1)
        return h2;
    if (!h2)
        return h1;
    if (h2->time < h1->time)
        std::swap(h1, h2);
    Node* const top = h1;
    for (;;) {
        Node* right = h1->right;
        h1->right = h1->left;
        if (!right) {
            h1->left = h2;
            break;
        }
        if (h2->time < right->time)
            std::swap(right, h2);
        h1->left = right;
        h1 = right;
    }
    return top;
}

void SkewHeap::print() const
{
    traverse(root);
    std::cerr << std::endl;
}

void SkewHeap::traverse(const Node* p) const
{
    if (!p)
        return;
    Event(p->time, signalChange, p->signalSerialNumber, p->sigValue).printEvent();
    std::cerr << " down-left";
    traverse(p->left);
    std::cerr << " up";
    std::cerr << " down-right";
    traverse(p->right);
    std::cerr << " up";
}
