#pragma once
// From gdk-pixbuf's unpremultiplied RGB(A) bytes to a cairo surface.

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

namespace imaging::detail {

// A premultiplied ARGB32 image surface with the pixbuf's pixels; nullptr when the
// pixbuf has a layout we do not know or the surface cannot be made. A pixbuf with
// alpha may be converted where it lies and kept by the surface: the caller must
// not read its pixels afterwards.
cairo_surface_t* surfaceFromPixbuf(GdkPixbuf* pixbuf);

// Whether rows of the pixbuf can be converted where they lie, one at a time, with
// convertRowInPlace; the surface is then made with surfaceOnConvertedPixbuf.
bool convertibleInPlace(const GdkPixbuf* pixbuf);
void convertRowInPlace(GdkPixbuf* pixbuf, int row);
// A surface on a pixbuf all of whose rows were converted; it keeps the pixbuf.
cairo_surface_t* surfaceOnConvertedPixbuf(GdkPixbuf* pixbuf);

}  // namespace imaging::detail
