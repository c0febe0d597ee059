// Writes the sample picture folder: one placeholder PNG for every list entry in each
// folder the desk reads, so that a first run shows pictures. Runs on every clean build.

#include "forms/lists/character_lists.h"
#include "tools/sample_card.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Folder {
    const char* name;
    const std::vector<std::string>& (*entries)();
    int width, height;
    double hueFrom, hueTo;  // away from green, the key colour
};

struct Job {
    std::filesystem::path file;
    const std::string* entry;
    int width, height;
    double hue;
};

bool writeCard(const Job& job) {
    try {
        tools::writePng(tools::drawSampleCard(*job.entry, job.width, job.height, job.hue), job.file);
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_sample_pictures: %s\n", e.what());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PIC_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const Folder folders[] = {
        {"surban", forms::survivorList, 128, 128, 190, 270},   {"surhalf", forms::survivorList, 280, 288, 190, 270},
        {"surBig", forms::survivorList, 354, 783, 190, 270},   {"hunban", forms::hunterList, 128, 128, 335, 375},
        {"hunhalf", forms::hunterList, 560, 288, 335, 375},    {"hunBig", forms::hunterList, 563, 754, 335, 375},
        // 264:123 at the map box's height: centred in the box it fills the artwork's map frame and
        // stays clear of the fourth pick and its player's name, where the box reaches under them.
        {"map", forms::mapList, 528, 246, 280, 310},
    };

    std::vector<Job> jobs;
    try {
        for (const Folder& f : folders) {
            std::filesystem::create_directories(root / f.name);
            const auto& entries = f.entries();
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (entries[i].empty())
                    continue;
                const double hue = f.hueFrom + (f.hueTo - f.hueFrom) * i / entries.size();
                jobs.push_back({root / f.name / (entries[i] + ".png"), &entries[i], f.width, f.height, hue});
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_sample_pictures: %s\n", e.what());
        return 1;
    }

    // Pango keeps a font map per thread; the first card on this thread warms up fontconfig
    // before the workers start.
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        for (std::size_t i; !failed && (i = next++) < jobs.size();)
            if (!writeCard(jobs[i]))
                failed = true;
    };
    if (!jobs.empty() && !writeCard(jobs[next++]))
        return 1;
    std::vector<std::jthread> workers;
    const unsigned count = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (unsigned t = 0; t < count; ++t)
        workers.emplace_back(work);
    workers.clear();  // joins
    return failed ? 1 : 0;
}
