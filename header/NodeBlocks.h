// Nodes of linked structures, handed out from blocks.
#ifndef NODEBLOCKS_H
#define NODEBLOCKS_H

#include <cstddef>
#include <vector>

// Nodes taken from blocks that double in size and given back for reuse; all
// blocks go when the owner goes. Building and emptying a structure of n
// nodes thus costs a few allocations, not n. Spare nodes are chained through
// the pointer field `next` (a list's link, by default).
template <typename Node, Node* Node::*next = &Node::link>
class NodeBlocks {
public:
    NodeBlocks() = default;
    ~NodeBlocks()
    {
        for (Node* block : blocks)
            delete[] block;
    }
    NodeBlocks(const NodeBlocks&) = delete;
    NodeBlocks& operator=(const NodeBlocks&) = delete;

    Node* take()
    {
        if (!spare)
            grow();
        Node* node = spare;
        spare = node->*next;
        return node;
    }

    void giveBackOne(Node* node)
    {
        node->*next = spare;
        spare = node;
    }

    // Gives back the whole chain that starts at first.
    void giveBack(Node* first)
    {
        while (first) {
            Node* following = first->*next;
            giveBackOne(first);
            first = following;
        }
    }

private:
    void grow()
    {
        size_t size = lastSize > 0 ? 2 * lastSize : 64;
        Node* block = new Node[size];
        // Chained so that nodes are taken in ascending address.
        for (size_t i = size; i-- > 0;)
            giveBackOne(&block[i]);
        blocks.push_back(block);
        lastSize = size;
    }

    std::vector<Node*> blocks;
    size_t lastSize = 0;
    Node* spare = nullptr;
};

#endif
