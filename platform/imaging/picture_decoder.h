#pragma once
// Decoding picture bytes into pixels, and drawing pixels scaled.

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace imaging {

namespace detail {
struct DecodedPicture;
}

struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using OwnedSurface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

// A decoded picture: premultiplied ARGB32 pixels that nothing writes to once they
// are made, shared by every Pixels made from the same bytes while one of them
// lives. A picture larger than MaxKeptSide on its long side keeps reduced pixels;
// its width and height stay the ones its header gives, so it is placed and fitted
// as the whole picture would be.
class Pixels {
public:
    Pixels() = default;
    explicit Pixels(cairo_surface_t* surface);  // takes the reference; shared with nothing
    explicit Pixels(std::shared_ptr<detail::DecodedPicture> picture);

    explicit operator bool() const { return picture_ != nullptr; }
    // The kept pixels, to be read only: reduced when the picture is large.
    cairo_surface_t* surface() const;
    int width() const;
    int height() const;
    int frameCount() const;
    // Whether both hold the very same decoded pixels.
    bool sharesPixelsWith(const Pixels& other) const { return picture_ && picture_ == other.picture_; }
    detail::DecodedPicture* decoded() const { return picture_.get(); }

private:
    std::shared_ptr<detail::DecodedPicture> picture_;
};

// Pictures larger than this (either side, or in total pixels) are refused undecoded.
constexpr int MaxPictureSide = 16384;
constexpr std::int64_t MaxPicturePixels = 64LL * 1024 * 1024;
// A picture longer than this on either side is decoded reduced to it, so that no
// decoded picture keeps more than 16 MB of pixels.
constexpr int MaxKeptSide = 2048;

// PNG, JPEG, GIF (first frame), BMP, ICO, TIFF. Empty Pixels for anything that is
// not a whole, undamaged picture of a size we accept. Bytes identical to those of
// a live decoded picture give its pixels without decoding again.
Pixels decode(std::span<const std::uint8_t> bytes);

// Draws the surface into the rectangle of cr with OVER and cairo's GOOD filter.
void drawScaled(cairo_t* cr, cairo_surface_t* source, double x, double y, double width, double height);
// The same for a decoded picture, which keeps the reduced copy that a draw at a
// size makes for the next draw at that size: the same pixels, made once.
void drawScaled(cairo_t* cr, const Pixels& picture, double x, double y, double width, double height);

// Fit a picture into a box keeping the aspect ratio, never enlarging, centred.
struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
Placement fitCentered(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight);

}  // namespace imaging
