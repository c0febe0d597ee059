// The organiser's logo, the game's logo and the program icon: abstract emblems of our own.

#include "tools/overlay_palette.h"

#include <cmath>

namespace tools {
namespace {

// Lets a unique_ptr release a cairo pattern on every way out of the function that holds it.
struct PatternDeleter {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};

// Only builds the path; the caller sets the colour and fills. Corners alternate between the outer
// and inner radius, so 8 points give 16 corners, 22.5 degrees apart. As y grows downwards, a
// rotation of -M_PI / 2 puts the first tip at the top.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = rotation + M_PI * i / points;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

}  // namespace

Canvas drawOrganiserLogo() {
    const int size = 639;
    const double c = size / 2.0;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.get();

    // Soft halo: gold fading to nothing at the picture's edge.
    std::unique_ptr<cairo_pattern_t, PatternDeleter> halo(cairo_pattern_create_radial(c, c, 240, c, c, c));
    // Offset 0 lies at radius 240 and offset 1 at 319.5. The gold disc drawn next covers
    // everything up to 262, so the visible halo starts at about 0.4 opacity, not 0.55.
    cairo_pattern_add_color_stop_rgba(halo.get(), 0, kGold.r, kGold.g, kGold.b, 0.55);
    cairo_pattern_add_color_stop_rgba(halo.get(), 1, kGold.r, kGold.g, kGold.b, 0);
    cairo_arc(cr, c, c, c, 0, 2 * M_PI);
    cairo_set_source(cr, halo.get());
    cairo_fill(cr);

    fillCircle(cr, c, c, 262, kGold);
    // Drawn over the larger gold disc, this leaves a gold ring 22 pixels wide.
    fillCircle(cr, c, c, 240, kBanner);
    cairo_arc(cr, c, c, 214, 0, 2 * M_PI);
    setColour(cr, rgb(222, 182, 92, 0.5));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);

    star(cr, c, c, 200, 84, 8, -M_PI / 2);
    setColour(cr, kSurvivorAccent);
    cairo_fill(cr);
    star(cr, c, c, 150, 70, 4, -M_PI / 2);
    setColour(cr, kGold);
    cairo_fill(cr);
    regularPolygon(cr, c, c, 46, 4, 0);
    setColour(cr, kBanner);
    cairo_fill(cr);
    fillCircle(cr, c, c, 20, kHunterAccent);
    return canvas;
}

Canvas drawGameLogo() {
    Canvas canvas(145, 81);
    cairo_t* cr = canvas.get();
    const double cx = 72.5, cy = 40.5;

    // Two wings meeting at a gold diamond.
    for (int side : {-1, 1}) {
        // Multiplying the x offsets by side mirrors one outline: the outer tips land at 4.5 and
        // 140.5 in a picture 145 wide.
        cairo_move_to(cr, cx + side * 10, cy - 30);
        cairo_line_to(cr, cx + side * 68, cy - 22);
        cairo_line_to(cr, cx + side * 44, cy);
        cairo_line_to(cr, cx + side * 62, cy + 24);
        cairo_line_to(cr, cx + side * 10, cy + 30);
        cairo_close_path(cr);
        setColour(cr, side < 0 ? kSurvivorAccent : kHunterAccent);
        // Keeps the path, so the stroke below outlines the same wing.
        cairo_fill_preserve(cr);
        setColour(cr, kBanner);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    regularPolygon(cr, cx, cy, 36, 4, -M_PI / 2);
    setColour(cr, kBanner);
    cairo_fill(cr);
    regularPolygon(cr, cx, cy, 30, 4, -M_PI / 2);
    setColour(cr, kGold);
    cairo_fill(cr);
    fillCircle(cr, cx, cy, 9, kBanner);
    return canvas;
}

Canvas drawProgramIcon() {
    Canvas canvas(16, 16);
    cairo_t* cr = canvas.get();
    // Angles run clockwise because y grows downwards, so this arc passes through the left side.
    // Filling closes it along the vertical diameter, giving a half disc.
    cairo_arc(cr, 8, 8, 7.5, M_PI / 2, 3 * M_PI / 2);
    setColour(cr, kSurvivorAccent);
    cairo_fill(cr);
    cairo_arc(cr, 8, 8, 7.5, -M_PI / 2, M_PI / 2);
    setColour(cr, kHunterAccent);
    cairo_fill(cr);
    regularPolygon(cr, 8, 8, 5.5, 4, -M_PI / 2);
    setColour(cr, kGold);
    cairo_fill(cr);
    return canvas;
}

}  // namespace tools
