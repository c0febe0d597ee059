// Repainting an overlay-sized window, and typing into an edit box until its
// surface shows the character. Budget: a full overlay repaint within 4 ms.

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/support/bench_pictures.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/runtime/form.h"
#include "platform/runtime/headless_driver.h"
#include "platform/runtime/services.h"
#include "platform/win32/window.h"

namespace {

// Only the context is destroyed here, since finishPng destroys the surface. Rows 0 to 119 and 800
// to 1079 get the translucent blue; the rows between stay fully transparent, as a new ARGB32
// surface starts cleared.
std::vector<std::uint8_t> overlayPicture() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1920, 1080);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, 0.1, 0.2, 0.6, 0.9);
    cairo_rectangle(cr, 0, 0, 1920, 120);
    cairo_rectangle(cr, 0, 800, 1920, 280);
    cairo_fill(cr);
    cairo_destroy(cr);
    return benchpictures::finishPng(surface);
}

// The reset comes first because each benchmark run registers the same form name again. The closing
// pump belongs to the setup, so it runs before a caller starts its timed loop.
void loadOverlay(const std::vector<std::uint8_t>& picture) {
    runtime::testing::resetForTests();
    runtime::FormDesc form;
    form.name = "BenchOverlay";
    form.title = "bench";
    form.width = 1440;
    form.height = 810;
    form.frame = runtime::Frame::None;
    form.background = runtime::Green;
    form.backgroundPicture = picture;
    for (int i = 0; i < 20; ++i) {
        runtime::ControlDesc label;
        label.kind = runtime::ControlKind::TransparentLabel;
        label.name = "label" + std::to_string(i);
        // Five columns by four rows: i = 7 is column 2, row 1, so x = 600 and y = 230. The last
        // label, i = 19, ends at 1340 by 650, inside the form.
        label.x = 60 + (i % 5) * 270;
        label.y = 40 + (i / 5) * 190;
        label.width = 200;
        label.height = 40;
        label.caption = "选手名字" + std::to_string(i);
        label.font.face = "黑体";
        label.font.height = 24;
        label.font.weight = 700;
        label.align = runtime::Align::Center;
        form.controls.push_back(label);
    }
    runtime::ControlDesc box;
    box.kind = runtime::ControlKind::EditBox;
    box.name = "box";
    // Fits between two rows of labels: the box ends at y = 404 and the row below starts at 420.
    box.x = 600;
    box.y = 380;
    box.width = 96;
    box.height = 24;
    form.controls.push_back(box);
    runtime::registerForm(form);
    runtime::loadWindow("BenchOverlay", runtime::Modal::No);
    runtime::testing::pump();
}

void BM_FullOverlayRepaint(benchmark::State& state) {
    // Static, because the library may call this function several times with growing iteration
    // counts and the PNG need be encoded only once.
    static const auto picture = overlayPicture();
    loadOverlay(picture);
    win32::HWND hwnd = runtime::windowHandle("BenchOverlay");
    for (auto _ : state) {
        // UpdateWindow paints only what is invalid, so each pass must first invalidate the whole
        // client area, which the null rectangle means.
        win32::InvalidateRect(hwnd, nullptr, win32::FALSE);
        win32::UpdateWindow(hwnd);
    }
    runtime::testing::resetForTests();
}
BENCHMARK(BM_FullOverlayRepaint)->Unit(benchmark::kMillisecond);

void BM_TypeOneCharacterUntilPainted(benchmark::State& state) {
    static const auto picture = overlayPicture();
    loadOverlay(picture);
    const runtime::ControlRef box{"BenchOverlay", "box"};
    runtime::testing::typeText(box, "a");
    display::InputSink* sink = display::headless().sink();
    // Takes the oldest window of the backend, so the overlay must have been created before any
    // other.
    const auto native = display::headless().windowsInCreationOrder().front();
    int typed = 0;
    for (auto _ : state) {
        sink->text(native, "字");
        runtime::testing::pump();
        // The clearing and the pump that handles it run with the timer stopped, so the next timed
        // character does not pay for them. The first clearing also takes away the "a" typed before
        // the loop.
        if (++typed == 8) {  // keep the text short, as an operator's is
            state.PauseTiming();
            runtime::writeProperty(box, runtime::Text, "");
            runtime::testing::pump();
            typed = 0;
            state.ResumeTiming();
        }
    }
    runtime::testing::resetForTests();
}
BENCHMARK(BM_TypeOneCharacterUntilPainted)->Unit(benchmark::kMillisecond);

}  // namespace
