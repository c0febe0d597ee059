/*
 * Builds picture files in memory for the tests, with helpers to read and compare pixels. Ordinary
 * pictures are drawn on a cairo surface, or written straight into its pixels, and then encoded by
 * cairo; other formats go through gdk-pixbuf or are literal bytes. PNGs whose header or size
 * matters are put together chunk by chunk, with their own CRC and a hand-made deflate stream, so
 * that no full-size pixel buffer is needed. Nothing depends on time or outside state, and the
 * noise starts from fixed seeds, so a failing picture can be made again.
 */
#include "tests/support/test_pictures.h"

#include <algorithm>
#include <cmath>

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace testpictures {
namespace {

// Cairo may hand over the file in several pieces, so each one is added at the end of the Bytes
// that closure points to.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<Bytes*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// Takes over the caller's reference: the surface is destroyed once encoded and must not be used
// afterwards.
Bytes pngOfOwned(cairo_surface_t* surface) {
    Bytes bytes = pngOf(surface);
    cairo_surface_destroy(surface);
    return bytes;
}

// Cairo wants components from 0 to 1 that are not premultiplied, and premultiplies them itself.
// 0x80FF0000 becomes red 1.0 with alpha 128/255, about 0.5.
void setColour(cairo_t* cr, std::uint32_t argb) {
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                          ((argb >> 24) & 0xFF) / 255.0);
}

// PNG and zlib store numbers with the highest byte first, whatever the machine's order: 258 goes
// out as 00 00 01 02.
void putBig32(Bytes& out, std::uint32_t v) {
    for (int shift : {24, 16, 8, 0})
        out.push_back(std::uint8_t(v >> shift));
}

// The length counts the data alone, while the CRC covers the type and the data; that is why these
// two are joined in body first. The type must have at least four characters, and just four are
// used.
void putChunk(Bytes& out, const char* type, const Bytes& data) {
    putBig32(out, std::uint32_t(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    putBig32(out, crc32(body.data(), body.size()));
}

// Gives the 13 bytes of an IHDR. The three closing zeros are the compression, filter and interlace
// methods, so rows are not interlaced.
Bytes pngHeader(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t colourType) {
    Bytes header;
    putBig32(header, width);
    putBig32(header, height);
    header.insert(header.end(), {depth, colourType, 0, 0, 0});
    return header;
}

const Bytes PngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Deflate bits go out least significant first; Huffman codes most significant first.
class BitWriter {
public:
    // Sends the lowest bit first, as deflate wants for header fields: bits(1, 2) writes 1, then 0.
    void bits(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i)
            bit((value >> i) & 1);
    }
    // Sends the highest bit first, so a Huffman code can be written as it reads: code(0x30, 8)
    // writes 0 0 1 1 0 0 0 0.
    void code(std::uint32_t value, int count) {
        for (int i = count - 1; i >= 0; --i)
            bit((value >> i) & 1);
    }
    // Fills up a last, partly used byte with zero bits. The buffer is moved out, so the writer is
    // finished after this call.
    Bytes take() {
        if (used_)
            out_.push_back(current_);
        return std::move(out_);
    }

private:
    // Expects b to be 0 or 1. Between calls used_ is 0 to 7, the number of bits already in
    // current_, and the next bit goes just above them.
    void bit(std::uint32_t b) {
        current_ |= std::uint8_t(b << used_);
        if (++used_ == 8) {
            out_.push_back(current_);
            current_ = 0;
            used_ = 0;
        }
    }
    Bytes out_;
    std::uint8_t current_ = 0;
    int used_ = 0;
};

// A zlib stream of n zero bytes: one literal, then copies of 258 at distance 1.
Bytes zlibOfZeros(std::uint64_t n) {
    // For n = 600 this writes one literal, two copies (516 bytes) and 83 more literals. For n = 0
    // the block holds nothing but its end code.
    BitWriter w;
    w.bits(1, 1);  // final block
    w.bits(1, 2);  // fixed Huffman codes
    std::uint64_t left = n;
    // The literal has to come first, because a copy at distance 1 repeats the byte before it and
    // needs one to exist.
    if (left > 0) {
        w.code(0x30, 8);  // literal 0
        --left;
    }
    // Length 258 is symbol 285, whose fixed code is 0xC0 + (285 - 280) = 0xC5 with no extra bits.
    // Thirteen bits thus stand for 258 bytes, which keeps the file small.
    for (; left >= 258; left -= 258) {
        w.code(0xC5, 8);  // length 258
        w.code(0, 5);     // distance 1
    }
    // At most 257 bytes are left here, so plain literals cost little and no other length codes are
    // needed.
    for (; left > 0; --left)
        w.code(0x30, 8);
    w.code(0, 7);  // end of block
    Bytes out{0x78, 0x01};
    Bytes deflated = w.take();
    out.insert(out.end(), deflated.begin(), deflated.end());
    // The low sum starts at 1 and zeros never change it; the high sum adds that 1 once per byte,
    // giving n modulo 65521. The remainder is taken in 64 bits before narrowing, so a large n
    // keeps its value.
    putBig32(out, (std::uint32_t(n % 65521) << 16) | 1);  // Adler-32 of zeros
    return out;
}

}  // namespace

Bytes pngOf(cairo_surface_t* surface) {
    Bytes bytes;
    cairo_surface_write_to_png_stream(surface, append, &bytes);
    return bytes;
}

Bytes solidPng(int width, int height, std::uint32_t argb) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // SOURCE stores colour and alpha as given instead of blending them with what is there. The
    // surface is premultiplied, so with alpha 0 the colour is lost and reads back as zero.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    setColour(cr, argb);
    cairo_paint(cr);
    cairo_destroy(cr);
    return pngOfOwned(surface);
}

// With an odd width the right part gets the extra column: 5 splits into 2 and 3. The edge lies on
// a whole pixel, so no column mixes the two colours.
Bytes twoColourPng(int width, int height, std::uint32_t left, std::uint32_t right) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    setColour(cr, 0xFF000000 | left);
    cairo_rectangle(cr, 0, 0, width / 2, height);
    cairo_fill(cr);
    setColour(cr, 0xFF000000 | right);
    cairo_rectangle(cr, width / 2, 0, width - width / 2, height);
    cairo_fill(cr);
    cairo_destroy(cr);
    return pngOfOwned(surface);
}

Bytes checkerboardPng(int side) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    // Writing to the pixels directly needs a flush before and mark_dirty after, so that cairo
    // neither holds back drawing nor relies on old contents.
    cairo_surface_flush(surface);
    for (int y = 0; y < side; ++y) {
        // The stride is in bytes and may exceed four times the width, so the row is found in bytes
        // before the cast to pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                     y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < side; ++x)
            row[x] = (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000;
    }
    cairo_surface_mark_dirty(surface);
    return pngOfOwned(surface);
}

Bytes noisePng(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint32_t seed = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The generator wraps modulo 2^32 by unsigned arithmetic. Its lowest bit merely
            // alternates, so the pixel takes the upper 24 bits; the shift leaves the top byte free
            // for the opaque alpha.
            seed = seed * 1664525 + 1013904223;
            reinterpret_cast<std::uint32_t*>(data + y * stride)[x] = 0xFF000000 | (seed >> 8);
        }
    cairo_surface_mark_dirty(surface);
    return pngOfOwned(surface);
}

Bytes softNoisePng(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint32_t seed = 777;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525 + 1013904223;
            const double dx = (x - width / 2.0) / width, dy = (y - height / 2.0) / height;
            // The distance from the centre is measured as a share of the width and height. Alpha
            // is full up to 1/6, half at 1/3 and zero from 1/2 on, so the corners are fully
            // transparent.
            const double a = std::clamp(1.5 - 3.0 * std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
            const std::uint32_t alpha = std::uint32_t(a * 255 + 0.5);
            // Scales a random byte by alpha and rounds down: 200 under alpha 128 gives 100. No
            // channel can exceed alpha, which premultiplied ARGB32 requires.
            const auto premultiplied = [&](int shift) { return ((seed >> shift) & 0xFF) * alpha / 255; };
            reinterpret_cast<std::uint32_t*>(data + y * stride)[x] =
                alpha << 24 | premultiplied(8) << 16 | premultiplied(16) << 8 | premultiplied(24);
        }
    cairo_surface_mark_dirty(surface);
    return pngOfOwned(surface);
}

Bytes savedAs(const char* type, int width, int height, std::uint32_t rgb) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    // gdk-pixbuf takes the fill colour as 0xRRGGBBAA, so 0x112233 is passed as 0x112233FF.
    gdk_pixbuf_fill(pixbuf, (rgb << 8) | 0xFF);
    gchar* buffer = nullptr;
    gsize size = 0;
    Bytes bytes;
    // If gdk-pixbuf cannot save this type, the result is empty and no error is reported. On
    // success the buffer belongs to the caller, hence the g_free below, which accepts null too.
    if (gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, type, nullptr, nullptr))
        bytes.assign(reinterpret_cast<std::uint8_t*>(buffer), reinterpret_cast<std::uint8_t*>(buffer) + size);
    g_free(buffer);
    g_object_unref(pixbuf);
    return bytes;
}

Bytes twoFrameGif() {
    // Global palette red, blue; each frame's LZW data clears before every pixel,
    // so every code stays 3 bits wide.
    return {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x02, 0x00, 0x80, 0x00, 0x00, 0xFF, 0x00,
            0x00, 0x00, 0x00, 0xFF, 0x21, 0xFF, 0x0B, 0x4E, 0x45, 0x54, 0x53, 0x43, 0x41, 0x50, 0x45,
            0x32, 0x2E, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00,
            0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x02, 0x04, 0x04, 0x41,
            0x10, 0x05, 0x00, 0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00,
            0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x02, 0x04, 0x0C, 0xC3, 0x30, 0x05, 0x00, 0x3B};
}

Bytes twoFrameGifOwnPalettes() {
    // Made with ImageMagick.
    return {
        0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x04, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x0a, 0x00, 0x00, 0x00, 0x21, 0xff, 0x0b, 0x4e, 0x45,
        0x54, 0x53, 0x43, 0x41, 0x50, 0x45, 0x32, 0x2e, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x2c, 0x00,
        0x00, 0x00, 0x00, 0x04, 0x00, 0x04, 0x00, 0x00, 0x02, 0x04, 0x84, 0x8f, 0x09, 0x05, 0x00, 0x21,
        0xf9, 0x04, 0x00, 0x0a, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x04, 0x00,
        0x80, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x02, 0x04, 0x84, 0x8f, 0x09, 0x05, 0x00, 0x3b,
    };
}

// The chunks carry correct lengths and CRCs, so a reader gets as far as the claimed size. The data
// inflate to no rows at all, however large that claim is.
Bytes pngClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes out = PngSignature;
    putChunk(out, "IHDR", pngHeader(width, height, 8, 6));  // 8-bit RGBA
    putChunk(out, "IDAT", {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
    putChunk(out, "IEND", {});
    return out;
}

Bytes hugePng(int width, int height) {
    Bytes out = PngSignature;
    putChunk(out, "IHDR", pngHeader(std::uint32_t(width), std::uint32_t(height), 1, 0));  // 1 bit grey
    // Each row is a filter byte plus its pixels packed eight to a byte, rounded up: width 10 takes
    // 1 + 2 = 3 bytes. Zero means "no filter" in the first byte and black in the others, so the
    // whole image is one run of zeros. The 64-bit sums keep width times height from overflowing.
    const std::uint64_t rowBytes = 1 + (std::uint64_t(width) + 7) / 8;
    putChunk(out, "IDAT", zlibOfZeros(rowBytes * std::uint64_t(height)));
    putChunk(out, "IEND", {});
    return out;
}

// Works bit by bit, lowest bit first. 0 - (crc & 1) is either all ones or zero, so the polynomial
// is applied just when a 1 is shifted out. Empty input gives 0.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// x and y must lie inside the surface, as there is no range check, and its pixels must be four
// bytes wide. The flush brings pending drawing into the memory read here.
std::uint32_t pixelAt(cairo_surface_t* surface, int x, int y) {
    cairo_surface_flush(surface);
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + std::ptrdiff_t(y) * cairo_image_surface_get_stride(surface);
    std::uint32_t pixel;
    std::memcpy(&pixel, row + 4 * x, 4);
    return pixel;
}

// The limit is inclusive: with tolerance 2, 0x10 matches 0x12 but not 0x13. The channels become
// int first, since an unsigned difference would wrap instead of going negative.
bool near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16, 24})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

}  // namespace testpictures
