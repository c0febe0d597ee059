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

}  // namespace benchpictures
