#pragma once
// Pictures the benchmarks load, made with cairo.

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace benchpictures {

using Bytes = std::vector<std::uint8_t>;

// The surface as the bytes of a PNG file; the surface is destroyed.
Bytes finishPng(cairo_surface_t* surface);
// side x side: a gradient disc with soft alpha, as a character portrait has.
cairo_surface_t* portraitSurface(int side);
Bytes portraitPng(int side);
// The portrait as a PNG file at path, making its folders.
void writePortrait(const std::filesystem::path& path, int side);

// The kinds of picture broadcasters get, side x side, different for each seed:
// flat colours and hard edges on a transparent ground (compresses well), a
// photo-like portrait with soft alpha and grain, and opaque noise (compresses not
// at all).
enum class Kind { Flat, PhotoLike, Noise };
const char* kindName(Kind kind);
cairo_surface_t* pictureSurface(Kind kind, int side, unsigned seed);
Bytes picturePng(Kind kind, int side, unsigned seed);
void writePicture(const std::filesystem::path& path, Kind kind, int side, unsigned seed);

}  // namespace benchpictures
