// Nodes of singly linked lists, handed out from blocks.
#ifndef NODEBLOCKS_H
#define NODEBLOCKS_H

#include <cstddef>
#include <vector>

// Nodes linked through their field `link`, taken from blocks that double in
// size and given back for reuse; all blocks go when the owner goes. Building
// and emptying a list of n nodes thus costs a few allocations, not n.
template <typename Node>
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
        spare = node->link;
        return node;
    }

    // Gives back the whole chain that starts at first.
    void giveBack(Node* first)
    {
        while (first) {
            Node* next = first->link;
            first->link = spare;
            spare = first;
            first = next;
        }
    }

private:
    void grow()
    {
        size_t size = lastSize > 0 ? 2 * lastSize : 64;
        Node* block = new Node[size];
        // Chained so that nodes are taken in ascending address.
        for (size_t i = size; i-- > 0;) {
            block[i].link = spare;
            spare = &block[i];
        }
        blocks.push_back(block);
        lastSize = size;
    }

    std::vector<Node*> blocks;
    size_t lastSize = 0;
    Node* spare = nullptr;
};

#endif
