// The embedded pictures decode, have their sizes and alpha, and the ban/pick frames lie where the controls are.

#include "assets/builtin_pictures.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Gives back the one reference that a Pixbuf holds; whoever fills a Pixbuf must therefore own a
// reference to hand over.
struct PixbufDeleter {
    void operator()(GdkPixbuf* p) const { g_object_unref(p); }
};
using Pixbuf = std::unique_ptr<GdkPixbuf, PixbufDeleter>;

// Decodes PNG data in memory and returns an empty pointer on failure, so callers must test the
// result before using it.
Pixbuf decode(std::span<const std::uint8_t> bytes) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    // Must start as null: GLib reports a failure by setting it, and the checks below rely on that.
    GError* error = nullptr;
    // Closing tells the loader that no more data follows, which is when a cut-off picture is
    // reported. It is tried only after a successful write, so the error is set at most once.
    bool ok = gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), &error) &&
              gdk_pixbuf_loader_close(loader, &error);
    Pixbuf result;
    // The loader owns its pixbuf. The extra reference taken here keeps the picture alive once the
    // loader is released below.
    if (ok && !error)
        result.reset(static_cast<GdkPixbuf*>(g_object_ref(gdk_pixbuf_loader_get_pixbuf(loader))));
    if (error)
        g_error_free(error);
    g_object_unref(loader);
    return result;
}

// The caller must pass a place inside a picture that has an alpha channel: nothing is checked, and
// without alpha the + 3 would land in the next pixel. Rows are found by the rowstride, since they
// may be padded.
int alphaAt(GdkPixbuf* p, int x, int y) {
    const guchar* row = gdk_pixbuf_read_pixels(p) + y * gdk_pixbuf_get_rowstride(p);
    return row[x * gdk_pixbuf_get_n_channels(p) + 3];
}

// The bytes are held as a function, so the picture is fetched when a test runs and not while the
// cases are being registered.
struct PictureCase {
    const char* name;
    std::span<const std::uint8_t> (*bytes)();
    int width, height;
};

class BuiltinPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(BuiltinPicture, DecodesAsRgbaOfItsSize) {
    const PictureCase& c = GetParam();
    Pixbuf p = decode(c.bytes());
    ASSERT_TRUE(p) << c.name;
    EXPECT_EQ(gdk_pixbuf_get_width(p.get()), c.width);
    EXPECT_EQ(gdk_pixbuf_get_height(p.get()), c.height);
    EXPECT_TRUE(gdk_pixbuf_get_has_alpha(p.get()));
    EXPECT_EQ(gdk_pixbuf_get_bits_per_sample(p.get()), 8);
}

TEST_P(BuiltinPicture, IsTheSameBytesOnEveryCall) {
    const PictureCase& c = GetParam();
    // Equal addresses mean that a call hands out a view of lasting storage, not a new copy.
    EXPECT_EQ(c.bytes().data(), c.bytes().data());
    EXPECT_GT(c.bytes().size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(
    All, BuiltinPicture,
    ::testing::Values(PictureCase{"banPick", assets::banPickBackground, 1920, 1080},
                      PictureCase{"cutscene", assets::cutsceneBackground, 1920, 1080},
                      PictureCase{"nameStrip", assets::nameStripBackground, 1920, 1080},
                      PictureCase{"organiser", assets::organiserLogo, 639, 639},
                      PictureCase{"game", assets::gameLogo, 145, 81},
                      PictureCase{"icon", assets::programIcon, 16, 16}),
    [](const auto& info) { return std::string(info.param.name); });

// A window place (1440x810) as a picture place (1920x1080).
int toPicture(double windowCoordinate) { return static_cast<int>(windowCoordinate / 0.75); }

// Coordinates are window places. For example, sp1 at (70, 692) becomes picture place (93, 922), as
// 93.33 and 922.67 are cut off, not rounded.
struct PointCase {
    const char* where;
    std::span<const std::uint8_t> (*bytes)();
    double windowX, windowY;
    bool opaque;
};

class BackgroundPoint : public ::testing::TestWithParam<PointCase> {};

TEST_P(BackgroundPoint, IsOpaqueOnlyWhereAFrameIs) {
    const PointCase& c = GetParam();
    Pixbuf p = decode(c.bytes());
    ASSERT_TRUE(p);
    // Alpha must be exactly 255 or 0, so a half-transparent pixel, such as one on a soft frame
    // edge, fails either way. Points should therefore lie well inside a frame or an opening.
    const int alpha = alphaAt(p.get(), toPicture(c.windowX), toPicture(c.windowY));
    if (c.opaque)
        EXPECT_EQ(alpha, 255) << c.where;
    else
        EXPECT_EQ(alpha, 0) << c.where;
}

// Centres of controls (window coordinates) and open places where the green must show.
INSTANTIATE_TEST_SUITE_P(
    Frames, BackgroundPoint,
    ::testing::Values(PointCase{"banPick middle", assets::banPickBackground, 720, 405, false},
                      PointCase{"banPick sp1", assets::banPickBackground, 70, 692, true},
                      PointCase{"banPick hp", assets::banPickBackground, 1148, 692, true},
                      PointCase{"banPick sb1", assets::banPickBackground, 1408, 588, true},
                      PointCase{"banPick hb3", assets::banPickBackground, 138, 589, true},
                      PointCase{"banPick sur", assets::banPickBackground, 436, 27, true},
                      PointCase{"banPick sn1", assets::banPickBackground, 70, 787, true},
                      PointCase{"banPick above bans", assets::banPickBackground, 1380, 480, false},
                      PointCase{"cutscene middle", assets::cutsceneBackground, 720, 405, false},
                      PointCase{"cutscene ts", assets::cutsceneBackground, 412, 740, true},
                      PointCase{"cutscene th", assets::cutsceneBackground, 1004, 740, true},
                      PointCase{"nameStrip middle", assets::nameStripBackground, 720, 600, false},
                      PointCase{"nameStrip hn", assets::nameStripBackground, 728, 392, true},
                      PointCase{"nameStrip sn4", assets::nameStripBackground, 1247, 496, true}),
    [](const auto& info) {
        // GoogleTest does not accept spaces in test names, so "banPick above bans" becomes
        // "banPick_above_bans". The names must still differ from each other after this.
        std::string name = info.param.where;
        for (char& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

// Converts an 8-bit sRGB channel to linear light from 0 to 1, as luminance may only be summed from
// linear values. Channels up to 10 take the straight part, and 11 and above take the power curve;
// 128 gives about 0.216, not 0.5.
double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The label is used unchanged as the test name, so it has to be unique and made of letters, digits
// and underscores.
struct PlateCase {
    const char* label;
    std::span<const std::uint8_t> (*bytes)();
    double windowX, windowY;
};

class TextPlate : public ::testing::TestWithParam<PlateCase> {};

// Labels draw black text, and operators may pick white in their own artwork: both must read.
TEST_P(TextPlate, ReadsWithBlackAndWithWhiteText) {
    const PlateCase& c = GetParam();
    Pixbuf p = decode(c.bytes());
    ASSERT_TRUE(p);
    const int x = toPicture(c.windowX), y = toPicture(c.windowY);
    const guchar* px = gdk_pixbuf_read_pixels(p.get()) + y * gdk_pixbuf_get_rowstride(p.get()) +
                       x * gdk_pixbuf_get_n_channels(p.get());
    // The contrast is worked out from the plate's colour alone, which holds only if nothing behind
    // the plate shines through.
    ASSERT_EQ(px[3], 255) << c.label;
    // The weights add up to 1, so the luminance runs from 0 for black to 1 for white.
    const double luminance = 0.2126 * linear(px[0]) + 0.7152 * linear(px[1]) + 0.0722 * linear(px[2]);
    // Contrast is (lighter + 0.05) / (darker + 0.05), with black at 0 and white at 1. Asking for 3
    // both ways leaves luminances from 0.10 to 0.30. A grey of 128 has about 0.216 and passes with
    // roughly 5.3 against black and 3.9 against white; a plate made much lighter or darker fails
    // one side.
    EXPECT_GE((luminance + 0.05) / 0.05, 3.0) << c.label << " against black";
    EXPECT_GE(1.05 / (luminance + 0.05), 3.0) << c.label << " against white";
}

INSTANTIATE_TEST_SUITE_P(Labels, TextPlate,
                         ::testing::Values(PlateCase{"banPick_sur", assets::banPickBackground, 436, 27},
                                           PlateCase{"banPick_hun", assets::banPickBackground, 1012, 27},
                                           PlateCase{"banPick_wlds", assets::banPickBackground, 444, 61},
                                           PlateCase{"banPick_sx", assets::banPickBackground, 624, 39},
                                           PlateCase{"banPick_sn3", assets::banPickBackground, 359, 787},
                                           PlateCase{"banPick_hn", assets::banPickBackground, 1155, 787},
                                           PlateCase{"cutscene_ts", assets::cutsceneBackground, 412, 740},
                                           PlateCase{"cutscene_th", assets::cutsceneBackground, 1004, 740},
                                           PlateCase{"nameStrip_sn1", assets::nameStripBackground, 188, 496},
                                           PlateCase{"nameStrip_hn", assets::nameStripBackground, 728, 392}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
