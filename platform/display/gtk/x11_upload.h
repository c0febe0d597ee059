#pragma once
// Presenting on X: a rectangle of an image surface sent into a pixmap by a plain
// XPutImage, where cairo would send it through shared memory pools that it keeps
// for good, about as many megabytes as the largest windows presented; and from
// the pixmap onto the window at once, a copy within the server, where GTK would
// first draw it into a new buffer of its own on its next frame.

#include <cairo.h>
#include <gdk/gdk.h>

namespace display::gtk {

// Copies the rectangle (the same place in both) from an RGB24 or ARGB32 image
// surface into an xlib surface of depth 24 whose pixels are laid out as cairo's.
// False, and nothing done, for any other pair: then cairo must copy it.
bool uploadToPixmap(cairo_surface_t* image, cairo_surface_t* pixmap, int x, int y, int width, int height);

// Copies the rectangle of the pixmap surface onto the same place of the window when
// that is an X window on the screen. False, and nothing done, otherwise: then GTK
// must draw it (a window mapped later is drawn whole when it is exposed).
bool copyToWindow(cairo_surface_t* pixmap, GdkWindow* window, int x, int y, int width, int height);

}  // namespace display::gtk
