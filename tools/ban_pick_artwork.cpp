// The ban/pick background: top banner with both sides, ban rings, pick panels,
// the centre panel for the map and built-in logos, and the name strip.

#include "tools/overlay_palette.h"

#include <array>

namespace tools {
namespace {

// Near the picture's sides the stretch cannot keep an upright edge hard (see
// hard_edges.h), so what stands there runs off the side: a shoulder under each end
// of the banner holds the logo frame, and the rows below reach the edges.
constexpr double kSideReach = 300;

void drawBanner(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kPictureWidth, 80);
    setColour(cr, kBanner);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 76, kPictureWidth / 2.0, 4);
    setColour(cr, kSurvivorAccent);
    cairo_fill(cr);
    cairo_rectangle(cr, kPictureWidth / 2.0, 76, kPictureWidth / 2.0, 4);
    setColour(cr, kHunterAccent);
    cairo_fill(cr);
    fillRounded(cr, {-20, -20, kSideReach + 20, 148}, 14, kBanner);
    fillRounded(cr, {kPictureWidth - kSideReach, -20, kSideReach + 20, 148}, 14, kBanner);

    struct Side {
        Box logo, name, record, score;
        Rgba plate, accent;
        const char* caption;
        Box captionBox;
    };
    const std::array<Side, 2> sides = {{
        {windowBox(45, 1, 80, 80), windowBox(288, 3, 296, 48), windowBox(368, 45, 152, 32), windowBox(600, 7, 48, 64),
         kSurvivorPlate, kSurvivorAccent, "求生者", {184, 14, 184, 48}},
        {windowBox(1328, 1, 80, 80), windowBox(864, 3, 296, 48), windowBox(928, 46, 152, 32), windowBox(805, 6, 48, 64),
         kHunterPlate, kHunterAccent, "监管者", {1560, 14, 196, 48}},
    }};
    for (const Side& s : sides) {
        // Logo frame hangs below the banner.
        const Box frame = s.logo.grown(8, 0);
        fillRounded(cr, {frame.x, 0, frame.w, frame.h + 8}, 12, kBanner);
        fillRounded(cr, {frame.x + 5, 0, frame.w - 10, frame.h + 3}, 9, kWell);
        strokeRounded(cr, {frame.x, 0, frame.w, frame.h + 8}, 12, 4, s.accent);

        fillRounded(cr, {s.name.x - 8, 8, s.name.w + 16, 50}, 10, s.plate);
        // The record tab reaches below the banner.
        fillRounded(cr, {s.record.x - 12, 60, s.record.w + 24, 46}, 10, kNeutralPlate);
        cairo_rectangle(cr, s.record.x - 12, 60, s.record.w + 24, 4);
        setColour(cr, s.accent);
        cairo_fill(cr);

        fillRounded(cr, {s.score.x - 10, 6, s.score.w + 20, 92}, 12, s.plate);
        strokeRounded(cr, {s.score.x - 10, 6, s.score.w + 20, 92}, 12, 3, s.accent);

        drawCentredText(cr, s.caption, s.captionBox, 30, Weight::Bold, kLine);
    }
    drawVersusMark(cr, kPictureWidth / 2.0, 52, 62);
}

// The row's bar runs off the picture's side that the row starts from.
void drawBanRow(cairo_t* cr, const Box* boxes, int count, Rgba accent) {
    double left = boxes[0].x, right = boxes[0].x + boxes[0].w;
    for (int i = 0; i < count; ++i) {
        left = std::min(left, boxes[i].x);
        right = std::max(right, boxes[i].x + boxes[i].w);
    }
    if (left < kPictureWidth / 2.0) {
        left = -60;
        right = std::max(right + 14, kSideReach + 40) - 14;
    } else {
        right = kPictureWidth + 60;
    }
    const double cy = boxes[0].cy();
    fillRounded(cr, {left - 14, cy - 37, right - left + 28, 74}, 37, kBanner);
    for (int i = 0; i < count; ++i) {
        const Box& b = boxes[i];
        fillCircle(cr, b.cx(), b.cy(), b.w / 2 + 6, accent);
        fillCircle(cr, b.cx(), b.cy(), b.w / 2 + 2, kWell);
    }
}

void drawPickPanel(cairo_t* cr, Box picture, Rgba accent) {
    const Box frame = picture.grown(3, 3);
    fillRounded(cr, frame, 8, accent);
    fillRounded(cr, picture.grown(-1, -1), 6, kWell);
}

void drawNameStrip(cairo_t* cr, Box strip, const double* separators, int count, Rgba plate, Rgba accent) {
    cairo_rectangle(cr, strip.x, strip.y, strip.w, strip.h);
    setColour(cr, plate);
    cairo_fill(cr);
    cairo_rectangle(cr, strip.x, strip.y, strip.w, 4);
    setColour(cr, accent);
    cairo_fill(cr);
    for (int i = 0; i < count; ++i) {
        cairo_rectangle(cr, separators[i] - 1, strip.y + 12, 2, strip.h - 24);
        setColour(cr, rgb(50, 60, 76, 0.8));
        cairo_fill(cr);
    }
}

void drawCentrePanel(cairo_t* cr) {
    const Box panel{764, 818, 580, 262};
    fillRounded(cr, {panel.x, panel.y, panel.w, panel.h + 20}, 14, kBanner);
    cairo_rectangle(cr, panel.x + 14, panel.y, panel.w - 28, 4);
    setColour(cr, kGold);
    cairo_fill(cr);

    // Wells for the two built-in logos and the map.
    fillRounded(cr, windowBox(584, 632, 128, 56).grown(4, 4), 8, kWell);
    fillRounded(cr, windowBox(744, 619, 80, 72).grown(4, 2), 8, kWell);
    // A map picture is centred in its box; the frame is as tall as the box and stops
    // short of the fourth pick's panel, where the box reaches under it.
    const Box box = windowBox(534, 687, 360, 123);
    const double halfWidth = box.cx() - 772;
    const Box map{box.cx() - halfWidth, box.y - 4, 2 * halfWidth, box.h + 24};
    fillRounded(cr, map, 8, kWell);
    strokeRounded(cr, map, 8, 3, kGold);

    // Right of the map: the panel's own mark, three slanted gold bars.
    const double x0 = map.x + map.w + 32;
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, x0 + i * 28, 1040);
        cairo_line_to(cr, x0 + i * 28 + 14, 1040);
        cairo_line_to(cr, x0 + i * 28 + 44, 950);
        cairo_line_to(cr, x0 + i * 28 + 30, 950);
        cairo_close_path(cr);
        setColour(cr, i == 1 ? kGold : rgb(222, 182, 92, 0.45));
        cairo_fill(cr);
    }
}

}  // namespace

Canvas drawBanPickBackground() {
    Canvas canvas(kPictureWidth, kPictureHeight);
    cairo_t* cr = canvas.get();
    drawBanner(cr);

    const Box hunterBans[] = {windowBox(14, 571, 36, 36), windowBox(67, 571, 36, 36), windowBox(120, 571, 36, 36)};
    drawBanRow(cr, hunterBans, 3, kHunterAccent);
    const Box survivorBans[] = {windowBox(1388, 568, 41, 41), windowBox(1334, 568, 41, 41),
                                windowBox(1279, 568, 41, 41), windowBox(1227, 568, 41, 41),
                                windowBox(1172, 568, 41, 41), windowBox(1116, 569, 41, 41)};
    drawBanRow(cr, survivorBans, 6, kSurvivorAccent);

    drawCentrePanel(cr);
    // The survivors' half and the hunter's half of the bottom row, each one piece from
    // its edge to the centre panel, so that no green shows between the panels.
    fillRounded(cr, {-20, 820, 772 + 20, 280}, 10, kBanner);
    fillRounded(cr, {1340, 820, kPictureWidth - 1340 + 20, 280}, 10, kBanner);
    for (double x : {0.0, 145.0, 289.0, 433.0})
        drawPickPanel(cr, windowBox(x, 620, 140, 144), kSurvivorAccent);
    drawPickPanel(cr, windowBox(1008, 620, 280, 144), kHunterAccent);

    const double survivorSeparators[] = {190.5, 383.5, 577.0};
    drawNameStrip(cr, {0, 1024, 768, 56}, survivorSeparators, 3, kSurvivorPlate, kSurvivorAccent);
    drawNameStrip(cr, {1340, 1024, kPictureWidth - 1340, 56}, nullptr, 0, kHunterPlate, kHunterAccent);
    return canvas;
}

}  // namespace tools
