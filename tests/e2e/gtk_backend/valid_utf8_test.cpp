/*
 * Checks that validUtf8 keeps sound text, replaces each broken byte with U+FFFD and cuts the text
 * at the first NUL.
 */
#include "platform/display/gtk/valid_utf8.h"

#include <gtest/gtest.h>

namespace display::gtk {
namespace {

TEST(GtkValidUtf8, ValidTextStaysAsItIs) {
    EXPECT_EQ(validUtf8("bp前台"), "bp前台");
    EXPECT_EQ(validUtf8(""), "");
}

TEST(GtkValidUtf8, BrokenBytesBecomeReplacementCharacters) {
    EXPECT_EQ(validUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(validUtf8("\xE6\xB5"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // a character cut short: each byte
}

TEST(GtkValidUtf8, TextEndsAtANul) {
    // The explicit length keeps the NUL inside the view.
    EXPECT_EQ(validUtf8(std::string_view("ab\0cd", 5)), "ab");
}

}  // namespace
}  // namespace display::gtk
