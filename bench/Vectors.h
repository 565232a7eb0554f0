// The stimulus vectors, the same for the simulator and the Verilog test
// bench: a splitmix64 stream started at the seed. Vector k takes the next
// (width + 63) / 64 numbers of the stream; its bit j, the value of primary
// input j in file order, is bit j % 64 of number j / 64.
#ifndef BENCH_VECTORS_H
#define BENCH_VECTORS_H

#include <cstdint>
#include <string>
#include <vector>

std::vector<std::vector<bool>> randomVectors(uint64_t seed, int count, int width);

// The bits as hexadecimal digits, most significant first, (width + 3) / 4 of
// them: the form in which both simulators print a vector.
std::string hexDigits(const std::vector<bool>& bits);

#endif
