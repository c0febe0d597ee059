/*
 * Recognises a picture by its leading bytes and walks its container, without decoding a pixel, to
 * see that what its lengths and offsets promise is there. The format from sniffFormat picks the
 * walk in structureIsWhole, so it has to be found first: the PNG and JPEG walks start just past
 * the signature it matched. Both compare a length with the bytes left before they move on by it.
 * Nothing is kept between calls.
 */
#include "platform/imaging/picture_format.h"

#include <algorithm>
#include <cstring>

#include "platform/imaging/gif_structure.h"

namespace imaging::detail {
namespace {

using Bytes = std::span<const std::uint8_t>;

// The length is passed in because some signatures hold zero bytes, where a string function would
// stop.
bool startsWith(Bytes bytes, const char* prefix, std::size_t n) {
    return bytes.size() >= n && std::memcmp(bytes.data(), prefix, n) == 0;
}

std::uint32_t big32(Bytes b, std::size_t at) {
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) |
           b[at + 3];
}

std::uint32_t little32(Bytes b, std::size_t at) {
    return b[at] | (std::uint32_t(b[at + 1]) << 8) | (std::uint32_t(b[at + 2]) << 16) |
           (std::uint32_t(b[at + 3]) << 24);
}

std::uint16_t little16(Bytes b, std::size_t at) { return std::uint16_t(b[at] | (b[at + 1] << 8)); }

// The 8 signature bytes must be there, as the subtraction below is unsigned. A chunk takes 12
// bytes besides its data: length, type and checksum, which is not verified.
bool pngReachesEnd(Bytes b) {
    std::size_t at = 8;
    while (b.size() - at >= 12) {
        const std::uint64_t length = big32(b, at);
        // Done in 64 bits so that the sum cannot wrap, and before the type is looked at, so that
        // an IEND cut short fails too.
        if (length > 0x7FFFFFFF || length + 12 > b.size() - at)
            return false;
        if (std::memcmp(b.data() + at + 4, "IEND", 4) == 0)
            return true;
        at += std::size_t(length) + 12;
    }
    return false;
}

// The offset just past the first IDAT chunk's length and type, or 0.
std::size_t pngHeaderLength(Bytes b) {
    std::size_t at = 8;
    while (b.size() - at >= 12) {
        const std::uint64_t length = big32(b, at);
        // Tested before the length, so an IDAT whose data is cut off still gives its offset. After
        // a lone 13-byte IHDR the IDAT chunk starts at 8 + 25 = 33 and the result is 41.
        if (std::memcmp(b.data() + at + 4, "IDAT", 4) == 0)
            return at + 8;
        if (length > 0x7FFFFFFF || length + 12 > b.size() - at)
            return 0;
        at += std::size_t(length) + 12;
    }
    return 0;
}

bool isStandaloneJpegMarker(std::uint8_t m) { return m == 0x01 || (m >= 0xD0 && m <= 0xD7); }

bool jpegReachesEnd(Bytes b) {
    std::size_t at = 2;  // after SOI
    while (at < b.size()) {
        // Like the decoder, skip stray bytes and fill bytes up to the next marker.
        while (at < b.size() && b[at] != 0xFF)
            ++at;
        while (at < b.size() && b[at] == 0xFF)
            ++at;
        if (at >= b.size())
            return false;
        const std::uint8_t marker = b[at++];
        if (marker == 0xD9)
            return true;
        if (marker == 0x00 || isStandaloneJpegMarker(marker))
            continue;
        if (b.size() - at < 2)
            return false;
        const std::size_t length = std::size_t(b[at] << 8 | b[at + 1]);
        // The length counts its own two bytes, so less than 2 is invalid; 00 10 moves 16 bytes on,
        // to the next marker.
        if (length < 2 || length > b.size() - at)
            return false;
        at += length;
        if (marker != 0xDA)
            continue;
        // Entropy-coded data runs to the first marker that is neither a stuffed
        // zero nor a restart.
        while (at + 1 < b.size()) {
            // A run of FF bytes is passed one at a time, so that the last is paired with the
            // marker code. The position stays on that FF for the outer loop, which may find
            // another scan there.
            if (b[at] == 0xFF && b[at + 1] != 0x00 && !isStandaloneJpegMarker(b[at + 1]) && b[at + 1] != 0xFF)
                break;
            ++at;
        }
        if (at + 1 >= b.size())
            return false;
    }
    return false;
}

bool iconDirectoryFits(Bytes b) {
    if (b.size() < 6)
        return false;
    const std::size_t count = little16(b, 4);
    // Two entries, for example, need 6 + 32 = 38 bytes.
    if (count == 0 || 6 + 16 * count > b.size())
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * i;
        const std::uint64_t size = little32(b, entry + 8);
        const std::uint64_t offset = little32(b, entry + 12);
        if (size == 0 || offset + size > b.size())
            return false;
    }
    return true;
}

// The loader sizes its buffers by the header's offsets before it has seen the
// data, so offsets past the end would have it ask for gigabytes.
bool bitmapHeaderFits(Bytes b) {
    if (b.size() < 26)
        return false;
    const std::uint64_t pixelsAt = little32(b, 10);
    const std::uint64_t headerSize = little32(b, 14);
    // After a 40-byte header the pixels start at 54 or later, and at least one byte must lie
    // there.
    if (headerSize < 12 || 14 + headerSize > pixelsAt || pixelsAt >= b.size())
        return false;
    // Likewise the colour table that the header announces: it must be in the file.
    if (headerSize >= 40 && b.size() >= 50) {
        // The field ends at byte 50, hence the size test above. With a 40-byte header, 256 colours
        // need 14 + 40 + 1024 = 1078 bytes.
        const std::uint64_t coloursUsed = little32(b, 46);
        if (14 + headerSize + 4 * coloursUsed > b.size())
            return false;
    }
    return true;
}

}  // namespace

Format sniffFormat(Bytes bytes) {
    if (startsWith(bytes, "\x89PNG\r\n\x1a\n", 8))
        return Format::Png;
    if (startsWith(bytes, "\xFF\xD8\xFF", 3))
        return Format::Jpeg;
    if (startsWith(bytes, "GIF87a", 6) || startsWith(bytes, "GIF89a", 6))
        return Format::Gif;
    if (startsWith(bytes, "BM", 2))
        return Format::Bmp;
    if (startsWith(bytes, "\0\0\1\0", 4))
        return Format::Ico;
    if (startsWith(bytes, "II*\0", 4) || startsWith(bytes, "MM\0*", 4))
        return Format::Tiff;
    return Format::Unknown;
}

const char* loaderName(Format format) {
    switch (format) {
    case Format::Png: return "png";
    case Format::Jpeg: return "jpeg";
    case Format::Gif: return "gif";
    case Format::Bmp: return "bmp";
    case Format::Ico: return "ico";
    case Format::Tiff: return "tiff";
    case Format::Unknown: break;
    }
    return nullptr;
}

bool structureIsWhole(Format format, Bytes bytes) {
    switch (format) {
    case Format::Png: return pngReachesEnd(bytes);
    case Format::Jpeg: return jpegReachesEnd(bytes);
    case Format::Ico: return iconDirectoryFits(bytes);
    case Format::Bmp: return bitmapHeaderFits(bytes);
    case Format::Gif: return gifStructureIsSound(bytes);
    // TIFF passes on its signature alone.
    default: return format != Format::Unknown;
    }
}

std::size_t headerLength(Format format, Bytes bytes) {
    return format == Format::Png && bytes.size() >= 8 ? pngHeaderLength(bytes) : 0;
}

}  // namespace imaging::detail
