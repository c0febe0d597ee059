// The desk with pictures as broadcasters get them, headless, each figure beside its
// budget: a ban from Enter to the painted overlay by kind and side, loaded anew and
// loaded again unchanged; a pick; a full repaint of "bp前台" with every slot full;
// the side swap with large logos and every slot full.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/bench_pictures.h"
#include "bench/support/decode_floor.h"
#include "bench/support/bench_program.h"
#include "platform/runtime/headless_driver.h"
#include "platform/runtime/services.h"
#include "platform/win32/win32.h"

namespace {

namespace drive = runtime::testing;
using benchpictures::Kind;

using bench::Program;

void budget(benchmark::State& state, double milliseconds) { state.counters["budget_ms"] = milliseconds; }

Kind kindOf(benchmark::State& state) { return Kind(state.range(0)); }

void label(benchmark::State& state) {
    state.SetLabel(std::string(benchpictures::kindName(kindOf(state))) + " " + std::to_string(state.range(1)) + "px");
}

// Two characters, loaded in turn into one slot: the picture replaced is never the
// one loaded, so every load decodes.
void BM_BanFirstLoad(benchmark::State& state) {
    Program program;
    const int side = int(state.range(1));
    benchpictures::writePicture(program.file("surban", "zqj作曲家"), kindOf(state), side, 1);
    benchpictures::writePicture(program.file("surban", "zss咒术师"), kindOf(state), side, 2);
    state.counters["inflate_ms"] = benchpictures::inflateMilliseconds(program.file("surban", "zqj作曲家"));
    bool first = true;
    for (auto _ : state) {
        state.PauseTiming();
        runtime::writeProperty({"ControlDesk", "bans11"}, runtime::Text, first ? "zqj" : "zss");
        first = !first;
        state.ResumeTiming();
        drive::pressKey({"ControlDesk", "bans11"}, 13);
    }
    label(state);
    budget(state, side <= 256 ? 1 : side <= 1024 ? 20 : 0);
}
BENCHMARK(BM_BanFirstLoad)
    ->ArgsProduct({{int(Kind::Flat), int(Kind::PhotoLike), int(Kind::Noise)}, {256, 1024, 2048}})
    ->Unit(benchmark::kMillisecond);

// The same file again: it is read anew, its bytes are those of the picture shown.
void BM_BanSameBytesAgain(benchmark::State& state) {
    Program program;
    benchpictures::writePicture(program.file("surban", "zqj作曲家"), kindOf(state), int(state.range(1)), 1);
    drive::typeText({"ControlDesk", "bans11"}, "zqj");
    drive::pressKey({"ControlDesk", "bans11"}, 13);
    for (auto _ : state)
        drive::pressKey({"ControlDesk", "bans11"}, 13);
    label(state);
    budget(state, 2);
}
BENCHMARK(BM_BanSameBytesAgain)
    ->ArgsProduct({{int(Kind::PhotoLike), int(Kind::Noise)}, {1024}})
    ->Unit(benchmark::kMillisecond);

void BM_PickFirstLoad(benchmark::State& state) {
    Program program;
    const int side = int(state.range(1));
    // The half and the large picture of a character are different pictures.
    unsigned seed = 3;
    for (const char* folder : {"surhalf", "surBig"}) {
        benchpictures::writePicture(program.file(folder, "kj空军"), kindOf(state), side, seed++);
        benchpictures::writePicture(program.file(folder, "yb佣兵"), kindOf(state), side, seed++);
    }
    // Both pictures of a pick inflated one after the other; decoded side by side,
    // the pick can come below this.
    state.counters["inflate_ms"] = benchpictures::inflateMilliseconds(program.file("surhalf", "kj空军")) +
                                   benchpictures::inflateMilliseconds(program.file("surBig", "kj空军"));
    bool first = true;
    for (auto _ : state) {
        state.PauseTiming();
        runtime::writeProperty({"ControlDesk", "picks22"}, runtime::Text, first ? "kj" : "yb");
        first = !first;
        state.ResumeTiming();
        drive::pressKey({"ControlDesk", "picks22"}, 13);
    }
    label(state);
    budget(state, 20);
}
BENCHMARK(BM_PickFirstLoad)
    ->ArgsProduct({{int(Kind::Flat), int(Kind::PhotoLike), int(Kind::Noise)}, {1024}})
    ->Unit(benchmark::kMillisecond);

struct Slot {
    const char* list;
    const char* entry;
    const char* folder;
    const char* cutsceneFolder;
};

// The fourteen slots of "bp前台" that show characters, each with its own picture.
const Slot everySlot[] = {
    {"bans1z", "zqj作曲家", "surban", nullptr}, {"bans2z", "csj慈善家", "surban", nullptr},
    {"bans3z", "js1祭司", "surban", nullptr},   {"bans4z", "zss咒术师", "surban", nullptr},
    {"bans5z", "ys医生", "surban", nullptr},    {"bans6z", "kj空军", "surban", nullptr},
    {"banh1z", "akg爱哭鬼", "hunban", nullptr}, {"banh2z", "bb26号守卫", "hunban", nullptr},
    {"banh3z", "zz蜘蛛", "hunban", nullptr},    {"picks1z", "kj空军", "surhalf", "surBig"},
    {"picks2z", "js2教授", "surhalf", "surBig"}, {"picks3z", "yb佣兵", "surhalf", "surBig"},
    {"picks4z", "ys医生", "surhalf", "surBig"},  {"pickhz", "hd红蝶", "hunhalf", "hunBig"},
};

void fillEverySlot(Program& program, Kind kind, int side) {
    unsigned seed = 10;
    for (const Slot& slot : everySlot) {
        benchpictures::writePicture(program.file(slot.folder, slot.entry), kind, side, seed++);
        if (slot.cutsceneFolder)
            benchpictures::writePicture(program.file(slot.cutsceneFolder, slot.entry), kind, side, seed++);
        drive::chooseListEntry({"ControlDesk", slot.list}, slot.entry);
    }
}

void BM_RepaintBanPickWithEverySlotFull(benchmark::State& state) {
    Program program;
    fillEverySlot(program, kindOf(state), int(state.range(1)));
    win32::HWND overlay = runtime::windowHandle("BanPickOverlay");
    for (auto _ : state) {
        win32::InvalidateRect(overlay, nullptr, win32::FALSE);
        win32::UpdateWindow(overlay);
        drive::pump();
    }
    label(state);
    budget(state, 4);
}
BENCHMARK(BM_RepaintBanPickWithEverySlotFull)
    ->ArgsProduct({{int(Kind::PhotoLike), int(Kind::Noise)}, {1024}})
    ->Unit(benchmark::kMillisecond);

void BM_SideSwapWithLargeLogosAndEverySlotFull(benchmark::State& state) {
    Program program;
    const Kind kind = kindOf(state);
    const int side = int(state.range(1));
    fillEverySlot(program, kind, side);
    benchpictures::writePicture(program.file("logo", "home"), kind, side, 100);
    benchpictures::writePicture(program.file("logo", "away"), kind, side, 101);
    drive::answerNextFileDialog(program.file("logo", "home").string());
    drive::click({"ControlDesk", "换主场队伍LOGO"});
    drive::answerNextFileDialog(program.file("logo", "away").string());
    drive::click({"ControlDesk", "换客场队伍LOGO"});
    drive::click({"ControlDesk", "打开比分面板"});
    for (auto _ : state)
        drive::click({"ControlDesk", "swap"});
    label(state);
    budget(state, 5);
}
BENCHMARK(BM_SideSwapWithLargeLogosAndEverySlotFull)
    ->ArgsProduct({{int(Kind::PhotoLike), int(Kind::Noise)}, {1024}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
