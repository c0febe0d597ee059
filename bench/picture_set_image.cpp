// One picture change of a slot: setImageBytes and the paint it causes, for a
// portrait-sized and a large PNG in a 140x144 box on a 1440x810 overlay.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "bench/support/bench_pictures.h"
#include "picture/picture_module.h"
#include "picture/png_picture_box.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/win32/cairo_bridge.h"
#include "platform/win32/win32.h"

namespace {

using benchpictures::Bytes;
using benchpictures::portraitPng;

// Fills the client area with green on each paint. BeginPaint also validates the update region;
// without it WM_PAINT would keep coming back and pump would not end. WS_CLIPCHILDREN on the
// overlay keeps this fill off the picture box.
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

// Runs until the queue is empty and then returns instead of waiting. Paints come after posted
// messages, as WM_PAINT is only produced when none of those is pending.
void pump() {
    win32::MSG msg;
    while (win32::PeekMessageA(&msg, nullptr, 0, 0, win32::PM_REMOVE))
        win32::DispatchMessageA(&msg);
}

void setImageAndPaint(benchmark::State& state) {
    display::headless();
    win32::bridge::resetWindowSystem();
    // The benchmark function is entered at least once for each size, while a window class can be
    // registered only once under its name; the static initialiser runs on the first call alone.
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
    // Takes the first paint of both windows out of the measured time.
    pump();

    const Bytes bytes = portraitPng(int(state.range(0)));
    for (auto _ : state) {
        // Both setters come before the pump, so whatever repaint they ask for is done within the
        // same iteration.
        slot.setImageBytes(bytes);
        slot.setDrawMode(picture::DrawMode::FitCenter);
        pump();
    }
    win32::bridge::resetWindowSystem();
}

BENCHMARK(setImageAndPaint)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
