/*
 * Maps a key by arithmetic where GDK's values run in sequence and by a table search otherwise, and
 * translates modifier bits one by one. Neither function keeps state, so a caller may try a second
 * key value when the first gives 0.
 */
#include "platform/display/gtk/key_mapping.h"

#include <gdk/gdk.h>

#include "platform/display/display.h"

namespace display::gtk {

namespace {

struct KeyCode {
    unsigned keyval;
    unsigned virtualKey;
};

// Several keys may share a code: left and right Shift both give 0x10, and the keypad's Home gives
// the same 0x24 as the other.
constexpr KeyCode namedKeys[] = {
    {GDK_KEY_BackSpace, 0x08},   {GDK_KEY_Tab, 0x09},         {GDK_KEY_ISO_Left_Tab, 0x09},
    {GDK_KEY_KP_Tab, 0x09},      {GDK_KEY_Return, 0x0D},      {GDK_KEY_KP_Enter, 0x0D},
    {GDK_KEY_ISO_Enter, 0x0D},   {GDK_KEY_Shift_L, 0x10},     {GDK_KEY_Shift_R, 0x10},
    {GDK_KEY_Control_L, 0x11},   {GDK_KEY_Control_R, 0x11},   {GDK_KEY_Escape, 0x1B},
    {GDK_KEY_space, 0x20},       {GDK_KEY_KP_Space, 0x20},    {GDK_KEY_Page_Up, 0x21},
    {GDK_KEY_KP_Page_Up, 0x21},  {GDK_KEY_Page_Down, 0x22},   {GDK_KEY_KP_Page_Down, 0x22},
    {GDK_KEY_End, 0x23},         {GDK_KEY_KP_End, 0x23},      {GDK_KEY_Home, 0x24},
    {GDK_KEY_KP_Home, 0x24},     {GDK_KEY_Left, 0x25},        {GDK_KEY_KP_Left, 0x25},
    {GDK_KEY_Up, 0x26},          {GDK_KEY_KP_Up, 0x26},       {GDK_KEY_Right, 0x27},
    {GDK_KEY_KP_Right, 0x27},    {GDK_KEY_Down, 0x28},        {GDK_KEY_KP_Down, 0x28},
    {GDK_KEY_Insert, 0x2D},      {GDK_KEY_KP_Insert, 0x2D},   {GDK_KEY_Delete, 0x2E},
    {GDK_KEY_KP_Delete, 0x2E},
};

}  // namespace

unsigned virtualKeyFor(unsigned keyval) {
    // GDK_KEY_c lies 2 past GDK_KEY_a and gives 0x43, as GDK_KEY_C does.
    if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z) return 0x41 + (keyval - GDK_KEY_a);
    if (keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z) return 0x41 + (keyval - GDK_KEY_A);
    if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9) return 0x30 + (keyval - GDK_KEY_0);
    // Keypad digits stay distinct from the top row: 5 gives 0x65 here and 0x35 above.
    if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9) return 0x60 + (keyval - GDK_KEY_KP_0);
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F12) return 0x70 + (keyval - GDK_KEY_F1);
    for (const KeyCode& k : namedKeys) {
        if (k.keyval == keyval) return k.virtualKey;
    }
    return 0;
}

unsigned modifiersFor(unsigned gdkState) {
    // State bits other than these three, such as Caps Lock, are dropped.
    unsigned modifiers = 0;
    if (gdkState & GDK_SHIFT_MASK) modifiers |= ModShift;
    if (gdkState & GDK_CONTROL_MASK) modifiers |= ModControl;
    if (gdkState & GDK_BUTTON1_MASK) modifiers |= ModLeftButton;
    return modifiers;
}

}  // namespace display::gtk
