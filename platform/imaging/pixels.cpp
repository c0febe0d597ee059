#include "platform/imaging/picture_decoder.h"

#include <utility>

namespace imaging {

Pixels::Pixels(cairo_surface_t* surface) : surface_(surface) {}

Pixels::Pixels(Pixels&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)), frames_(std::exchange(other.frames_, 1)) {}

Pixels& Pixels::operator=(Pixels&& other) noexcept {
    if (this != &other) {
        if (surface_)
            cairo_surface_destroy(surface_);
        surface_ = std::exchange(other.surface_, nullptr);
        frames_ = std::exchange(other.frames_, 1);
    }
    return *this;
}

Pixels::~Pixels() {
    if (surface_)
        cairo_surface_destroy(surface_);
}

int Pixels::width() const { return surface_ ? cairo_image_surface_get_width(surface_) : 0; }

int Pixels::height() const { return surface_ ? cairo_image_surface_get_height(surface_) : 0; }

}  // namespace imaging
