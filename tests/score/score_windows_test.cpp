// The score windows just after the panel loaded them: stored captions, and in pixels
// the red small score, black figures and captions, an empty logo and name on white.

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "score_test_support.h"

namespace score_test {
namespace {

struct Ink {
    int red = 0;  // clearly red
    int dark = 0;  // near black
    int nonWhite = 0;
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool contains(int i, int j) const { return i >= x && i < x + width && j >= y && j < y + height; }
};

// One window's client surface, read once: a pixel at a time is too slow for whole boxes.
class Snapshot {
public:
    explicit Snapshot(std::string_view window) {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("bpdesk-score-" + std::to_string(::getpid()) + ".png")).string();
        EXPECT_TRUE(drive::saveWindowPng(window, path)) << window;
        surface_ = cairo_image_surface_create_from_png(path.c_str());
        std::filesystem::remove(path);
        cairo_surface_flush(surface_);
    }
    ~Snapshot() { cairo_surface_destroy(surface_); }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    // Ink inside the box, leaving out what lies in the excluded rectangle.
    Ink inkIn(Rect box, Rect excluded = {}) const {
        Ink ink;
        if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
            ADD_FAILURE() << "no snapshot";
            return ink;
        }
        const int width = cairo_image_surface_get_width(surface_);
        const int height = cairo_image_surface_get_height(surface_);
        const int stride = cairo_image_surface_get_stride(surface_);
        const unsigned char* data = cairo_image_surface_get_data(surface_);
        for (int j = std::max(box.y, 0); j < std::min(box.y + box.height, height); ++j)
            for (int i = std::max(box.x, 0); i < std::min(box.x + box.width, width); ++i) {
                if (excluded.contains(i, j))
                    continue;
                std::uint32_t argb;
                std::memcpy(&argb, data + j * stride + i * 4, 4);
                const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
                ink.red += r > 180 && g < 90 && b < 90;
                ink.dark += r < 100 && g < 100 && b < 100;
                ink.nonWhite += r != 255 || g != 255 || b != 255;
            }
        return ink;
    }

private:
    cairo_surface_t* surface_ = nullptr;
};

Rect stored(std::string_view window, std::string_view name) {
    if (const rt::FormDesc* form = rt::findForm(window))
        for (const rt::ControlDesc& control : form->controls)
            if (control.name == name)
                return {control.x, control.y, control.width, control.height};
    ADD_FAILURE() << window << " has no " << name;
    return {};
}

// The large small score is drawn beyond its box and may reach into a neighbour.
Rect aroundSmallScore(std::string_view window) {
    const Rect ss = stored(window, "ss");
    return {ss.x - 8, ss.y - 8, ss.width + 16, ss.height + 16};
}

using ScoreWindows = ScoreKeeping;

TEST_F(ScoreWindows, LoadedByThePanelWithTheirStoredCaptions) {
    for (std::string_view window : {SurvivorScore, HunterScore}) {
        SCOPED_TRACE(window);
        ASSERT_TRUE(rt::isWindowLoaded(window));
        for (std::string_view figure : {"ws", "ls", "ds", "ss"})
            EXPECT_EQ(text(window, figure), "0") << figure;
        EXPECT_EQ(text(window, "透明标签1"), "胜");
        EXPECT_EQ(text(window, "透明标签2"), "平");
        EXPECT_EQ(text(window, "透明标签3"), "负");
        EXPECT_EQ(text(window, "teamsn"), "");
        EXPECT_TRUE(rt::readProperty({window, "logo"}, rt::Picture).empty());
    }
    EXPECT_EQ(score::scoreState(), score::ScoreState{});
}

TEST_F(ScoreWindows, SmallScoreIsRedAndEveryOtherTextBlack) {
    for (std::string_view window : {SurvivorScore, HunterScore}) {
        SCOPED_TRACE(window);
        const Snapshot shot(window);
        const Ink ss = shot.inkIn(stored(window, "ss"));
        EXPECT_GT(ss.red, 50);
        EXPECT_EQ(ss.dark, 0);
        for (std::string_view label : {"ws", "ls", "ds", "透明标签1", "透明标签2", "透明标签3"}) {
            const Ink ink = shot.inkIn(stored(window, label), aroundSmallScore(window));
            EXPECT_GT(ink.dark, 10) << label;
            EXPECT_EQ(ink.red, 0) << label;
        }
    }
}

TEST_F(ScoreWindows, EmptyLogoAndNameShowTheWhiteBackground) {
    for (std::string_view window : {SurvivorScore, HunterScore}) {
        SCOPED_TRACE(window);
        const Snapshot shot(window);
        EXPECT_EQ(shot.inkIn(stored(window, "logo")).nonWhite, 0);
        EXPECT_EQ(shot.inkIn(stored(window, "teamsn"), aroundSmallScore(window)).nonWhite, 0);
    }
}

// Mirror images: the red small score stands at the right on the Survivor window and
// at the left on the Hunter window, the logo's white on the other side.
TEST_F(ScoreWindows, SmallScoreAndLogoTradePlacesBetweenTheWindows) {
    const Snapshot survivor(SurvivorScore);
    const Snapshot hunter(HunterScore);
    const Rect right{384, 56, 72, 104};
    const Rect left{0, 56, 72, 104};
    EXPECT_GT(survivor.inkIn(right).red, 50);
    EXPECT_EQ(survivor.inkIn(left).red, 0);
    EXPECT_GT(hunter.inkIn(left).red, 50);
    EXPECT_EQ(hunter.inkIn(right).red, 0);
}

}  // namespace
}  // namespace score_test
