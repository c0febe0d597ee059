// The program icon: the desk's window hands it to the display backend, windows
// whose forms carry none show none, and bad icon calls change nothing.

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <vector>

#include "assets/builtin_pictures.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/imaging/picture_decoder.h"
#include "platform/win32/window.h"
#include "tests/desk/desk_test_support.h"

namespace desk_test {
namespace {

using WindowIcon = StartedProgram;

// Gives the first match in creation order, or null when no window has the title. Ids that no
// longer lead to a window are skipped.
const display::HeadlessBackend::Window* backendWindow(std::string_view title) {
    auto& backend = display::headless();
    for (display::NativeId id : backend.windowsInCreationOrder())
        if (const auto* w = backend.window(id); w && w->spec.title == title) return w;
    return nullptr;
}

// Decodes the embedded icon into rows without padding, the layout in which the backend's icon
// pixels are compared. The result is empty when decoding fails, which the caller's size check
// turns into a test failure.
std::vector<std::uint32_t> decodedProgramIcon() {
    imaging::Pixels icon = imaging::decode(assets::programIcon());
    if (!icon) return {};
    cairo_surface_t* s = icon.surface();
    // Cairo may hold back drawing, so the surface must be flushed before its memory is read
    // directly.
    cairo_surface_flush(s);
    std::vector<std::uint32_t> pixels(std::size_t(icon.width()) * icon.height());
    // Copied row by row because a cairo stride may be larger than width * 4; one single copy would
    // then take padding for pixels and shift the later rows.
    for (int y = 0; y < icon.height(); ++y)
        std::memcpy(pixels.data() + std::size_t(y) * icon.width(),
                    cairo_image_surface_get_data(s) + std::ptrdiff_t(y) * cairo_image_surface_get_stride(s),
                    std::size_t(icon.width()) * 4);
    return pixels;
}

TEST_F(WindowIcon, TheDeskShowsTheProgramIcon) {
    const auto* desk = backendWindow("后台");
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->spec.iconWidth, 16);
    EXPECT_EQ(desk->spec.iconHeight, 16);
    const std::vector<std::uint32_t> expected = decodedProgramIcon();
    // 16 * 16 pixels. This also stops the test when decoding gave nothing.
    ASSERT_EQ(expected.size(), 256u);
    EXPECT_EQ(desk->spec.iconPixels, expected);
    // Without this, a blank icon would pass the comparison above, as both sides would hold 256
    // zeros.
    EXPECT_NE(std::count(expected.begin(), expected.end(), 0u), 256) << "the icon is not all transparent";
}

TEST_F(WindowIcon, FormsWithoutAnIconGiveTheirWindowsNone) {
    for (std::string_view title : {"bp前台", "过场画面", "name"}) {
        const auto* w = backendWindow(title);
        ASSERT_NE(w, nullptr) << title;
        EXPECT_EQ(w->spec.iconWidth, 0) << title;
        EXPECT_TRUE(w->spec.iconPixels.empty()) << title;
    }
}

TEST_F(WindowIcon, AnIconReplacesTheLastPixelForPixel) {
    // Six values for 3 x 2, with opaque, partly transparent and fully transparent pixels, so a
    // change to alpha or to the order would show. The size differs from the 16x16 start-up icon,
    // so width and height must be replaced as well.
    const std::uint32_t pixels[] = {0xFF112233, 0x80000000, 0x00000000, 0xFFFFFFFF, 0xFF00FF00, 0x40102030};
    EXPECT_TRUE(win32::SetWindowIconPixels(rt::windowHandle(Desk), 3, 2, pixels));
    const auto* desk = backendWindow("后台");
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->spec.iconWidth, 3);
    EXPECT_EQ(desk->spec.iconHeight, 2);
    EXPECT_EQ(desk->spec.iconPixels, std::vector<std::uint32_t>(std::begin(pixels), std::end(pixels)));
}

TEST_F(WindowIcon, BadCallsAreRefusedAndKeepTheIcon) {
    const std::uint32_t pixel = 0xFF000000;
    const win32::HWND desk = rt::windowHandle(Desk);
    // Each case spoils one argument and keeps the others valid, so a refusal can only come from
    // that argument. In the last case the pointer still leads to a single pixel: the width has to
    // be refused before any copying, which would read past it.
    const struct {
        const char* what;
        win32::HWND window;
        int width, height;
        const std::uint32_t* pixels;
    } cases[] = {
        {"no window", nullptr, 1, 1, &pixel},
        {"a made-up handle", reinterpret_cast<win32::HWND>(std::uintptr_t(0x7FFFFFF0)), 1, 1, &pixel},
        {"a control", rt::controlHandle({Desk, "bans11"}), 1, 1, &pixel},
        {"no pixels", desk, 1, 1, nullptr},
        {"no width", desk, 0, 1, &pixel},
        {"a negative height", desk, 1, -1, &pixel},
        {"wider than any icon", desk, 1025, 1, &pixel},
    };
    // A copy, so the comparisons below do not depend on the window's own vector, which a wrongly
    // accepted call would change.
    const std::vector<std::uint32_t> before = backendWindow("后台")->spec.iconPixels;
    // The icon is checked after every call, so a failure names the case that altered it.
    for (const auto& c : cases) {
        EXPECT_FALSE(win32::SetWindowIconPixels(c.window, c.width, c.height, c.pixels)) << c.what;
        const auto* w = backendWindow("后台");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->spec.iconWidth, 16) << c.what;
        EXPECT_EQ(w->spec.iconPixels, before) << c.what;
    }
}

}  // namespace
}  // namespace desk_test
