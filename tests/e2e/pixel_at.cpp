// Prints the colour of one pixel of a PNG as "R G B": e2e_pixel FILE X Y.
// Our own reader, so that no other program's idea of a pixel gets in the way.

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: e2e_pixel FILE X Y\n");
        return 2;
    }
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    cairo_surface_t* s = cairo_image_surface_create_from_png(argv[1]);
    int code = 0;
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "e2e_pixel: cannot read %s\n", argv[1]);
        code = 2;
    } else if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) ||
               y >= cairo_image_surface_get_height(s)) {
        std::fprintf(stderr, "e2e_pixel: %d,%d is outside the picture\n", x, y);
        code = 2;
    } else {
        cairo_surface_flush(s);
        const unsigned char* row =
            cairo_image_surface_get_data(s) + std::ptrdiff_t(y) * cairo_image_surface_get_stride(s);
        std::uint32_t p;
        std::memcpy(&p, row + 4 * x, 4);
        // Screenshots are opaque, so the premultiplied values are the colour.
        std::printf("%u %u %u\n", (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    cairo_surface_destroy(s);
    return code;
}
