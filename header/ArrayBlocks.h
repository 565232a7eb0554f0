// Arrays carved out of large blocks.
#ifndef ARRAYBLOCKS_H
#define ARRAYBLOCKS_H

#include <cstddef>
#include <cstring>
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

    // A copy of n plain values; null when n is below 1 or values is null.
    T* copy(int n, const T* values)
    {
        T* a = values ? carve(n) : nullptr;
        if (a)
            std::memcpy(a, values, sizeof(T) * size_t(n));
        return a;
    }

    // Takes over every block of other, which is left empty.
    void takeOver(ArrayBlocks& other)
    {
        blocks.insert(blocks.end(), other.blocks.begin(), other.blocks.end());
        other.blocks.clear();
        other.next = nullptr;
        other.left = 0;
    }

private:
    static constexpr size_t blockSize = 65536 / sizeof(T);

    std::vector<T*> blocks;
    T* next = nullptr;
    size_t left = 0;
};

// A copy of the text s; null stays null.
inline char* copyText(ArrayBlocks<char>& blocks, const char* s)
{
    return s ? blocks.copy(int(std::strlen(s)) + 1, s) : nullptr;
}

#endif
