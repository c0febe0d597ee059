#include "tools/sample_card.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace tools {

EntryName splitEntry(std::string_view entry) {
    std::size_t n = 0;
    while (n < entry.size() && std::islower(static_cast<unsigned char>(entry[n])))
        ++n;
    // A single digit after the letters tells clashing codes apart ("js1"); a digit
    // followed by another belongs to the name ("bb" + "26号守卫").
    if (n > 0 && n < entry.size() && std::isdigit(static_cast<unsigned char>(entry[n])) &&
        !(n + 1 < entry.size() && std::isdigit(static_cast<unsigned char>(entry[n + 1]))))
        ++n;
    return {std::string(entry.substr(0, n)), std::string(entry.substr(n))};
}

namespace {

Rgba fromHsv(double hueDegrees, double saturation, double value, double alpha) {
    const double h = std::fmod(std::fmod(hueDegrees, 360) + 360, 360) / 60;
    const double c = value * saturation;
    const double x = c * (1 - std::fabs(std::fmod(h, 2) - 1));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    const double m = value - c;
    return {r + m, g + m, b + m, alpha};
}

}  // namespace

Canvas drawSampleCard(std::string_view entry, int width, int height, double hueDegrees) {
    Canvas canvas(width, height);
    cairo_t* cr = canvas.get();
    const double unit = std::min(width, height);
    const double margin = std::max(2.0, unit * 0.03);
    const Box card{margin, margin, width - 2 * margin, height - 2 * margin};
    const double radius = unit * 0.12;

    fillRounded(cr, card, radius, fromHsv(hueDegrees, 0.65, 0.55, 0.85));
    strokeRounded(cr, card, radius, std::max(2.0, unit * 0.03), fromHsv(hueDegrees, 0.45, 0.95, 1.0));
    // A faint disc behind the name, so the alpha varies across the card.
    fillCircle(cr, card.cx(), card.cy(), unit * 0.36, fromHsv(hueDegrees, 0.35, 1.0, 0.22));

    const EntryName name = splitEntry(entry);
    const Box nameBox = card.grown(-card.w * 0.08, 0);
    if (name.code.empty()) {
        drawCentredText(cr, name.chinese, nameBox, unit * 0.34, Weight::Bold, rgb(255, 255, 255));
    } else {
        // Name just above the centre, code under it, whatever the card's proportions.
        const Box upper{nameBox.x, card.cy() - unit * 0.3, nameBox.w, unit * 0.44};
        const Box lower{nameBox.x, card.cy() + unit * 0.14, nameBox.w, unit * 0.2};
        drawCentredText(cr, name.chinese, upper, unit * 0.3, Weight::Bold, rgb(255, 255, 255));
        drawCentredText(cr, name.code, lower, unit * 0.14, Weight::Normal, rgb(255, 255, 255, 0.85));
    }
    return canvas;
}

}  // namespace tools
