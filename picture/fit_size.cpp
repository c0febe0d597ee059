#include "picture/fit_size.h"

#include <cmath>
#include <limits>

namespace picture {

int truncToInt(double value) {
    if (std::isnan(value))
        return 0;
    // Casting an out-of-range double to int is undefined, so both limits are tested before the
    // cast.
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    if (value <= low)
        return std::numeric_limits<int>::min();
    if (value >= high)
        return std::numeric_limits<int>::max();
    return int(value);
}

FittedSize fitSize(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight) {
    int w = pictureWidth;
    int h = pictureHeight;
    if (pictureWidth > boxWidth) {
        w = boxWidth;
        h = truncToInt(double(pictureHeight) * boxWidth / pictureWidth);
    }
    // Tests the height already scaled by the width step: 1000x500 in a 400x150 box becomes 400x200
    // first, then 300x150.
    if (h > boxHeight) {
        w = truncToInt(double(w) * boxHeight / h);
        h = boxHeight;
    }
    return {w, h};
}

}  // namespace picture
