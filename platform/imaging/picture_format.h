#pragma once
// Recognising a picture format from its first bytes, and checking that the file
// structure of a picture is all there before it is decoded.

#include <cstddef>
#include <cstdint>
#include <span>

namespace imaging::detail {

enum class Format { Unknown, Png, Jpeg, Gif, Bmp, Ico, Tiff };

Format sniffFormat(std::span<const std::uint8_t> bytes);
// gdk-pixbuf's name of the loader for the format; nullptr for Unknown.
const char* loaderName(Format format);

// False when the bytes end before the format's structure does: a PNG that never
// reaches IEND, a JPEG that never reaches EOI, an icon or bitmap whose header
// points past the end, a GIF that is not sound (gif_structure.h). The decoder would
// fill what is missing with grey and say nothing, or reserve memory for what the
// header promises.
bool structureIsWhole(Format format, std::span<const std::uint8_t> bytes);

// How many leading bytes to hand the decoder before it can tell the picture's size
// and before it sees any pixel data: for a PNG, up to the data of its first IDAT
// chunk. 0 when the format gives no such point; the header is then fed in pieces.
std::size_t headerLength(Format format, std::span<const std::uint8_t> bytes);

}  // namespace imaging::detail
