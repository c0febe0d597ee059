#pragma once
// The fonts of the first paint made ready on a thread while the display comes up.
// What it loads into this thread's own Pango font map is thrown away; what stays is
// shared with every thread: fontconfig's configuration and caches, and the font
// files that cairo and FreeType keep open. The first text that the windows measure
// and draw then costs about half as much.

namespace runtime::detail {

void warmFontsAhead();
// Waits for it: Pango and fontconfig are not to be started from two threads at once.
void joinFontsAhead();

}  // namespace runtime::detail
