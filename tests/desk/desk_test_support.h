#pragma once
// Shared by the desk and program-run tests: a started program over a picture tree
// that the test writes into a temp folder, and small pixel helpers.

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include "app/program_run.h"
#include "desk/window_names.h"
#include "forms/all_forms.h"
#include "platform/runtime/headless_driver.h"
#include "platform/runtime/services.h"
#include "tests/support/test_pictures.h"

namespace desk_test {

namespace fs = std::filesystem;
namespace rt = runtime;
namespace drive = runtime::testing;

inline constexpr std::string_view Desk = desk::window::controlDesk;
inline constexpr std::string_view BanPick = desk::window::banPick;
inline constexpr std::string_view Cutscene = desk::window::cutscene;
inline constexpr std::string_view NameStrip = desk::window::nameStrip;
inline constexpr std::string_view SurvivorScore = desk::window::survivorScore;
inline constexpr std::string_view HunterScore = desk::window::hunterScore;
inline constexpr unsigned Enter = 13;

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
}
// Colours that no background picture uses.
inline constexpr Rgb Plum{201, 17, 133};
inline constexpr Rgb Teal{13, 151, 163};

inline Rgb pixelAt(std::string_view form, int x, int y) {
    const win32::COLORREF c = drive::pixel(form, x, y);
    return {win32::GetRValue(c), win32::GetGValue(c), win32::GetBValue(c)};
}

// A PNG of one colour; with transparentLeft the left half is fully transparent.
inline void writePng(const fs::path& path, int width, int height, Rgb colour, bool transparentLeft = false) {
    fs::create_directories(path.parent_path());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
    cairo_rectangle(cr, transparentLeft ? width / 2 : 0, 0, transparentLeft ? width - width / 2 : width, height);
    cairo_fill(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
}

inline void writeBytes(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The CRC-32 of PNG chunks, for tests that forge a header.
inline std::uint32_t crc32(std::string_view bytes) {
    return testpictures::crc32(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

inline std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A fresh run directory of the test's own, holding a pic tree the test fills.
class PictureTree {
public:
    PictureTree() {
        root_ = fs::temp_directory_path() / ("bpdesk-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        fs::remove_all(root_);
        fs::create_directories(root_ / "pic");
    }
    ~PictureTree() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    PictureTree(const PictureTree&) = delete;
    PictureTree& operator=(const PictureTree&) = delete;

    const fs::path& root() const { return root_; }
    // folder as "surban"; entry as the list shows it.
    fs::path file(std::string_view folder, std::string_view entry) const {
        return root_ / "pic" / folder / (std::string(entry) + ".png");
    }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    fs::path root_;
};

// The program started as at a real start-up, over a picture tree of the test's own.
class StartedProgram : public ::testing::Test {
protected:
    void SetUp() override {
        drive::resetForTests();
        forms::registerAllForms();
        rt::setRunDirectoryForTests(tree.root().string());
        app::startProgram();
        drive::pump();
    }
    void TearDown() override { rt::endRunForTests(); }

    static std::string text(std::string_view form, std::string_view control) {
        return rt::readProperty({form, control}, rt::Text);
    }
    static bool visible(std::string_view form, std::string_view control) {
        return rt::readProperty({form, control}, rt::Visible);
    }
    static void type(std::string_view control, std::string_view utf8) { drive::typeText({Desk, control}, utf8); }
    static void enter(std::string_view control) { drive::pressKey({Desk, control}, Enter); }
    static void typeAndEnter(std::string_view control, std::string_view utf8) {
        type(control, utf8);
        enter(control);
    }
    static void click(std::string_view control) { drive::click({Desk, control}); }

    PictureTree tree;
};

}  // namespace desk_test
