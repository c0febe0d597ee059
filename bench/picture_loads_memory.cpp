// Resident memory over 10,000 picture loads, headless: Enter in a ban search box and
// in a pick search box, alternating between two characters so that every load
// replaces a decoded picture. Prints the figures; the budget is flat within 2 MB.
// Built with the benchmarks but run by hand (bench/memory_idle.sh runs it).

#include <cairo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/program_run.h"
#include "forms/all_forms.h"
#include "platform/runtime/headless_driver.h"
#include "platform/runtime/services.h"

namespace {

namespace fs = std::filesystem;
namespace drive = runtime::testing;

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

void writePicture(const fs::path& path, int side, double hue) {
    fs::create_directories(path.parent_path());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, hue, 0.4, 1 - hue, 0.8);
    cairo_arc(cr, side / 2.0, side / 2.0, side * 0.45, 0, 6.2832);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
}

void load(const char* searchBox, const char* code) {
    drive::typeText({"ControlDesk", searchBox}, code);
    drive::pressKey({"ControlDesk", searchBox}, 13);
    runtime::writeProperty({"ControlDesk", searchBox}, runtime::Text, "");
}

}  // namespace

int main(int argc, char** argv) {
    const int loads = argc > 1 ? std::atoi(argv[1]) : 10000;
    const fs::path root = fs::temp_directory_path() / ("bpdesk-loads-" + std::to_string(::getpid()));
    for (const char* entry : {"zqj作曲家", "csj慈善家"}) {
        writePicture(root / "pic" / "surban" / (std::string(entry) + ".png"), 256, entry[0] == 'z' ? 0.2 : 0.8);
        writePicture(root / "pic" / "surhalf" / (std::string(entry) + ".png"), 256, 0.5);
        writePicture(root / "pic" / "surBig" / (std::string(entry) + ".png"), 1024, 0.6);
    }
    drive::resetForTests();
    forms::registerAllForms();
    runtime::setRunDirectoryForTests(root.string());
    app::startProgram();
    drive::pump();

    // Warm up: fonts, caches and the first pictures are in place before measuring.
    for (int i = 0; i < 50; ++i) load(i % 2 ? "bans11" : "picks11", i % 4 < 2 ? "zqj" : "csj");
    const long before = residentKilobytes();
    for (int i = 0; i < loads; ++i) load(i % 2 ? "bans11" : "picks11", i % 4 < 2 ? "zqj" : "csj");
    const long after = residentKilobytes();
    std::printf("picture loads: %d\n", loads);
    std::printf("resident before: %.1f MB\n", before / 1024.0);
    std::printf("resident after:  %.1f MB\n", after / 1024.0);
    std::printf("growth: %.2f MB (budget 2 MB)\n", (after - before) / 1024.0);
    runtime::endRunForTests();
    fs::remove_all(root);
    return 0;
}
