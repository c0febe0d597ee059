/*
 * Checks how a filter's text becomes a list of glob patterns, how a glob is widened to match
 * either letter case, and which filter is selected at the start.
 */
#include "platform/display/gtk/file_filter_patterns.h"

#include <gtest/gtest.h>

namespace display::gtk {
namespace {

using Patterns = std::vector<std::string>;

TEST(GtkFileFilter, PatternsSplitOnSemicolons) {
    const struct {
        const char* patterns;
        Patterns split;
    } cases[] = {
        {"*.png", {"*.png"}},
        {"*.png;*.jpg", {"*.png", "*.jpg"}},
        {" *.png ; *.jpg ;", {"*.png", "*.jpg"}},
        {";;*.bmp;;", {"*.bmp"}},
        // No pattern part, as "所有文件" has: every file.
        {"", {"*"}},
        {" ; ", {"*"}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitFilterPatterns(c.patterns), c.split) << c.patterns;
}

// A letter becomes a two-letter set, but a set already in the pattern is copied unchanged, because
// sets do not nest: "[ab]x" gives "[ab][xX]".
TEST(GtkFileFilter, PatternsIgnoreCase) {
    EXPECT_EQ(caseInsensitiveGlob("*.png"), "*.[pP][nN][gG]");
    EXPECT_EQ(caseInsensitiveGlob("*.JPG"), "*.[jJ][pP][gG]");
    EXPECT_EQ(caseInsensitiveGlob("*"), "*");
    EXPECT_EQ(caseInsensitiveGlob("图*.p?g"), "图*.[pP]?[gG]");
    EXPECT_EQ(caseInsensitiveGlob("[ab]x"), "[ab][xX]");
}

// An index equal to the count is already out of range. An empty list also gives 0, so the result
// is no proof that a filter exists.
TEST(GtkFileFilter, InitialFilterOutOfRangeSelectsTheFirst) {
    EXPECT_EQ(initialFilterIndex(0, 2), 0u);
    EXPECT_EQ(initialFilterIndex(1, 2), 1u);
    EXPECT_EQ(initialFilterIndex(2, 2), 0u);
    EXPECT_EQ(initialFilterIndex(-1, 2), 0u);
    EXPECT_EQ(initialFilterIndex(5, 0), 0u);
}

}  // namespace
}  // namespace display::gtk
