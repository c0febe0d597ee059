/*
 * Decodes a form's icon and copies it row by row into a packed pixel array for the window system.
 * Missing or undecodable bytes end the work before the window is touched.
 */
#include "platform/runtime/window_icon.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/imaging/picture_decoder.h"
#include "platform/win32/window.h"

namespace runtime::detail {

void applyFormIcon(win32::HWND hwnd, const FormDesc& form) {
    if (form.icon.empty()) return;
    imaging::Pixels icon = imaging::decode(form.icon);
    if (!icon) return;
    cairo_surface_t* s = icon.surface();
    // Cairo may still hold drawing back; the flush brings it into memory before the data is read
    // directly.
    cairo_surface_flush(s);
    const int width = icon.width();
    const int height = icon.height();
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // The surface's rows may be padded; the window system takes them packed.
    std::vector<std::uint32_t> pixels(std::size_t(width) * height);
    // The target offset counts pixels and the source offset counts bytes, since the stride is in
    // bytes.
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels.data() + std::size_t(y) * width, data + std::ptrdiff_t(y) * stride,
                    std::size_t(width) * sizeof(std::uint32_t));
    win32::SetWindowIconPixels(hwnd, width, height, pixels.data());
}

}  // namespace runtime::detail
