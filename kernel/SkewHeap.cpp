// The event queue. The merge rule also fixes the order in which events of
// equal time leave, which decides the simulation's results.
#include <iostream>
#include <vector>
#include "SkewHeap.h"
#include "Counters.h"

SkewHeap::SkewHeap() : root(nullptr), length(0) {}

// Events still queued at the end are released with the queue.
SkewHeap::~SkewHeap()
{
    std::vector<Event*> pending;
    if (root)
        pending.push_back(root);
    while (!pending.empty()) {
        Event* p = pending.back();
        pending.pop_back();
        if (p->lptr)
            pending.push_back(p->lptr);
        if (p->rptr)
            pending.push_back(p->rptr);
        delete p;
    }
}

// At equal times the first argument stays on top.
Event* SkewHeap::merge(Event* h1, Event* h2)
{
    if (!h1)
        return h2;
    if (!h2)
        return h1;
    if (h2->time < h1->time)
        return merge(h2, h1);
    Event* left = h1->getLeft();
    if (left) {
        h1->putLeft(merge(h1->getRight(), h2));
        h1->putRight(left);
    } else {
        h1->putLeft(h2);
    }
    return h1;
}

void SkewHeap::add(Event qe)
{
    Event* node = new Event(qe);
    node->putLeft(nullptr);
    node->putRight(nullptr);
    root = merge(root, node);
    ++length;
    ++kernelCounters.queuedEvents;
}

void SkewHeap::removeMin()
{
    Event* old = root;
    root = merge(old->getRight(), old->getLeft());
    delete old;
    --length;
}

Event SkewHeap::min() const { return *root; }

int SkewHeap::isEmpty() const { return root == nullptr ? 1 : 0; }

int SkewHeap::getLength() const { return length; }

void SkewHeap::print() const
{
    traverse(root);
    std::cerr << std::endl;
}

void SkewHeap::traverse(const Event* p) const
{
    if (!p)
        return;
    p->printEvent();
    std::cerr << " down-left";
    traverse(p->getLeft());
    std::cerr << " up";
    std::cerr << " down-right";
    traverse(p->getRight());
    std::cerr << " up";
}
