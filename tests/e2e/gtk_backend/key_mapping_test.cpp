/*
 * Checks how GDK key values and modifier masks are translated into the codes and bits that the
 * rest of the display layer uses.
 */
#include "platform/display/gtk/key_mapping.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include "platform/display/display.h"

namespace display::gtk {
namespace {

struct KeyCase {
    unsigned keyval;
    unsigned virtualKey;
};

// Several GDK keys share one code: "a" and "A" both give 0x41, and Shift and Control lose their
// side. The keypad digit keeps its own code, 0x60 against 0x30 for the plain 0.
TEST(GtkKeyMapping, KeysHaveTheirVirtualKeyCodes) {
    const KeyCase cases[] = {
        {GDK_KEY_Return, 13},    {GDK_KEY_KP_Enter, 13},  {GDK_KEY_ISO_Enter, 13},
        {GDK_KEY_Tab, 9},        {GDK_KEY_ISO_Left_Tab, 9}, {GDK_KEY_Escape, 27},
        {GDK_KEY_BackSpace, 8},  {GDK_KEY_Delete, 46},    {GDK_KEY_KP_Delete, 46},
        {GDK_KEY_Home, 0x24},    {GDK_KEY_End, 0x23},     {GDK_KEY_Left, 0x25},
        {GDK_KEY_Up, 0x26},      {GDK_KEY_Right, 0x27},   {GDK_KEY_Down, 0x28},
        {GDK_KEY_KP_Down, 0x28}, {GDK_KEY_Page_Up, 0x21}, {GDK_KEY_Page_Down, 0x22},
        {GDK_KEY_a, 0x41},       {GDK_KEY_A, 0x41},       {GDK_KEY_z, 0x5A},
        {GDK_KEY_Z, 0x5A},       {GDK_KEY_0, 0x30},       {GDK_KEY_9, 0x39},
        {GDK_KEY_KP_0, 0x60},    {GDK_KEY_space, 0x20},   {GDK_KEY_F4, 0x73},
        {GDK_KEY_Shift_L, 0x10}, {GDK_KEY_Control_R, 0x11},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(virtualKeyFor(c.keyval), c.virtualKey) << gdk_keyval_name(c.keyval);
}

TEST(GtkKeyMapping, KeysWithoutACodeGiveZero) {
    // A keysym of the form 0x01000000 plus a code point names a Unicode character, so 0x1006D4B is
    // U+6D4B. Zero is the answer for no key code, even for inputs that are no keysym.
    for (unsigned keyval : {unsigned(GDK_KEY_exclam), unsigned(GDK_KEY_Multi_key), 0x1006D4Bu /* 测 */,
                            0u, 0xFFFFFFFFu})
        EXPECT_EQ(virtualKeyFor(keyval), 0u) << keyval;
}

TEST(GtkKeyMapping, ModifierBits) {
    EXPECT_EQ(modifiersFor(0), 0u);
    EXPECT_EQ(modifiersFor(GDK_SHIFT_MASK), ModShift);
    // Each known bit is translated separately and the results are combined.
    EXPECT_EQ(modifiersFor(GDK_CONTROL_MASK | GDK_BUTTON1_MASK), ModControl | ModLeftButton);
    // Caps Lock, Alt and the other buttons are none of ours.
    EXPECT_EQ(modifiersFor(GDK_LOCK_MASK | GDK_MOD1_MASK | GDK_BUTTON3_MASK), 0u);
}

}  // namespace
}  // namespace display::gtk
