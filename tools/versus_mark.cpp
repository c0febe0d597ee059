/*
 * Paints a badge from concentric hexagons, each over the last, so the order of the calls matters.
 */
#include "tools/overlay_palette.h"

#include <cmath>

namespace tools {

void drawVersusMark(cairo_t* cr, double cx, double cy, double radius) {
    regularPolygon(cr, cx, cy, radius, 6, 0);
    setColour(cr, kBanner);
    cairo_fill(cr);
    // At radius 100 this leaves a dark rim 12 wide at the corners.
    regularPolygon(cr, cx, cy, radius * 0.88, 6, 0);
    setColour(cr, kGold);
    cairo_fill(cr);
    regularPolygon(cr, cx, cy, radius * 0.74, 6, 0);
    setColour(cr, kBanner);
    cairo_set_line_width(cr, radius * 0.04);
    cairo_stroke(cr);
    drawCentredText(cr, "VS", {cx - radius, cy - radius, 2 * radius, 2 * radius}, radius * 0.78, Weight::Bold, kBanner);
}

}  // namespace tools
