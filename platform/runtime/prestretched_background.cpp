/*
 * Keeps form backgrounds already stretched to a client size as files of raw pixels, so that a
 * later load maps them instead of decoding and scaling. Saving and loading work out the same key
 * from the form and the size, and that key names the file. Loading checks the header and a sum
 * over the pixels, then gives the mapped pages to a cairo surface without copying them; the
 * surface then owns the mapping. A load that fails returns null and a save that fails an empty
 * name.
 */
#include "platform/runtime/prestretched_background.h"

#include <fcntl.h>
#include <pixman.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cerrno>

#include "platform/runtime/file_descriptor.h"
#include "platform/runtime/services.h"

namespace runtime::detail {
namespace {

constexpr char Magic[8] = {'B', 'P', 'B', 'G', 'A', 'R', 'G', 'B'};
constexpr std::uint32_t Version = 1;
// Written the way this machine reads it: a file made where words are laid out
// otherwise shows up as damaged.
constexpr std::uint32_t ByteOrder = 0x01020304;

// Written to the file as it lies in memory, so the order and sizes of the fields are the file
// format: a change to them needs a new Version. The reserved fields are written as zero.
struct Header {
    char magic[8];
    std::uint32_t version;
    std::uint32_t byteOrder;
    std::uint64_t key;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t stride;
    std::uint32_t reserved;
    std::uint64_t pixelsSum;
    std::uint64_t reserved2[2];
};
static_assert(sizeof(Header) == 64, "the pixels start 64 bytes in, aligned for pixman");

// The 64-bit FNV-1a hash: each byte is XORed in before the multiplication. Numbers go in by their
// bytes in memory order.
class Fnv {
public:
    void add(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        for (std::size_t i = 0; i < size; ++i) h_ = (h_ ^ p[i]) * 0x100000001b3ULL;
    }
    void add(std::uint32_t v) { add(&v, sizeof v); }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

// Covers the picture's bytes, the background colour, the size and the library versions, so a
// change in one of them leads to another file name and the old file is not found. The colour is
// packed into one number: 10, 20, 30 gives 0x0A141E.
std::uint64_t keyOf(const FormDesc& form, int width, int height) {
    Fnv h;
    h.add(form.backgroundPicture.data(), form.backgroundPicture.size());
    h.add(std::uint32_t(form.background.r) << 16 | std::uint32_t(form.background.g) << 8 | form.background.b);
    h.add(std::uint32_t(width));
    h.add(std::uint32_t(height));
    // The stretch is theirs: other versions may round otherwise.
    h.add(std::uint32_t(cairo_version()));
    h.add(std::uint32_t(pixman_version()));
    return h.value();
}

// Catches a file damaged after it was written; four lanes keep it near memory speed.
std::uint64_t pixelsSum(const unsigned char* pixels, std::size_t size) {
    // Each lane takes every fourth 8-byte word, and the bytes left over go into lane 0: 72 bytes
    // make two blocks of 32 and 8 single bytes. Different starting values and the rotations at the
    // end make it matter which lane a word fell in.
    std::uint64_t lane[4] = {1, 2, 3, 4};
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32)
        for (int k = 0; k < 4; ++k) {
            std::uint64_t word;
            std::memcpy(&word, pixels + i + 8 * k, 8);
            lane[k] = (lane[k] ^ word) * 0x9e3779b97f4a7c15ULL;
        }
    for (; i < size; ++i) lane[0] = (lane[0] ^ pixels[i]) * 0x9e3779b97f4a7c15ULL;
    return lane[0] ^ (lane[1] << 1 | lane[1] >> 63) ^ (lane[2] << 2 | lane[2] >> 62) ^ (lane[3] << 3 | lane[3] >> 61);
}

std::string fileName(std::uint64_t key) {
    char name[32];
    // The key is padded to 16 hex digits, so 0x1f gives 000000000000001f.argb; with the closing
    // zero that is 22 of the 32 characters.
    std::snprintf(name, sizeof name, "%016llx.argb", static_cast<unsigned long long>(key));
    return name;
}

// The limit holds a picture to 16384 * 4 * 16384 bytes, 1 GiB, and keeps the stride well within an
// int.
bool fits(int width, int height) {
    return width > 0 && height > 0 && width <= 16384 && height <= 16384;
}

struct Mapping {
    void* base;
    std::size_t length;
};

// Cairo tells user data apart by the key's address, so its content does not matter.
cairo_user_data_key_t mappingKey;

// Has the form of a cairo destroy callback, so the surface can run it when its last reference
// goes; the failure paths of loading call it directly.
void unmap(void* data) {
    auto* mapping = static_cast<Mapping*>(data);
    ::munmap(mapping->base, mapping->length);
    delete mapping;
}

// A write may take only part of the data: if 40 of 64 bytes go out, the loop goes on with the
// other 24. An interrupted call is repeated, and a write of 0 bytes counts as failure, or the loop
// might never end.
bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

}  // namespace

std::string prestretchedFolder() { return runDirectory() + "/backgrounds"; }

imaging::OwnedSurface loadPrestretched(const std::string& folder, const FormDesc& form, int clientWidth,
                                       int clientHeight) {
    if (form.backgroundPicture.empty() || !fits(clientWidth, clientHeight)) return nullptr;
    const std::uint64_t key = keyOf(form, clientWidth, clientHeight);
    // O_NONBLOCK keeps the open from waiting if the name belongs to a pipe; the check for a
    // regular file below then turns it away.
    FileDescriptor file(::open((folder + "/" + fileName(key)).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) return nullptr;
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, clientWidth);
    const std::size_t pixelBytes = std::size_t(stride) * std::size_t(clientHeight);
    const std::size_t length = sizeof(Header) + pixelBytes;
    struct stat info;
    // The size must match exactly, since touching mapped pages beyond the file's end would kill
    // the process. For 800 x 600 that is 64 + 3200 * 600 = 1920064 bytes.
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || std::uint64_t(info.st_size) != length)
        return nullptr;
    // Populated at once, since every page is read below and a fault a page costs more;
    // read-only while populating, or each page would be copied. Private and writable
    // then: whatever draws into the bitmap changes a copy of its page, never the file.
    void* base = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.get(), 0);
    if (base == MAP_FAILED) return nullptr;
    if (::mprotect(base, length, PROT_READ | PROT_WRITE) != 0) {
        ::munmap(base, length);
        return nullptr;
    }
    // From here on the mapping has one owner: this function until the surface has taken it as user
    // data, the surface afterwards.
    auto* mapping = new Mapping{base, length};
    Header header;
    std::memcpy(&header, base, sizeof header);
    auto* pixels = static_cast<unsigned char*>(base) + sizeof(Header);
    // The sum stands last, so that the pixels are read through only when the whole header fits.
    const bool sound = std::memcmp(header.magic, Magic, sizeof Magic) == 0 && header.version == Version &&
                       header.byteOrder == ByteOrder && header.key == key &&
                       header.width == std::uint32_t(clientWidth) && header.height == std::uint32_t(clientHeight) &&
                       header.stride == std::uint32_t(stride) && header.pixelsSum == pixelsSum(pixels, pixelBytes);
    if (!sound) {
        unmap(mapping);
        return nullptr;
    }
    imaging::OwnedSurface surface(
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, clientWidth, clientHeight, stride));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface.get(), &mappingKey, mapping, unmap) != CAIRO_STATUS_SUCCESS) {
        // The surface points into the mapped pages, so it goes before they are unmapped. The
        // callback was not attached, so the mapping has to be released here.
        surface.reset();
        unmap(mapping);
        return nullptr;
    }
    return surface;
}

std::string savePrestretched(const std::string& folder, const FormDesc& form, cairo_surface_t* surface) {
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        return {};
    // Drawing still held back by cairo must reach the memory before the pixels are read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Loading works out the stride by the same cairo function, so pixels laid out with another one
    // could not be read back.
    if (!fits(width, height) || stride != cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width)) return {};
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const std::size_t pixelBytes = std::size_t(stride) * std::size_t(height);

    Header header{};
    std::memcpy(header.magic, Magic, sizeof Magic);
    header.version = Version;
    header.byteOrder = ByteOrder;
    header.key = keyOf(form, width, height);
    header.width = std::uint32_t(width);
    header.height = std::uint32_t(height);
    header.stride = std::uint32_t(stride);
    header.pixelsSum = pixelsSum(pixels, pixelBytes);

    // Written aside and renamed: a reader never maps half a file.
    const std::string name = fileName(header.key);
    const std::string path = folder + "/" + name;
    const std::string partial = path + ".part";
    bool written;
    {
        FileDescriptor file(::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        // The descriptor is released and closed by hand because a write error may show up only at
        // close; such a file must not be renamed into place.
        written = file.get() >= 0 && writeAll(file.get(), &header, sizeof header) &&
                  writeAll(file.get(), pixels, pixelBytes) && ::close(file.release()) == 0;
    }
    if (!written || ::rename(partial.c_str(), path.c_str()) != 0) {
        ::unlink(partial.c_str());
        return {};
    }
    return name;
}

}  // namespace runtime::detail
