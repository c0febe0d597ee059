// The name-strip background: five name plates, the hunter's in the middle and higher.

#include "tools/overlay_palette.h"

#include <algorithm>

namespace tools {

Canvas drawNameStripBackground() {
    Canvas canvas(kPictureWidth, kPictureHeight);
    cairo_t* cr = canvas.get();

    struct Plate {
        Box label;
        bool hunter;
    };
    const Plate plates[] = {
        {windowBox(112, 480, 152, 32), false}, {windowBox(376, 440, 152, 32), false},
        {windowBox(648, 376, 160, 32), true},  {windowBox(942, 442, 152, 32), false},
        {windowBox(1171, 480, 152, 32), false},
    };
    for (const Plate& p : plates) {
        const Rgba accent = p.hunter ? kHunterAccent : kSurvivorAccent;
        Box plate = p.label.grown(16, 8);
        // The outer plates run off the picture's side: near the sides the window's
        // stretch cannot keep an upright edge hard (see hard_edges.h).
        if (plate.x < kPictureWidth * 0.15) {
            plate.w += plate.x + 40;
            plate.x = -40;
        } else if (plate.x + plate.w > kPictureWidth * 0.85) {
            plate.w = kPictureWidth + 40 - plate.x;
        }
        fillRounded(cr, plate.grown(3, 3), 12, kBanner);
        fillRounded(cr, plate, 10, p.hunter ? kHunterPlate : kSurvivorPlate);
        // Accent corners at both ends mark the side (the visible ends, for the outer plates).
        const double left = std::max(plate.x, 0.0), right = std::min(plate.x + plate.w, double(kPictureWidth));
        fillRounded(cr, {left, plate.y, 8, plate.h}, 4, accent);
        fillRounded(cr, {right - 8, plate.y, 8, plate.h}, 4, accent);
    }
    return canvas;
}

}  // namespace tools
