#pragma once
// Colours and geometry shared by the three overlay backgrounds.

#include "tools/tool_drawing.h"

#include <string>

namespace tools {

// Overlay windows are 1440x810 and stretch their 1920x1080 background by 0.75.
constexpr int kPictureWidth = 1920;
constexpr int kPictureHeight = 1080;

// A control's place in the window, as a frame in the picture.
constexpr Box windowBox(double x, double y, double w, double h) {
    return {x / 0.75, y / 0.75, w / 0.75, h / 0.75};
}

// Text plates stay mid-tone (relative luminance near 0.18) so black and white text both read.
constexpr Rgba kSurvivorPlate = rgb(80, 128, 160);
constexpr Rgba kHunterPlate = rgb(170, 96, 96);
constexpr Rgba kNeutralPlate = rgb(118, 124, 134);

constexpr Rgba kSurvivorAccent = rgb(72, 170, 230);
constexpr Rgba kHunterAccent = rgb(226, 74, 80);
constexpr Rgba kGold = rgb(222, 182, 92);
constexpr Rgba kBanner = rgb(28, 34, 46);
constexpr Rgba kWell = rgb(40, 48, 64);
constexpr Rgba kLine = rgb(236, 238, 242);

// The versus badge: a gold hexagon with "VS".
void drawVersusMark(cairo_t* cr, double cx, double cy, double radius);

Canvas drawBanPickBackground();
Canvas drawCutsceneBackground();
Canvas drawNameStripBackground();
Canvas drawOrganiserLogo();
Canvas drawGameLogo();
Canvas drawProgramIcon();

}  // namespace tools
