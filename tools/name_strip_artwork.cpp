// The name-strip background: five name plates, the hunter's in the middle and higher.

#include "tools/overlay_palette.h"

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
        const Box plate = p.label.grown(16, 8);
        fillRounded(cr, plate.grown(3, 3), 12, kBanner);
        fillRounded(cr, plate, 10, p.hunter ? kHunterPlate : kSurvivorPlate);
        // Accent corners at both ends mark the side.
        fillRounded(cr, {plate.x, plate.y, 8, plate.h}, 4, accent);
        fillRounded(cr, {plate.x + plate.w - 8, plate.y, 8, plate.h}, 4, accent);
    }
    return canvas;
}

}  // namespace tools
