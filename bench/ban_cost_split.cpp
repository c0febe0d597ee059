// Where the time of a ban of a small picture goes, beside the ban itself
// (bench_desk_real_pictures): the decode alone and its premultiplication, the repaint of the slot that it
// causes once the picture is decoded and reduced.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/bench_pictures.h"
#include "bench/support/bench_program.h"
#include "platform/imaging/picture_decoder.h"
#include "platform/imaging/pixbuf_surface.h"
#include "platform/runtime/headless_driver.h"
#include "platform/runtime/services.h"
#include "platform/win32/win32.h"

namespace {

namespace drive = runtime::testing;
using benchpictures::Kind;

Kind kindOf(benchmark::State& state) { return Kind(state.range(0)); }

void label(benchmark::State& state) {
    state.SetLabel(std::string(benchpictures::kindName(kindOf(state))) + " " + std::to_string(state.range(1)) + "px");
}

// Two pictures in turn, neither alive between decodes: every decode is a first one.
void BM_DecodeAlone(benchmark::State& state) {
    const int side = int(state.range(1));
    const benchpictures::Bytes pictures[] = {benchpictures::picturePng(kindOf(state), side, 1),
                                             benchpictures::picturePng(kindOf(state), side, 2)};
    int next = 0;
    for (auto _ : state) {
        imaging::Pixels pixels = imaging::decode(pictures[next]);
        benchmark::DoNotOptimize(pixels.surface());
        next ^= 1;
    }
    label(state);
}
BENCHMARK(BM_DecodeAlone)
    ->ArgsProduct({{int(Kind::Flat), int(Kind::PhotoLike), int(Kind::Noise)}, {256}})
    ->Unit(benchmark::kMillisecond);

// The premultiplication of a decoded 256x256 picture, row by row where it lies,
// as the decoder does while the loader fills the rows.
void BM_PremultiplyInPlace(benchmark::State& state) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, true, 8, 256, 256);
    gdk_pixbuf_fill(pixbuf, 0x80C0E0A0u);
    for (auto _ : state) {
        for (int row = 0; row < 256; ++row)
            imaging::detail::convertRowInPlace(pixbuf, row);
        benchmark::ClobberMemory();
    }
    g_object_unref(pixbuf);
    state.SetItemsProcessed(state.iterations() * 256 * 256);
}
BENCHMARK(BM_PremultiplyInPlace)->Unit(benchmark::kMicrosecond);

// The area of "bp前台" that a ban of the first survivor slot repaints, the picture
// already decoded and reduced: what a ban costs beyond its decode and reduction.
void BM_BanSlotRepaint(benchmark::State& state) {
    bench::Program program;
    benchpictures::writePicture(program.file("surban", "zqj作曲家"), kindOf(state), int(state.range(1)), 1);
    drive::typeText({"ControlDesk", "bans11"}, "zqj");
    drive::pressKey({"ControlDesk", "bans11"}, 13);
    drive::pump();
    win32::HWND overlay = runtime::windowHandle("BanPickOverlay");
    win32::HWND slot = runtime::controlHandle({"BanPickOverlay", "sb1"});
    win32::RECT r;
    win32::GetWindowRect(slot, &r);
    win32::POINT origin{r.left, r.top};
    win32::ScreenToClient(overlay, &origin);
    const win32::RECT area{origin.x, origin.y, origin.x + (r.right - r.left), origin.y + (r.bottom - r.top)};
    for (auto _ : state) {
        win32::InvalidateRect(overlay, &area, win32::FALSE);
        win32::InvalidateRect(slot, nullptr, win32::FALSE);
        win32::UpdateWindow(overlay);
        drive::pump();
    }
    label(state);
}
BENCHMARK(BM_BanSlotRepaint)
    ->ArgsProduct({{int(Kind::Flat), int(Kind::PhotoLike), int(Kind::Noise)}, {256}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
