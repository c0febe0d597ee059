// One picture change of a slot: setImageBytes and the paint it causes, for a
// portrait-sized and a large PNG in a 140x144 box on a 1440x810 overlay.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "picture/picture_module.h"
#include "picture/png_picture_box.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/win32/cairo_bridge.h"
#include "platform/win32/win32.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<Bytes*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// A gradient disc with soft alpha, as a character portrait has.
Bytes portraitPng(int side) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(surface);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, side, side);
    cairo_pattern_add_color_stop_rgba(gradient, 0, 0.9, 0.2, 0.1, 0.0);
    cairo_pattern_add_color_stop_rgba(gradient, 0.5, 0.2, 0.5, 0.9, 1.0);
    cairo_pattern_add_color_stop_rgba(gradient, 1, 0.1, 0.9, 0.3, 0.6);
    cairo_set_source(cr, gradient);
    cairo_arc(cr, side / 2.0, side / 2.0, side * 0.45, 0, 6.2832);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    cairo_destroy(cr);
    Bytes bytes;
    cairo_surface_write_to_png_stream(surface, append, &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

win32::LRESULT overlayProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam, win32::LPARAM lParam) {
    if (msg == win32::WM_PAINT) {
        win32::PAINTSTRUCT ps;
        win32::HDC dc = win32::BeginPaint(hwnd, &ps);
        win32::HBRUSH green = win32::CreateSolidBrush(win32::RGB(0, 255, 0));
        win32::RECT client;
        win32::GetClientRect(hwnd, &client);
        win32::FillRect(dc, &client, green);
        win32::DeleteObject(green);
        win32::EndPaint(hwnd, &ps);
        return 0;
    }
    return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
}

void pump() {
    win32::MSG msg;
    while (win32::PeekMessageA(&msg, nullptr, 0, 0, win32::PM_REMOVE))
        win32::DispatchMessageA(&msg);
}

void setImageAndPaint(benchmark::State& state) {
    display::headless();
    win32::bridge::resetWindowSystem();
    static const bool started = [] {
        picture::initPictureModule();
        win32::WNDCLASSEXA wc;
        wc.lpfnWndProc = overlayProc;
        wc.lpszClassName = "BenchOverlay";
        win32::RegisterClassExA(&wc);
        return true;
    }();
    (void)started;

    win32::HWND overlay = win32::CreateWindowExA(0, "BenchOverlay", "bench",
                                                 win32::WS_POPUP | win32::WS_VISIBLE | win32::WS_CLIPCHILDREN, 0, 0,
                                                 1440, 810, nullptr, nullptr, nullptr, nullptr);
    win32::HWND box = win32::CreateWindowExA(0, win32::WC_STATIC, "",
                                             win32::WS_CHILD | win32::WS_VISIBLE | win32::WS_CLIPSIBLINGS, 300, 200,
                                             140, 144, overlay, nullptr, nullptr, nullptr);
    picture::PngPictureBox slot;
    slot.attachPictureBox(box);
    pump();

    const Bytes bytes = portraitPng(int(state.range(0)));
    for (auto _ : state) {
        slot.setImageBytes(bytes);
        slot.setDrawMode(picture::DrawMode::FitCenter);
        pump();
    }
    win32::bridge::resetWindowSystem();
}

BENCHMARK(setImageAndPaint)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
