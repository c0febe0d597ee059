// GDI+ drawing of a large picture fitted into a character box, as each paint of a
// picture control does it: a fresh graphics on a memory DC, then the scaled draw.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "bench/support/bench_pictures.h"
#include "platform/com/com.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/imaging/picture_decoder.h"
#include "platform/win32/gdi.h"

namespace {

// Builds a square PNG whose alpha falls from 1 at the centre to 0 at distance side / 2. For side
// 1024 a corner lies about 724 from the centre, past the radius of 512; cairo extends the last
// stop there, so the corners are fully transparent.
std::vector<std::uint8_t> softPng(int side) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(surface);
    cairo_pattern_t* gradient = cairo_pattern_create_radial(side / 2.0, side / 2.0, 0, side / 2.0, side / 2.0, side / 2.0);
    cairo_pattern_add_color_stop_rgba(gradient, 0, 0.9, 0.2, 0.1, 1.0);
    cairo_pattern_add_color_stop_rgba(gradient, 1, 0.1, 0.3, 0.9, 0.0);
    cairo_set_source(cr, gradient);
    cairo_paint(cr);
    cairo_pattern_destroy(gradient);
    cairo_destroy(cr);
    return benchpictures::finishPng(surface);
}

gdiplus::GpImage* loadImage(const std::vector<std::uint8_t>& bytes) {
    win32::HGLOBAL block = com::GlobalAlloc(com::GMEM_FIXED, bytes.size());
    std::memcpy(com::GlobalLock(block), bytes.data(), bytes.size());
    com::GlobalUnlock(block);
    com::IStream* stream = nullptr;
    // FALSE leaves the block owned by this function: releasing the stream does not free it, so the
    // GlobalFree below is needed.
    com::CreateStreamOnHGlobal(block, win32::FALSE, &stream);
    gdiplus::GpImage* image = nullptr;
    gdiplus::GdipLoadImageFromStream(stream, &image);
    stream->Release();
    com::GlobalFree(block);
    return image;
}

void drawImageRect(benchmark::State& state) {
    constexpr int BoxWidth = 344;
    constexpr int BoxHeight = 456;
    gdiplus::GpImage* picture = loadImage(softPng(1024));
    win32::HDC dc = win32::CreateCompatibleDC(nullptr);
    win32::HBITMAP bitmap = win32::CreateCompatibleBitmap(dc, BoxWidth, BoxHeight);
    win32::HGDIOBJ previous = win32::SelectObject(dc, bitmap);
    const imaging::Placement place = imaging::fitCentered(1024, 1024, BoxWidth, BoxHeight);
    // After SkipWithError the loop body does not run, but control still reaches the clean-up
    // below.
    if (!picture)
        state.SkipWithError("did not decode");

    // Bitmap and placement are made once outside the loop, so only the graphics and the scaled
    // draw are timed. The bitmap is not cleared between passes, so soft edges build up over
    // earlier draws.
    for (auto _ : state) {
        gdiplus::GpGraphics* graphics = nullptr;
        gdiplus::GdipCreateFromHDC(dc, &graphics);
        gdiplus::GdipDrawImageRect(graphics, picture, gdiplus::REAL(place.x), gdiplus::REAL(place.y),
                                   gdiplus::REAL(place.width), gdiplus::REAL(place.height));
        gdiplus::GdipDeleteGraphics(graphics);
    }

    // The bitmap has to leave the DC first: GDI does not delete one that is still selected.
    win32::SelectObject(dc, previous);
    win32::DeleteObject(bitmap);
    win32::DeleteDC(dc);
    gdiplus::GdipDisposeImage(picture);
}
BENCHMARK(drawImageRect)->Unit(benchmark::kMillisecond);

}  // namespace
