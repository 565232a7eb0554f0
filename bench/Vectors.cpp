/*
 * Builds the stimulus bits from one 64-bit stream and turns a bit vector into the hexadecimal text
 * that both simulators read and print.
 */
#include "Vectors.h"

namespace {

uint64_t splitmix64(uint64_t& state)
{
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

std::vector<std::vector<bool>> randomVectors(uint64_t seed, int count, int width)
{
    std::vector<std::vector<bool>> vectors(count, std::vector<bool>(width));
    uint64_t state = seed;
    for (auto& vector : vectors) {
        uint64_t number = 0;
        for (int j = 0; j < width; ++j) {
            // A new number is drawn only at bits 0, 64, 128 and so on, so a 70-bit vector uses two
            // numbers and only the low 6 bits of the second. The stream is never restarted, so
            // each vector starts on the number after the last one used by the vector before it.
            if (j % 64 == 0)
                number = splitmix64(state);
            vector[j] = (number >> (j % 64)) & 1;
        }
    }
    return vectors;
}

std::string hexDigits(const std::vector<bool>& bits)
{
    const int width = static_cast<int>(bits.size());
    std::string digits;
    // top starts at the highest bit of the width rounded up to four. Width 6 gives top 7 and then
    // 3, so two digits; bits 6 and 7 count as zero.
    for (int top = (width + 3) / 4 * 4 - 1; top >= 0; top -= 4) {
        int digit = 0;
        for (int b = top; b > top - 4; --b)
            digit = digit * 2 + (b < width && bits[b]);
        digits += "0123456789abcdef"[digit];
    }
    return digits;
}
