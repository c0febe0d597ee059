#pragma once
// GDK key values and modifier state in our own terms: the virtual-key codes and
// modifier bits that InputSink takes.

namespace display::gtk {

// The virtual-key code for a GDK key value; 0 for a key we have no code for.
// Letters give their capital ('A' for a and A), Enter and the keypad's Enter both 13.
unsigned virtualKeyFor(unsigned keyval);

// ModShift, ModControl and ModLeftButton from a GdkModifierType.
unsigned modifiersFor(unsigned gdkState);

}  // namespace display::gtk
