// An overlay background, stretched by the window that shows it, must key cleanly:
// every window pixel is either the window's own colour or wholly artwork. Preparing
// the same background over two colours tells the two apart exactly: a pixel that
// differs between them has some of the colour mixed in, and then it must be the
// colour itself.

#include "assets/builtin_pictures.h"
#include "platform/runtime/background_picture.h"
#include "platform/win32/cairo_bridge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using runtime::Color;

struct Prepared {
    runtime::detail::GdiObject bitmap;
    cairo_surface_t* surface = nullptr;
    std::uint32_t at(int x, int y) const {
        const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xffffffu;
    }
};

Prepared prepare(std::span<const std::uint8_t> picture, Color colour) {
    runtime::FormDesc form;
    form.background = colour;
    form.backgroundPicture = picture;
    Prepared p{runtime::detail::prepareBackground(form, 1440, 810)};
    if (p.bitmap)
        p.surface = win32::bridge::bitmapSurface(static_cast<win32::HBITMAP>(p.bitmap.get()));
    if (p.surface)
        cairo_surface_flush(p.surface);
    return p;
}

std::uint32_t rgb(Color c) { return std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b; }

struct BackgroundCase {
    const char* name;
    std::span<const std::uint8_t> (*bytes)();
};

class StretchedBackground : public ::testing::TestWithParam<BackgroundCase> {};

TEST_P(StretchedBackground, IsEitherTheWindowColourOrWhollyArtwork) {
    const Color magenta{255, 0, 255};
    const Prepared onGreen = prepare(GetParam().bytes(), runtime::Green);
    const Prepared onMagenta = prepare(GetParam().bytes(), magenta);
    ASSERT_NE(onGreen.surface, nullptr);
    ASSERT_NE(onMagenta.surface, nullptr);

    long green = 0, artwork = 0, mixed = 0;
    std::string firstMixed;
    for (int y = 0; y < 810; ++y)
        for (int x = 0; x < 1440; ++x) {
            const std::uint32_t a = onGreen.at(x, y), b = onMagenta.at(x, y);
            if (a == rgb(runtime::Green) && b == rgb(magenta))
                ++green;
            else if (a == b)
                ++artwork;
            else if (++mixed == 1)
                firstMixed = std::to_string(x) + "," + std::to_string(y);
        }
    EXPECT_EQ(mixed, 0) << "first at " << firstMixed;
    // Both kinds are there in quantity: the comparison saw a real picture over the colour.
    EXPECT_GT(green, 1440L * 810 / 2);
    EXPECT_GT(artwork, 40000L);
}

// A slit of green a few pixels wide between two parts of the artwork keys out as a
// crack on air: gaps between shapes are either closed or wide.
TEST_P(StretchedBackground, HasNoNarrowGreenSlits) {
    constexpr int narrowest = 7;
    const Prepared onGreen = prepare(GetParam().bytes(), runtime::Green);
    ASSERT_NE(onGreen.surface, nullptr);
    const auto green = [&](int x, int y) { return onGreen.at(x, y) == rgb(runtime::Green); };

    long slits = 0;
    std::string first;
    const auto scan = [&](int length, int lines, auto isGreen, const char* direction) {
        for (int line = 0; line < lines; ++line) {
            int lastArtwork = -1;
            for (int i = 0; i < length; ++i) {
                if (isGreen(i, line))
                    continue;
                const int gap = i - lastArtwork - 1;
                if (lastArtwork >= 0 && gap > 0 && gap < narrowest && ++slits == 1)
                    first = std::string(direction) + " slit of " + std::to_string(gap) + " at " + std::to_string(line);
                lastArtwork = i;
            }
        }
    };
    scan(1440, 810, [&](int i, int line) { return green(i, line); }, "row");
    scan(810, 1440, [&](int i, int line) { return green(line, i); }, "column");
    EXPECT_EQ(slits, 0) << first;
}

INSTANTIATE_TEST_SUITE_P(Overlays, StretchedBackground,
                         ::testing::Values(BackgroundCase{"banPick", assets::banPickBackground},
                                           BackgroundCase{"cutscene", assets::cutsceneBackground},
                                           BackgroundCase{"nameStrip", assets::nameStripBackground}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
