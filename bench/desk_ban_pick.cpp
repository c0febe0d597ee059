// The desk's hot paths, headless: a ban from Enter to the painted overlay, a pick
// (two pictures), the side swap with both score overlays loaded, and start-up.

#include <benchmark/benchmark.h>

#include <string>

#include "app/program_run.h"
#include "bench/support/bench_pictures.h"
#include "bench/support/bench_program.h"
#include "forms/all_forms.h"
#include "platform/runtime/headless_driver.h"
#include "platform/runtime/services.h"

namespace {

namespace drive = runtime::testing;

using benchpictures::writePortrait;

using bench::Program;

// The file and the typed prefix are laid down once, before timing, so an iteration is the Enter
// alone. Both stay the same throughout: after the first Enter, each pass loads a file whose
// picture the slot already shows.
void BM_BanEnterToPaintedOverlay(benchmark::State& state) {
    Program program;
    writePortrait(program.file("surban", "zqj作曲家"), int(state.range(0)));
    drive::typeText({"ControlDesk", "bans11"}, "zqj");
    for (auto _ : state)
        drive::pressKey({"ControlDesk", "bans11"}, 13);
}
BENCHMARK(BM_BanEnterToPaintedOverlay)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

// One Enter here needs two files of the same name, the half picture in surhalf and the large one
// in surBig, so both are written before the key is pressed.
void BM_PickEnterToPaintedOverlays(benchmark::State& state) {
    Program program;
    writePortrait(program.file("surhalf", "kj空军"), int(state.range(0)));
    writePortrait(program.file("surBig", "kj空军"), int(state.range(0)));
    drive::typeText({"ControlDesk", "picks22"}, "kj");
    for (auto _ : state)
        drive::pressKey({"ControlDesk", "picks22"}, 13);
}
BENCHMARK(BM_PickEnterToPaintedOverlays)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_SideSwapWithScoreOverlays(benchmark::State& state) {
    Program program;
    writePortrait(program.file("logo", "home"), 256);
    // The answer is queued before the click, because the click is what opens the file dialog.
    drive::answerNextFileDialog(program.file("logo", "home").string());
    drive::click({"ControlDesk", "换主场队伍LOGO"});
    drive::typeText({"ControlDesk", "mtn"}, "Home team");
    drive::pressKey({"ControlDesk", "mtn"}, 13);
    drive::click({"ControlDesk", "打开比分面板"});
    for (auto _ : state)
        drive::click({"ControlDesk", "swap"});
}
BENCHMARK(BM_SideSwapWithScoreOverlays)->Unit(benchmark::kMillisecond);

void BM_StartUpToFourWindowsPainted(benchmark::State& state) {
    for (auto _ : state) {
        // Clearing the previous run and registering the forms count towards the time, as
        // startProgram needs the forms registered; ending the run happens with the clock paused.
        drive::resetForTests();
        forms::registerAllForms();
        app::startProgram();
        drive::pump();
        state.PauseTiming();
        runtime::endRunForTests();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFourWindowsPainted)->Unit(benchmark::kMillisecond);

}  // namespace
