/*
 * Wraps malloc'd memory in a cairo surface and ties the memory's life to it, so that the last
 * reference to the surface frees the pixels.
 */
#include "platform/imaging/uncleared_surface.h"

#include <cstdlib>
#include <cstring>

namespace imaging {
namespace {

const cairo_user_data_key_t pixelsKey{};

}  // namespace

OwnedSurface unclearedSurface(int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    if (stride <= 0 || height <= 0)
        return nullptr;
    const std::size_t size = std::size_t(stride) * std::size_t(height);
    auto* pixels = static_cast<unsigned char*>(std::malloc(size));
    if (pixels == nullptr)
        return nullptr;
#ifndef NDEBUG
    std::memset(pixels, 0x5A, size);
#endif
    OwnedSurface surface(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride));
    // On failure std::free was not attached, so the memory is still ours; the surface goes first
    // because it points into it.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface.get(), &pixelsKey, pixels, std::free) != CAIRO_STATUS_SUCCESS) {
        surface = nullptr;
        std::free(pixels);
        return nullptr;
    }
    return surface;
}

}  // namespace imaging
