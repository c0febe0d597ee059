// The cutscene background: a bottom banner with the team names, logos and side names.

#include "tools/overlay_palette.h"

#include <array>

namespace tools {

Canvas drawCutsceneBackground() {
    Canvas canvas(kPictureWidth, kPictureHeight);
    cairo_t* cr = canvas.get();

    // On the 4-pixel grid that the window's stretch keeps whole (see hard_edges.h).
    const double top = 932;
    cairo_rectangle(cr, 0, top, kPictureWidth, kPictureHeight - top);
    setColour(cr, kBanner);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, top, kPictureWidth / 2.0, 4);
    setColour(cr, kSurvivorAccent);
    cairo_fill(cr);
    cairo_rectangle(cr, kPictureWidth / 2.0, top, kPictureWidth / 2.0, 4);
    setColour(cr, kHunterAccent);
    cairo_fill(cr);

    struct Side {
        Box logo, name;
        Rgba plate, accent;
        const char* caption;
    };
    const std::array<Side, 2> sides = {{
        {windowBox(40, 706, 104, 104), windowBox(240, 712, 344, 56), kSurvivorPlate, kSurvivorAccent, "求生者"},
        {windowBox(1288, 706, 104, 104), windowBox(832, 712, 344, 56), kHunterPlate, kHunterAccent, "监管者"},
    }};
    for (const Side& s : sides) {
        const Box plate = s.name.grown(10, 8);
        fillRounded(cr, plate, 12, s.plate);
        cairo_rectangle(cr, plate.x + 12, plate.y + plate.h - 5, plate.w - 24, 5);
        setColour(cr, s.accent);
        cairo_fill(cr);

        const Box frame = s.logo.grown(8, 8);
        fillRounded(cr, {frame.x, frame.y, frame.w, frame.h + 20}, 14, s.accent);
        fillRounded(cr, {frame.x + 5, frame.y + 5, frame.w - 10, frame.h + 10}, 10, kWell);

        // The side's name sits between logo and plate, clear of the large pictures above.
        const bool left = s.logo.x < s.name.x;
        const double from = left ? frame.x + frame.w : plate.x + plate.w;
        const double to = left ? plate.x : frame.x;
        drawCentredText(cr, s.caption, {from, plate.y, to - from, plate.h}, 32, Weight::Bold, s.accent);
    }
    drawVersusMark(cr, kPictureWidth / 2.0, 1000, 66);
    return canvas;
}

}  // namespace tools
