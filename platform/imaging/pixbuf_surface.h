#pragma once
// From gdk-pixbuf's unpremultiplied RGB(A) bytes to a cairo surface.

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

namespace imaging::detail {

// A new premultiplied ARGB32 image surface with the pixbuf's pixels; nullptr when
// the pixbuf has a layout we do not know or the surface cannot be made.
cairo_surface_t* surfaceFromPixbuf(const GdkPixbuf* pixbuf);

}  // namespace imaging::detail
