// Resident memory over many picture loads of varied pictures, headless: 128 to
// 2048 px, flat, photo-like and noise, into every slot of the overlays and both
// team logos, in an order that mixes sizes, so that every load replaces a picture
// of another size. Prints the figures beside the budgets: at most 80 MB after
// start-up, flat within 2 MB over the loads. Built with the benchmarks but run by
// hand (bench/memory_idle.sh runs it).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/support/bench_pictures.h"
#include "bench/support/bench_program.h"
#include "platform/imaging/buffer_return.h"
#include "platform/runtime/headless_driver.h"
#include "platform/runtime/services.h"

namespace {

namespace fs = std::filesystem;
namespace drive = runtime::testing;
using benchpictures::Kind;

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

struct Slot {
    const char* list;  // nullptr for a logo
    const char* entry;
    const char* folder;
    const char* cutsceneFolder;
    const char* logoButton;
};

const Slot slots[] = {
    {"bans1z", "zqj作曲家", "surban", nullptr, nullptr},   {"bans2z", "csj慈善家", "surban", nullptr, nullptr},
    {"bans3z", "js1祭司", "surban", nullptr, nullptr},     {"bans4z", "zss咒术师", "surban", nullptr, nullptr},
    {"bans5z", "ys医生", "surban", nullptr, nullptr},      {"bans6z", "kj空军", "surban", nullptr, nullptr},
    {"banh1z", "akg爱哭鬼", "hunban", nullptr, nullptr},   {"banh2z", "bb26号守卫", "hunban", nullptr, nullptr},
    {"banh3z", "zz蜘蛛", "hunban", nullptr, nullptr},      {"picks1z", "kj空军", "surhalf", "surBig", nullptr},
    {"picks2z", "js2教授", "surhalf", "surBig", nullptr},  {"picks3z", "yb佣兵", "surhalf", "surBig", nullptr},
    {"picks4z", "ys医生", "surhalf", "surBig", nullptr},   {"pickhz", "hd红蝶", "hunhalf", "hunBig", nullptr},
    {"地图选择", "红教堂", "map", nullptr, nullptr},       {nullptr, "home", "logo", nullptr, "换主场队伍LOGO"},
    {nullptr, "away", "logo", nullptr, "换客场队伍LOGO"},
};

class Loads {
public:
    explicit Loads(const bench::Program& program) : program_(program) {
        unsigned seed = 1;
        for (int side : {128, 256, 512, 1024, 2048})
            for (Kind kind : {Kind::Flat, Kind::PhotoLike, Kind::Noise}) {
                pool_.push_back(program.runDirectory() / "pool" / (std::to_string(pool_.size()) + ".png"));
                benchpictures::writePicture(pool_.back(), kind, side, seed++);
            }
    }

    // One load: a picture of the pool copied to the slot's file, then loaded.
    void next() {
        const Slot& slot = slots[random_() % std::size(slots)];
        const std::size_t picture = random_() % pool_.size();
        load(slot, picture, random_() % pool_.size());
    }

    // Every slot holds the smallest picture: the same pictures live before and after.
    void settle() {
        for (const Slot& slot : slots) load(slot, 0, 0);
    }

private:
    void load(const Slot& slot, std::size_t picture, std::size_t cutscenePicture) {
        const fs::path file = program_.file(slot.folder, slot.entry);
        place(pool_[picture], file);
        if (slot.cutsceneFolder)
            place(pool_[cutscenePicture], program_.file(slot.cutsceneFolder, slot.entry));
        if (slot.logoButton) {
            drive::answerNextFileDialog(file.string());
            drive::click({"ControlDesk", slot.logoButton});
            return;
        }
        // Away and back, so that the choice is a change and loads.
        drive::chooseListEntry({"ControlDesk", slot.list}, "");
        drive::chooseListEntry({"ControlDesk", slot.list}, slot.entry);
    }

    static void place(const fs::path& from, const fs::path& to) {
        fs::create_directories(to.parent_path());
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    }

    const bench::Program& program_;
    std::vector<fs::path> pool_;
    std::mt19937 random_{2024};
};

}  // namespace

int main(int argc, char** argv) {
    const int loads = argc > 1 ? std::atoi(argv[1]) : 10000;
    bench::Program program;
    imaging::detail::waitForReturnedMemory();  // what start-up freed goes back once it is quiet
    const long started = residentKilobytes();
    Loads pictures(program);

    // Warm up: fonts, caches and a picture in every slot before measuring.
    for (int i = 0; i < 300; ++i) pictures.next();
    pictures.settle();
    imaging::detail::waitForReturnedMemory();
    const long before = residentKilobytes();
    long highest = before;
    for (int i = 0; i < loads; ++i) {
        pictures.next();
        if (i % 100 == 0) highest = std::max(highest, residentKilobytes());
    }
    pictures.settle();
    imaging::detail::waitForReturnedMemory();
    const long after = residentKilobytes();
    std::printf("resident after start-up (headless): %.1f MB (budget 80 MB)\n", started / 1024.0);
    std::printf("picture loads: %d\n", loads);
    std::printf("resident before, every slot holding the smallest picture: %.1f MB\n", before / 1024.0);
    std::printf("resident after:  %.1f MB (highest seen %.1f MB)\n", after / 1024.0, highest / 1024.0);
    std::printf("growth: %.2f MB (budget 2 MB)\n", (after - before) / 1024.0);
    return 0;
}
