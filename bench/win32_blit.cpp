// BitBlt of a whole 1440x810 overlay: window surface to a memory bitmap (the
// picture box's snapshot direction) and back (the one transfer of a composition).

#include <benchmark/benchmark.h>

#include "platform/display/headless/headless_backend.h"
#include "platform/win32/cairo_bridge.h"
#include "platform/win32/win32.h"

namespace {

using namespace win32;

constexpr int Width = 1440;
constexpr int Height = 810;

LRESULT plainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// Holds the window, its DC and a memory DC with a bitmap of the same size, so that each benchmark
// times only the copy between the two DCs.
struct Overlay {
    HWND window;
    HDC windowDc;
    HDC memory;
    HBITMAP bitmap;
    HGDIOBJ previous;

    Overlay() {
        display::installBackend(std::make_unique<display::HeadlessBackend>());
        // A static initialiser, so the class is registered once per process although both
        // benchmarks build overlays, possibly several times.
        static bool registered = [] {
            WNDCLASSEXA wc;
            wc.lpfnWndProc = plainProc;
            wc.lpszClassName = "BenchOverlay";
            wc.hbrBackground = GetStockObject(WHITE_BRUSH);
            return RegisterClassExA(&wc) != 0;
        }();
        (void)registered;
        window = CreateWindowExA(0, "BenchOverlay", "bp前台", WS_POPUP | WS_VISIBLE, 0, 0, Width, Height, nullptr,
                                 nullptr, nullptr, nullptr);
        // Paints the new window now, before any timed copy.
        UpdateWindow(window);
        windowDc = GetDC(window);
        memory = CreateCompatibleDC(windowDc);
        bitmap = CreateCompatibleBitmap(windowDc, Width, Height);
        // A new memory DC holds a bitmap of one pixel, so the large one must be selected before a
        // copy. The old one is kept for the destructor.
        previous = SelectObject(memory, bitmap);
    }
    ~Overlay() {
        // Puts the old bitmap back first, because a bitmap still selected into a DC cannot be
        // deleted. The rest goes in reverse order of creation.
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(window, windowDc);
        DestroyWindow(window);
    }
};

void BM_BlitWindowToMemory(benchmark::State& state) {
    Overlay o;
    for (auto _ : state) benchmark::DoNotOptimize(BitBlt(o.memory, 0, 0, Width, Height, o.windowDc, 0, 0, SRCCOPY));
    // Counts pixels as items, 1,166,400 for each copy, so the report shows pixels per second.
    state.SetItemsProcessed(state.iterations() * Width * Height);
}
BENCHMARK(BM_BlitWindowToMemory)->Unit(benchmark::kMillisecond);

void BM_BlitMemoryToWindow(benchmark::State& state) {
    Overlay o;
    for (auto _ : state) benchmark::DoNotOptimize(BitBlt(o.windowDc, 0, 0, Width, Height, o.memory, 0, 0, SRCCOPY));
    state.SetItemsProcessed(state.iterations() * Width * Height);
}
BENCHMARK(BM_BlitMemoryToWindow)->Unit(benchmark::kMillisecond);

}  // namespace
