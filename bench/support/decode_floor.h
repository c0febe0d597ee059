#pragma once
// What decoding a PNG cannot go below here: inflating its compressed rows with the
// zlib that the decoders use. Printed beside a load's figure, it tells how much of
// the load is the program's own work.

#include <filesystem>

namespace benchpictures {

// Median milliseconds of inflating the IDAT data of the PNG file at path alone;
// 0 when it is no PNG.
double inflateMilliseconds(const std::filesystem::path& png);

}  // namespace benchpictures
