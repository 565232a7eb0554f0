// Arrays carved out of large blocks.
#ifndef ARRAYBLOCKS_H
#define ARRAYBLOCKS_H

#include <cstddef>
#include <vector>

// Consecutive arrays cut from blocks of about 64 KiB, all released with the
// owner: many small arrays cost a few allocations, and arrays cut one after
// the other lie next to each other in memory.
template <typename T>
class ArrayBlocks {
public:
    ArrayBlocks() = default;
    ~ArrayBlocks()
    {
        for (T* block : blocks)
            delete[] block;
    }
    ArrayBlocks(const ArrayBlocks&) = delete;
    ArrayBlocks& operator=(const ArrayBlocks&) = delete;

    // n elements, uninitialised; null when n is below 1.
    T* carve(int n)
    {
        if (n < 1)
            return nullptr;
        if (size_t(n) > left) {
            size_t size = size_t(n) > blockSize ? size_t(n) : blockSize;
            blocks.push_back(new T[size]);
            next = blocks.back();
            left = size;
        }
        T* a = next;
        next += n;
        left -= size_t(n);
        return a;
    }

private:
    static constexpr size_t blockSize = 65536 / sizeof(T);

    std::vector<T*> blocks;
    T* next = nullptr;
    size_t left = 0;
};

#endif
