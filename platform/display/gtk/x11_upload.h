#pragma once
// Sends a rectangle of an image surface into an X pixmap surface by a plain
// XPutImage. cairo would send it through shared memory pools that it keeps for
// later, about as many megabytes as the largest windows presented, for good.

#include <cairo.h>

namespace display::gtk {

// Copies the rectangle (the same place in both) from an RGB24 or ARGB32 image
// surface into an xlib surface of depth 24 whose pixels are laid out as cairo's.
// False, and nothing done, for any other pair: then cairo must copy it.
bool uploadToPixmap(cairo_surface_t* image, cairo_surface_t* pixmap, int x, int y, int width, int height);

}  // namespace display::gtk
