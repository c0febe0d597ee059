/*
 * Measures zlib alone on a PNG file: the IDAT contents are joined into one stream, which is then
 * inflated seven times, and the median is returned. Reading and joining stay outside the clock.
 */
#include "bench/support/decode_floor.h"

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace benchpictures {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// The zlib stream that the IDAT chunks hold between them; empty when the chunks
// do not add up.
Bytes compressedRows(const Bytes& file) {
    Bytes rows;
    // Skips the 8-byte signature. A chunk is length, type, data and checksum, 12 bytes besides its
    // data, so a 13-byte IHDR puts the next chunk at 33.
    std::size_t at = 8;
    while (at + 12 <= file.size()) {
        const std::size_t length = bigEndian(&file[at]);
        // The loop condition keeps this subtraction from wrapping below zero.
        if (length > file.size() - at - 12)
            return {};
        if (std::memcmp(&file[at + 4], "IDAT", 4) == 0)
            rows.insert(rows.end(), file.begin() + std::ptrdiff_t(at + 8), file.begin() + std::ptrdiff_t(at + 8 + length));
        at += 12 + length;
    }
    return rows;
}

}  // namespace

double inflateMilliseconds(const std::filesystem::path& png) {
    std::ifstream in(png, std::ios::binary);
    const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const Bytes rows = compressedRows(file);
    if (file.size() < 24 || rows.empty())
        return 0;
    // Each row is its filter byte and at most 8 bytes a pixel.
    const std::size_t width = bigEndian(&file[16]), height = bigEndian(&file[20]);
    // A 100 by 50 picture gets 50 * 801 = 40050 bytes.
    Bytes out(height * (1 + 8 * width));
    std::vector<double> times;
    for (int round = 0; round < 7; ++round) {
        // Set anew each round, since uncompress replaces the capacity with the size it wrote.
        uLongf length = out.size();
        const auto start = std::chrono::steady_clock::now();
        if (uncompress(out.data(), &length, rows.data(), rows.size()) != Z_OK)
            return 0;
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Index 3 is the middle of seven; only that element needs to be in its sorted place.
    std::nth_element(times.begin(), times.begin() + 3, times.end());
    return times[3];
}

}  // namespace benchpictures
