#pragma once
// Shrinking a picture to fit a box, keeping its aspect ratio; never enlarging.

namespace picture {

struct FittedSize {
    int width = 0;
    int height = 0;
    bool operator==(const FittedSize&) const = default;
};

// Products and quotients in double precision, multiplied before divided, truncated.
FittedSize fitSize(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight);

// Truncates toward zero; saturates outside the int range and gives 0 for NaN.
int truncToInt(double value);

}  // namespace picture
