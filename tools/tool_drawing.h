#pragma once
// Cairo and pango helpers shared by the artwork and sample-picture generators.

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>

namespace tools {

struct Rgba {
    double r, g, b, a = 1.0;
};

// 0-255 components, as colours are usually written down.
constexpr Rgba rgb(int r, int g, int b, double a = 1.0) { return {r / 255.0, g / 255.0, b / 255.0, a}; }

struct Box {
    double x, y, w, h;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    Box grown(double dx, double dy) const { return {x - dx, y - dy, w + 2 * dx, h + 2 * dy}; }
};

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// A fully transparent ARGB canvas.
struct Canvas {
    Surface surface;
    Context cr;
    Canvas(int width, int height);
    cairo_t* get() const { return cr.get(); }
};

void setColour(cairo_t* cr, Rgba c);
void roundedRect(cairo_t* cr, Box b, double radius);
void fillRounded(cairo_t* cr, Box b, double radius, Rgba c);
void strokeRounded(cairo_t* cr, Box b, double radius, double lineWidth, Rgba c);
void fillCircle(cairo_t* cr, double cx, double cy, double radius, Rgba c);
void regularPolygon(cairo_t* cr, double cx, double cy, double radius, int corners, double rotation);

enum class Weight { Normal, Bold };

// Draws one line in "Noto Sans CJK SC" (zh-cn forms), centred in the box; the pixel
// height shrinks until the text fits the box's width. Returns the height used.
double drawCentredText(cairo_t* cr, std::string_view text, Box box, double pixelHeight, Weight weight, Rgba colour);

// Writes the canvas as PNG; throws std::runtime_error when cairo fails.
void writePng(const Canvas& canvas, const std::string& path);

}  // namespace tools
