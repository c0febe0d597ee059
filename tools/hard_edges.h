#pragma once
// Makes an overlay background's silhouette survive the window's stretch hard-edged:
// after the program scales the 1920x1080 picture to 1440x810, every pixel must be
// either untouched green or wholly artwork, since broadcast keyers turn any pixel
// with a trace of green into a fringe or a slit.
//
// The stretch maps each 4x4 block of the picture onto a 3x3 block of the window, so
// a silhouette made of whole, fully opaque or fully transparent blocks stays binary,
// except where the filter's sampling phase drifts and a block boundary takes a 1/255
// share of its neighbour. Which boundaries do that is measured on the real stretch,
// not assumed; blocks joined by such a boundary are made alike.

#include "tools/tool_drawing.h"

#include <vector>

namespace tools {

constexpr int kEdgeBlock = 4;

// For one axis, leaky[b] is true when block boundary b (between blocks b-1 and b)
// lets a fully opaque block tint its transparent neighbour, or the reverse.
struct LeakyBoundaries {
    std::vector<bool> x, y;
};

// Probes imaging::drawScaled, the stretch that overlay windows use, at 0.75.
LeakyBoundaries measureLeakyBoundaries(int pictureWidth, int pictureHeight);

// Quantises the canvas's alpha to whole blocks (half covered or more is opaque),
// closes slits of up to maxGapBlocks blocks between opaque blocks, makes blocks across
// leaky boundaries alike (opaque if either is), and makes every opaque pixel opaque
// over its block's own mean colour (fillColour where a block had no colour at all).
void hardenEdges(Canvas& canvas, const LeakyBoundaries& leaky, int maxGapBlocks, Rgba fillColour);

// Pixels of the 0.75 stretch whose alpha is neither 0 nor 255: zero for a hard edge.
long softPixelsAfterStretch(const Canvas& canvas);

}  // namespace tools
