/*
 * Rebuilds a canvas's alpha as whole blocks that are either fully opaque or fully clear, so that
 * its outline stays crisp when the picture is scaled. Control runs in two stages: probe stripes go
 * through the real stretch to record which block boundaries smear, then that record steers a block
 * mask which is grown and written back into the pixels. The record is indexed by block number, so
 * it has to be measured at the size of the canvas it is used on. A final count runs the same
 * stretch over a finished canvas to check the outcome.
 */
#include "tools/hard_edges.h"

#include "platform/imaging/picture_decoder.h"

#include <algorithm>
#include <cstdint>

namespace tools {
namespace {

constexpr double kStretch = 0.75;

// Truncates: 1080 gives 810, while 1918 gives 1438 rather than 1438.5. Sizes that are multiples of
// four lose nothing.
int stretched(int size) { return static_cast<int>(size * kStretch); }

std::uint32_t pixelAt(cairo_surface_t* s, int x, int y) {
    // The stride is in bytes and may include padding, so the row is found on the byte pointer
    // before the cast to 32-bit pixels. Coordinates are not checked here; callers keep them inside
    // the surface.
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

std::uint32_t& pixelRef(cairo_surface_t* s, int x, int y) {
    unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<std::uint32_t*>(row)[x];
}

// Cairo's ARGB32 is a native-endian word with alpha in the top byte, so the shift works on either
// byte order.
int alphaOf(std::uint32_t p) { return static_cast<int>(p >> 24); }

// The canvas drawn through the program's own stretch onto a transparent surface.
Surface stretch(cairo_surface_t* picture) {
    const int w = stretched(cairo_image_surface_get_width(picture));
    const int h = stretched(cairo_image_surface_get_height(picture));
    Surface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    Context cr(cairo_create(out.get()));
    imaging::drawScaled(cr.get(), picture, 0, 0, w, h);
    // The context is finished with before the flush, which completes pending drawing so that the
    // callers can read the pixels directly.
    cr.reset();
    cairo_surface_flush(out.get());
    return out;
}

// Stripes six blocks wide every twelve blocks, starting at block `phase`, across one
// axis: each boundary meets a rising edge in one probe and a falling one in another.
std::vector<bool> probeAxis(int width, int height, bool vertical) {
    const int length = vertical ? height : width;
    const int blocks = length / kEdgeBlock;
    constexpr int period = 12, stripe = 6;
    // One entry per boundary, both outer ends included. The ends stay false because nothing lies
    // beyond them to leak from.
    std::vector<bool> leaky(blocks + 1, false);
    // Boundary 7, for example, is where a stripe starts in phase 7 and where the stripe from block
    // 1 ends in phase 1.
    for (int phase = 0; phase < period; ++phase) {
        Canvas probe(width, height);
        cairo_set_source_rgb(probe.get(), 1, 1, 1);
        for (int b = phase; b < blocks; b += period) {
            // The last stripe is cut at the picture's end: with a length of 1080, one starting at
            // block 268 begins at 1072 and is 8 pixels long instead of 24.
            const int from = b * kEdgeBlock, size = std::min(stripe * kEdgeBlock, length - from);
            if (vertical)
                cairo_rectangle(probe.get(), 0, from, width, size);
            else
                cairo_rectangle(probe.get(), from, 0, size, height);
        }
        cairo_fill(probe.get());
        cairo_surface_flush(probe.surface.get());
        Surface out = stretch(probe.surface.get());
        // Sample a line across the middle of the other axis: the filter is the same everywhere along it.
        const int across = stretched(vertical ? width : height) / 2;
        const int outLength = stretched(length);
        const auto soft = [&](int i) {
            if (i < 0 || i >= outLength)
                return false;
            const int a = alphaOf(vertical ? pixelAt(out.get(), across, i) : pixelAt(out.get(), i, across));
            return a != 0 && a != 255;
        };
        for (int b = phase; b < blocks; b += period)
            for (int edge : {b, b + stripe}) {
                if (edge <= 0 || edge >= blocks)
                    continue;
                const int centre = edge * 3;  // a boundary between 4-pixel blocks falls on a 3-pixel one
                // Looks at two output pixels on each side: edge 5 has its centre at 15, so pixels
                // 13 to 16 are read. The stripe's other edge is 18 pixels away and cannot be
                // mistaken for this one.
                for (int i = centre - 2; i < centre + 2; ++i)
                    if (soft(i))
                        leaky[edge] = true;
            }
    }
    return leaky;
}

// One cell per block, row by row. The cells are char because vector<bool> could not hand out the
// plain reference that at() returns and the line helpers write through.
struct BlockMask {
    int columns, rows;
    std::vector<char> opaque;
    char& at(int bx, int by) { return opaque[by * columns + bx]; }
};

BlockMask quantise(cairo_surface_t* s) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // Rounds up so that a partial block at the right or bottom gets a cell too: a width of 1918
    // gives 480 columns, the last one 2 pixels wide.
    BlockMask mask{(w + kEdgeBlock - 1) / kEdgeBlock, (h + kEdgeBlock - 1) / kEdgeBlock, {}};
    mask.opaque.assign(mask.columns * mask.rows, 0);
    for (int by = 0; by < mask.rows; ++by)
        for (int bx = 0; bx < mask.columns; ++bx) {
            long sum = 0, count = 0;
            for (int y = by * kEdgeBlock; y < std::min(h, (by + 1) * kEdgeBlock); ++y)
                for (int x = bx * kEdgeBlock; x < std::min(w, (bx + 1) * kEdgeBlock); ++x, ++count)
                    sum += alphaOf(pixelAt(s, x, y));
            // Compares mean alpha with one half without dividing. Eight opaque pixels out of 16
            // sum to 2040, and 4080 >= 4080 makes the block opaque. The count holds only real
            // pixels, so a partial block is judged on its own area.
            mask.at(bx, by) = sum * 2 >= count * 255;
        }
    return mask;
}

// Fills runs of at most maxGap transparent blocks that have opaque blocks on both sides.
bool closeGaps(BlockMask& m, int maxGap) {
    bool changed = false;
    const auto line = [&](int count, auto at) {
        int lastOpaque = -1;
        for (int i = 0; i < count; ++i) {
            if (!at(i))
                continue;
            // With opaque blocks at 3 and 6 the gap is 2, so a maxGap of 2 fills 4 and 5 and a
            // maxGap of 1 leaves them. lastOpaque is -1 until the first opaque block, which keeps
            // the run before it open; a run after the last one is never closed either.
            if (lastOpaque >= 0 && i - lastOpaque - 1 > 0 && i - lastOpaque - 1 <= maxGap) {
                for (int j = lastOpaque + 1; j < i; ++j)
                    at(j) = 1;
                changed = true;
            }
            lastOpaque = i;
        }
    };
    for (int by = 0; by < m.rows; ++by)
        line(m.columns, [&](int i) -> char& { return m.at(i, by); });
    // Columns are scanned on the mask the rows have just filled, so a block closed above can
    // already bound a vertical gap here.
    for (int bx = 0; bx < m.columns; ++bx)
        line(m.rows, [&](int i) -> char& { return m.at(bx, i); });
    return changed;
}

// Blocks on both sides of a leaky boundary become opaque when either is.
bool joinAcrossLeaks(BlockMask& m, const LeakyBoundaries& leaky) {
    bool changed = false;
    const auto line = [&](int count, const std::vector<bool>& leak, auto at) {
        for (int pass = 0; pass < 2; ++pass)
            for (int k = 1; k < count; ++k) {
                // If boundaries 1, 2 and 3 leak and only block 3 is opaque, the forward pass
                // reaches block 2 and the backward pass carries on to blocks 1 and 0.
                const int b = pass == 0 ? k : count - k;  // forwards, then backwards for chains
                if (b >= static_cast<int>(leak.size()) || !leak[b] || at(b - 1) == at(b))
                    continue;
                at(b - 1) = at(b) = 1;
                changed = true;
            }
    };
    for (int by = 0; by < m.rows; ++by)
        line(m.columns, leaky.x, [&](int i) -> char& { return m.at(i, by); });
    for (int bx = 0; bx < m.columns; ++bx)
        line(m.rows, leaky.y, [&](int i) -> char& { return m.at(bx, i); });
    return changed;
}

}  // namespace

LeakyBoundaries measureLeakyBoundaries(int pictureWidth, int pictureHeight) {
    return {probeAxis(pictureWidth, pictureHeight, false), probeAxis(pictureWidth, pictureHeight, true)};
}

void hardenEdges(Canvas& canvas, const LeakyBoundaries& leaky, int maxGapBlocks, Rgba fillColour) {
    cairo_surface_t* s = canvas.surface.get();
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    BlockMask mask = quantise(s);
    // Each step can make work for the other: a join may narrow a gap until it can be closed, and a
    // fill may put an opaque block beside a leaky boundary. Blocks only turn from clear to opaque,
    // and the loop stops at the first round without a change, or after eight.
    for (int round = 0; round < 8; ++round) {
        const bool closed = closeGaps(mask, maxGapBlocks);
        const bool joined = joinAcrossLeaks(mask, leaky);
        if (!closed && !joined)
            break;
    }

    for (int by = 0; by < mask.rows; ++by)
        for (int bx = 0; bx < mask.columns; ++bx) {
            const int x0 = bx * kEdgeBlock, x1 = std::min(w, x0 + kEdgeBlock);
            const int y0 = by * kEdgeBlock, y1 = std::min(h, y0 + kEdgeBlock);
            // Clears colour along with alpha, since premultiplied pixels with zero alpha must hold
            // zero colour. Faint artwork in a block that fell below half is dropped here.
            if (!mask.at(bx, by)) {
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        pixelRef(s, x, y) = 0;
                continue;
            }
            // The block's mean colour, from premultiplied sums, backs its uncovered parts.
            double sum[3] = {0, 0, 0}, alpha = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const std::uint32_t p = pixelAt(s, x, y);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += (p >> (16 - 8 * c)) & 0xff;
                    alpha += alphaOf(p);
                }
            double back[3] = {fillColour.r * 255, fillColour.g * 255, fillColour.b * 255};
            // Dividing by the alpha sum undoes the premultiplication, so clear pixels do not
            // darken the mean: eight opaque pixels of red 200 beside eight clear ones give 200,
            // not 100.
            if (alpha > 0)
                for (int c = 0; c < 3; ++c)
                    back[c] = std::min(255.0, sum[c] * 255 / alpha);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    std::uint32_t& p = pixelRef(s, x, y);
                    const double uncovered = 1 - alphaOf(p) / 255.0;
                    std::uint32_t out = 0xff000000u;
                    for (int c = 0; c < 3; ++c) {
                        // The channel is already multiplied by alpha, so only the backing is
                        // weighted. With alpha 51, channel 40 and backing 200, this is 40 + 0.8 *
                        // 200 = 200.
                        const double v = ((p >> (16 - 8 * c)) & 0xff) + uncovered * back[c];
                        // Adding 0.5 makes the truncating cast round, and the clamp stops a value
                        // above 255 from spilling into the next channel's bits.
                        out |= static_cast<std::uint32_t>(std::clamp(v + 0.5, 0.0, 255.0)) << (16 - 8 * c);
                    }
                    p = out;
                }
        }
    // Cairo has to be told that the pixels were changed behind its back, or later drawing could
    // use stale contents.
    cairo_surface_mark_dirty(s);
}

long softPixelsAfterStretch(const Canvas& canvas) {
    cairo_surface_flush(canvas.surface.get());
    Surface out = stretch(canvas.surface.get());
    long soft = 0;
    for (int y = 0; y < cairo_image_surface_get_height(out.get()); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(out.get()); ++x) {
            const int a = alphaOf(pixelAt(out.get(), x, y));
            soft += a != 0 && a != 255;
        }
    return soft;
}

}  // namespace tools
