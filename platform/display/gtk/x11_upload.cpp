/*
 * Puts pixels on the screen in two steps of plain Xlib: uploadToPixmap sends a rectangle from
 * client memory to a pixmap on the server, then copyToWindow has the server copy it onto the
 * window. The upload has to come first, as the copy shows whatever the pixmap holds. Both bypass
 * cairo's drawing calls, so they flush what cairo has queued before issuing their own requests.
 */
#include "platform/display/gtk/x11_upload.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo-xlib.h>
#include <gdk/gdkx.h>

namespace display::gtk {

bool uploadToPixmap(cairo_surface_t* image, cairo_surface_t* pixmap, int x, int y, int width, int height) {
    if (cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_surface_get_type(pixmap) != CAIRO_SURFACE_TYPE_XLIB || cairo_xlib_surface_get_depth(pixmap) != 24)
        return false;
    const cairo_format_t format = cairo_image_surface_get_format(image);
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) return false;
    Visual* visual = cairo_xlib_surface_get_visual(pixmap);
    // Pixels go out unconverted, so the visual must place the colours as cairo does: in 0x00112233
    // the red is 0x11, under mask 0xff0000. A visual with red and blue exchanged would show them
    // swapped.
    if (!visual || visual->red_mask != 0xff0000 || visual->green_mask != 0xff00 || visual->blue_mask != 0xff)
        return false;
    Display* display = cairo_xlib_surface_get_display(pixmap);
    const Drawable drawable = cairo_xlib_surface_get_drawable(pixmap);

    // The image describes the surface's own memory as it is: 32 bits a pixel in the
    // client's byte order, which Xlib converts where the server's differs.
    XImage picture{};
    picture.width = cairo_image_surface_get_width(image);
    picture.height = cairo_image_surface_get_height(image);
    picture.format = ZPixmap;
    picture.data = reinterpret_cast<char*>(cairo_image_surface_get_data(image));
    picture.byte_order = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? LSBFirst : MSBFirst;
    picture.bitmap_unit = 32;
    picture.bitmap_bit_order = picture.byte_order;
    picture.bitmap_pad = 32;
    picture.depth = 24;
    picture.bytes_per_line = cairo_image_surface_get_stride(image);
    picture.bits_per_pixel = 32;
    picture.red_mask = visual->red_mask;
    picture.green_mask = visual->green_mask;
    picture.blue_mask = visual->blue_mask;
    // XInitImage fills in the functions that XPutImage calls through. The XImage lives on the
    // stack and only borrows cairo's memory, so it is not given to XDestroyImage, which would free
    // the data.
    if (!picture.data || !XInitImage(&picture)) return false;

    cairo_surface_flush(image);
    cairo_surface_flush(pixmap);
    GC gc = XCreateGC(display, drawable, 0, nullptr);
    XPutImage(display, drawable, gc, &picture, x, y, x, y, unsigned(width), unsigned(height));
    XFreeGC(display, gc);
    // Cairo did not see the XPutImage; unless told, it may go on using what it remembers of the
    // pixmap.
    cairo_surface_mark_dirty_rectangle(pixmap, x, y, width, height);
    return true;
}

bool copyToWindow(cairo_surface_t* pixmap, GdkWindow* window, int x, int y, int width, int height) {
    if (!window || !GDK_IS_X11_WINDOW(window) || !gdk_window_is_viewable(window) ||
        cairo_surface_get_type(pixmap) != CAIRO_SURFACE_TYPE_XLIB)
        return false;
    Display* display = cairo_xlib_surface_get_display(pixmap);
    // The pixmap's id is usable only on its own display, so both must share one connection.
    if (display != GDK_WINDOW_XDISPLAY(window)) return false;
    // Drawing that cairo still holds back must reach the pixmap before the server copies from it.
    cairo_surface_flush(pixmap);
    const Window target = GDK_WINDOW_XID(window);
    GC gc = XCreateGC(display, target, 0, nullptr);
    XCopyArea(display, cairo_xlib_surface_get_drawable(pixmap), target, gc, x, y, unsigned(width),
              unsigned(height), x, y);
    XFreeGC(display, gc);
    // Sent now: the server shows it while we go on painting the next window.
    XFlush(display);
    return true;
}

}  // namespace display::gtk
