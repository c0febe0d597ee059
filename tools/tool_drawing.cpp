/*
 * Wraps cairo and pango in small drawing calls that share one pattern: build a path, set the
 * colour, then fill or stroke it. The path helpers leave their path on the context for the caller
 * to paint, whereas the fill and stroke helpers consume it. The source colour and line width they
 * set remain on the context afterwards. Text is measured and shrunk before it is placed, and a
 * finished canvas can be written out as PNG.
 */
#include "tools/tool_drawing.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <stdexcept>

namespace tools {

Canvas::Canvas(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr(cairo_create(surface.get())) {
    // Cairo returns an error object instead of null, and a context made on a failed surface
    // carries that surface's error, so this one check covers both.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a cairo canvas");
}

void setColour(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRect(cairo_t* cr, Box b, double radius) {
    // Limits the radius to half the shorter side so that the corner arcs cannot overlap: a 100 by
    // 12 box asked for radius 10 gets 6.
    const double r = std::min(radius, std::min(b.w, b.h) / 2);
    // Without a new sub-path, the first arc would be joined by a line to any current point. The
    // arcs run clockwise from the top right, and cairo adds the straight sides between them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x + b.w - r, b.y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, b.x + b.w - r, b.y + b.h - r, r, 0, M_PI / 2);
    cairo_arc(cr, b.x + r, b.y + b.h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, b.x + r, b.y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void fillRounded(cairo_t* cr, Box b, double radius, Rgba c) {
    roundedRect(cr, b, radius);
    setColour(cr, c);
    cairo_fill(cr);
}

void strokeRounded(cairo_t* cr, Box b, double radius, double lineWidth, Rgba c) {
    // Inset by half the line so the stroke stays inside the box.
    roundedRect(cr, b.grown(-lineWidth / 2, -lineWidth / 2), radius);
    setColour(cr, c);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void fillCircle(cairo_t* cr, double cx, double cy, double radius, Rgba c) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    setColour(cr, c);
    cairo_fill(cr);
}

// With rotation 0 the first corner lies directly to the right of the centre.
void regularPolygon(cairo_t* cr, double cx, double cy, double radius, int corners, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < corners; ++i) {
        const double a = rotation + 2 * M_PI * i / corners;
        cairo_line_to(cr, cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    cairo_close_path(cr);
}

namespace {

struct LayoutDeleter {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};
struct FontDeleter {
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};

}  // namespace

double drawCentredText(cairo_t* cr, std::string_view text, Box box, double pixelHeight, Weight weight, Rgba colour) {
    std::unique_ptr<PangoLayout, LayoutDeleter> layout(pango_cairo_create_layout(cr));
    pango_context_set_language(pango_layout_get_context(layout.get()), pango_language_from_string("zh-cn"));
    // The layout caches what it derived from its context, so it must be told about the new
    // language.
    pango_layout_context_changed(layout.get());
    // The length is passed because a string_view need not end in a null character.
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));

    std::unique_ptr<PangoFontDescription, FontDeleter> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), "Noto Sans CJK SC");
    pango_font_description_set_weight(font.get(), weight == Weight::Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);

    PangoRectangle ink{}, logical{};
    for (;;) {
        pango_font_description_set_absolute_size(font.get(), pixelHeight * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
        if (logical.width <= box.w || pixelHeight <= 6)
            break;
        // Each step takes off at least a whole pixel's fraction through the floor, as in 40, 36,
        // 33, so the loop ends. At 6 or below the text is accepted even if it is still too wide.
        pixelHeight = std::floor(pixelHeight * 0.92);
    }
    // Centre the ink vertically: CJK fonts carry tall line gaps that would push text down.
    const double x = box.cx() - logical.width / 2.0 - logical.x;
    // The layout is drawn from its top-left corner, so the ink's own offset is subtracted to put
    // the ink, not the line box, at the centre.
    const double y = box.cy() - ink.height / 2.0 - ink.y;
    cairo_move_to(cr, x, y);
    setColour(cr, colour);
    pango_cairo_show_layout(cr, layout.get());
    return pixelHeight;
}

void writePng(const Canvas& canvas, const std::string& path) {
    cairo_surface_flush(canvas.surface.get());
    if (cairo_surface_write_to_png(canvas.surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}

}  // namespace tools
