// Drawing on DCs: rectangles, lines, polygons, blits and pixel reads, all through cairo.

#include <algorithm>
#include <cstring>

#include "platform/win32/gdi_state.h"

namespace win32 {
namespace detail {

namespace {

// Draws lines, shapes and blits on a DC's surface and reads pixels back. A drawing call finds the
// DC, resolves it to a target, makes a cairo context already clipped and translated for it, and
// destroys that context at the end, so no cairo state carries over to the next call. A DC without
// a surface is no error for the shape calls, which report success, while the blits and GetPixel
// fail on it. These calls record no present damage themselves.
void setColor(cairo_t* cr, COLORREF c) {
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// The pen's colour and width, or nothing for a null pen.
GdiObject* pen(DeviceContext* dc) {
    GdiObject* p = findObject(dc->pen, GdiObject::Kind::Pen);
    return p && !p->null ? p : nullptr;
}

// A straight line in GDI's manner: the end point is not drawn, and a one-pixel
// pen covers whole pixels.
void strokeLine(cairo_t* cr, const GdiObject* p, double x0, double y0, double x1, double y1) {
    setColor(cr, p->color);
    cairo_set_line_width(cr, p->penWidth);
    // Cairo centres a stroke on its path. A one-pixel line at y = 5 is therefore stroked along 5.5
    // and fills row 5 alone; along 5.0 it would smear over rows 4 and 5. An even width already
    // ends on pixel borders.
    double half = (p->penWidth % 2) ? 0.5 : 0.0;
    if (y0 == y1) {
        cairo_move_to(cr, x0, y0 + half);
        cairo_line_to(cr, x1, y1 + half);
    } else if (x0 == x1) {
        cairo_move_to(cr, x0 + half, y0);
        cairo_line_to(cr, x1 + half, y1);
    } else {
        cairo_move_to(cr, x0 + 0.5, y0 + 0.5);
        cairo_line_to(cr, x1 + 0.5, y1 + 0.5);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
}

BOOL blit(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
          int srcHeight, DWORD rop, bool stretch) {
    DeviceContext* d = findDc(dest);
    DeviceContext* s = findDc(src);
    if (!d || !s || rop != SRCCOPY || width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0)
        return FALSE;
    Target to = resolve(d);
    Target from = resolve(s);
    if (!to.surface || !from.surface) return FALSE;
    if (to.clip.empty()) return TRUE;

    cairo_surface_t* source = from.surface;
    bool copied = false;
    if (source == to.surface) {  // overlapping copy within one surface: go through a copy
        // This also happens with two different DCs when their windows share a top level, since
        // both then resolve to its surface.
        int w = cairo_image_surface_get_width(source), h = cairo_image_surface_get_height(source);
        cairo_surface_t* copy = cairo_image_surface_create(cairo_image_surface_get_format(source), w, h);
        cairo_t* c = cairo_create(copy);
        cairo_set_source_surface(c, source, 0, 0);
        cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
        cairo_paint(c);
        cairo_destroy(c);
        source = copy;
        copied = true;
    }
    // The source DC's origin has to be added by hand, because the context below knows only the
    // destination's.
    int left = srcX + from.originX, top = srcY + from.originY;
    int sw = cairo_image_surface_get_width(source), sh = cairo_image_surface_get_height(source);

    cairo_t* cr = createContext(to);
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    if (stretch) {
        // Maps source point (left, top) to (x, y). With a source 10 wide stretched to 20, x = 100
        // and left = 5, source column 7 lands at (7 - 5) * 2 + 100 = 104.
        cairo_translate(cr, x, y);
        cairo_scale(cr, double(width) / srcWidth, double(height) / srcHeight);
        cairo_translate(cr, -left, -top);
    } else {
        cairo_translate(cr, x - left, y - top);
    }
    // Only the part of the source that exists is copied.
    cairo_rectangle(cr, 0, 0, sw, sh);
    cairo_clip(cr);
    cairo_set_source_surface(cr, source, 0, 0);
    // Repeating the edge pixels keeps the scaling filter from mixing the transparent surroundings
    // into the picture's borders.
    if (stretch) cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    // SOURCE replaces the destination pixels, alpha included, instead of blending over them. The
    // two clips above limit how far it reaches.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    if (copied) cairo_surface_destroy(source);
    return TRUE;
}

}  // namespace
}  // namespace detail

using namespace detail;

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DeviceContext* dc = findDc(hdc);
    if (!dc || !rect) return 0;
    auto color = brushColor(brush);
    if (!color) return findObject(brush, GdiObject::Kind::Brush) ? 1 : 0;  // the null brush paints nothing
    Target t = resolve(dc);
    if (!t.surface || rect->right <= rect->left || rect->bottom <= rect->top) return 1;
    cairo_t* cr = createContext(t);
    setColor(cr, *color);
    cairo_rectangle(cr, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    cairo_fill(cr);
    cairo_destroy(cr);
    return 1;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DeviceContext* dc = findDc(hdc);
    if (!dc || !rect) return 0;
    auto color = brushColor(brush);
    if (!color) return findObject(brush, GdiObject::Kind::Brush) ? 1 : 0;
    Target t = resolve(dc);
    if (!t.surface || rect->right <= rect->left || rect->bottom <= rect->top) return 1;
    cairo_t* cr = createContext(t);
    setColor(cr, *color);
    double w = double(rect->right - rect->left), h = double(rect->bottom - rect->top);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, rect->left, rect->top, w, h);
    // Under the even-odd rule the inner rectangle is a hole, which leaves a frame one pixel thick.
    // A rectangle no more than two pixels wide or high has no inside and is filled whole.
    if (w > 2 && h > 2) cairo_rectangle(cr, rect->left + 1, rect->top + 1, w - 2, h - 2);
    cairo_fill(cr);
    cairo_destroy(cr);
    return 1;
}

BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous) {
    DeviceContext* dc = findDc(hdc);
    if (!dc) return FALSE;
    if (previous) *previous = dc->position;
    dc->position = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
    DeviceContext* dc = findDc(hdc);
    if (!dc) return FALSE;
    POINT from = dc->position;
    // The position moves before the checks below, so a null pen or a missing surface still
    // advances it for the next LineTo.
    dc->position = POINT{x, y};
    Target t = resolve(dc);
    GdiObject* p = pen(dc);
    if (!t.surface || !p) return TRUE;
    cairo_t* cr = createContext(t);
    strokeLine(cr, p, double(from.x), double(from.y), x, y);
    cairo_destroy(cr);
    return TRUE;
}

BOOL Polygon(HDC hdc, const POINT* points, int count) {
    DeviceContext* dc = findDc(hdc);
    if (!dc || !points || count < 2) return FALSE;
    Target t = resolve(dc);
    if (!t.surface) return TRUE;
    cairo_t* cr = createContext(t);
    for (int i = 0; i < count; ++i) {
        // Vertices go to pixel centres, so that a one-pixel outline covers whole pixels along
        // horizontal and vertical edges.
        double px = double(points[i].x) + 0.5, py = double(points[i].y) + 0.5;
        if (i == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    if (auto color = brushColor(dc->brush)) {
        setColor(cr, *color);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        // The path must survive the fill, because the pen strokes the same one below.
        cairo_fill_preserve(cr);
    }
    if (GdiObject* p = pen(dc)) {
        setColor(cr, p->color);
        cairo_set_line_width(cr, p->penWidth);
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    return TRUE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
    return blit(dest, x, y, width, height, src, srcX, srcY, width, height, rop, false);
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, DWORD rop) {
    bool same = width == srcWidth && height == srcHeight;
    return blit(dest, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight, rop, !same);
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    Target t = resolve(findDc(hdc));
    if (!t.surface) return CLR_INVALID;
    int sx = x + t.originX, sy = y + t.originY;
    if (!t.clip.contains(sx, sy)) return CLR_INVALID;
    // Checked apart from the clip, as a position outside the surface would read beyond its pixel
    // data.
    if (sx < 0 || sy < 0 || sx >= cairo_image_surface_get_width(t.surface) ||
        sy >= cairo_image_surface_get_height(t.surface))
        return CLR_INVALID;
    // Pending cairo drawing has to reach memory before the pixels are read directly.
    cairo_surface_flush(t.surface);
    const unsigned char* row = cairo_image_surface_get_data(t.surface) + sy * cairo_image_surface_get_stride(t.surface);
    std::uint32_t pixel;
    // A pixel is a 32-bit word in native byte order with red in bits 16 to 23: 0xFF336699 comes
    // back as RGB(0x33, 0x66, 0x99), the alpha dropped.
    std::memcpy(&pixel, row + 4 * sx, sizeof pixel);
    return RGB(BYTE(pixel >> 16), BYTE(pixel >> 8), BYTE(pixel));
}

}  // namespace win32
