#pragma once
// Decoding picture bytes into pixels, and drawing pixels scaled.

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace imaging {

// Decoded pixels: a premultiplied ARGB32 cairo image surface, owned.
class Pixels {
public:
    Pixels() = default;
    explicit Pixels(cairo_surface_t* surface);  // takes the reference
    Pixels(Pixels&& other) noexcept;
    Pixels& operator=(Pixels&& other) noexcept;
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    ~Pixels();

    explicit operator bool() const { return surface_ != nullptr; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const;
    int height() const;
    int frameCount() const { return frames_; }
    void setFrameCount(int frames) { frames_ = frames; }

private:
    cairo_surface_t* surface_ = nullptr;
    int frames_ = 1;
};

// Pictures larger than this (either side, or in total pixels) are refused undecoded.
constexpr int MaxPictureSide = 16384;
constexpr std::int64_t MaxPicturePixels = 64LL * 1024 * 1024;

// PNG, JPEG, GIF (first frame), BMP, ICO, TIFF. Empty Pixels for anything that is
// not a whole, undamaged picture of a size we accept.
Pixels decode(std::span<const std::uint8_t> bytes);

// Draws the surface into the rectangle of cr with OVER and cairo's GOOD filter.
void drawScaled(cairo_t* cr, cairo_surface_t* source, double x, double y, double width, double height);

// Fit a picture into a box keeping the aspect ratio, never enlarging, centred.
struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
Placement fitCentered(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight);

}  // namespace imaging
