#include "platform/imaging/gif_structure.h"

#include <algorithm>
#include <optional>

namespace imaging::detail {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t HeaderSize = 6;            // "GIF87a" or "GIF89a"
constexpr std::size_t ScreenDescriptorSize = 7;  // width, height, packed, background, aspect
constexpr std::size_t ImageDescriptorSize = 10;  // separator, left, top, width, height, packed
constexpr std::uint8_t ExtensionIntroducer = 0x21;
constexpr std::uint8_t ImageSeparator = 0x2C;
constexpr std::uint8_t Trailer = 0x3B;
constexpr std::uint8_t GraphicControlLabel = 0xF9;
constexpr std::uint8_t ApplicationLabel = 0xFF;
constexpr std::uint8_t PlainTextLabel = 0x01;

std::uint16_t little16(Bytes b, std::size_t at) { return std::uint16_t(b[at] | (b[at + 1] << 8)); }

// The size of the colour table that a packed field announces, or 0.
std::size_t colourTableSize(std::uint8_t packed) { return (packed & 0x80) ? 3u << ((packed & 7) + 1) : 0; }

// Skips a chain of data sub-blocks; the position after its terminator, or 0 when the
// bytes end first.
std::size_t skipSubBlocks(Bytes b, std::size_t at) {
    while (at < b.size()) {
        const std::size_t length = b[at];
        if (length == 0)
            return at + 1;
        at += length + 1;
    }
    return 0;
}

// The extensions that the loader reads a first block of must have the block of their
// kind: one of another length (an empty one above all) would have the loader read
// the following blocks differently from us.
bool firstBlockFits(std::uint8_t label, std::uint8_t length) {
    switch (label) {
    case GraphicControlLabel: return length == 4;
    case ApplicationLabel: return length == 11;
    case PlainTextLabel: return length == 12;
    default: return true;
    }
}

// The number of images when the structure is sound, else nothing.
std::optional<int> soundImageCount(Bytes b) {
    if (b.size() < HeaderSize + ScreenDescriptorSize)
        return std::nullopt;
    const unsigned screenWidth = little16(b, 6);
    const unsigned screenHeight = little16(b, 8);
    if (screenWidth == 0 || screenHeight == 0)
        return std::nullopt;
    std::size_t at = HeaderSize + ScreenDescriptorSize + colourTableSize(b[10]);
    if (at > b.size())
        return std::nullopt;
    int images = 0;
    while (at < b.size()) {
        const std::uint8_t block = b[at];
        if (block == Trailer)
            break;
        if (block == ExtensionIntroducer) {
            if (b.size() - at < 3 || !firstBlockFits(b[at + 1], b[at + 2]))
                return std::nullopt;
            at = skipSubBlocks(b, at + 2);
        } else if (block == ImageSeparator) {
            if (b.size() - at < ImageDescriptorSize)
                return std::nullopt;
            const unsigned left = little16(b, at + 1);
            const unsigned top = little16(b, at + 3);
            const unsigned width = little16(b, at + 5);
            const unsigned height = little16(b, at + 7);
            if (width == 0 || height == 0 || left + width > screenWidth || top + height > screenHeight)
                return std::nullopt;
            at += ImageDescriptorSize + colourTableSize(b[at + 9]);
            if (at >= b.size())
                return std::nullopt;
            const std::uint8_t codeSize = b[at];
            if (codeSize < 2 || codeSize > 8)
                return std::nullopt;
            at = skipSubBlocks(b, at + 1);
            ++images;
        } else {
            return std::nullopt;
        }
        if (at == 0)
            return std::nullopt;
    }
    return images;
}

}  // namespace

bool gifStructureIsSound(Bytes b) {
    const std::optional<int> images = soundImageCount(b);
    return images && *images > 0;
}

int gifFrameCount(Bytes b) { return std::max(soundImageCount(b).value_or(1), 1); }

}  // namespace imaging::detail
