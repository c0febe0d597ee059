/*
 * Gives access to a shared decoded picture, with a null surface, zero size and one frame standing
 * for an empty Pixels.
 */
#include <utility>

#include "platform/imaging/decoded_picture.h"
#include "platform/imaging/picture_decoder.h"

namespace imaging {

Pixels::Pixels(cairo_surface_t* surface) {
    if (surface == nullptr)
        return;
    // Owned before anything else happens, so the reference is released even if make_shared throws.
    // The surface's own size becomes the picture's size, with one frame.
    detail::OwnedSurface owned(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    picture_ = std::make_shared<detail::DecodedPicture>(std::move(owned), width, height, 1);
}

Pixels::Pixels(std::shared_ptr<detail::DecodedPicture> picture) : picture_(std::move(picture)) {}

cairo_surface_t* Pixels::surface() const { return picture_ ? picture_->surface.get() : nullptr; }

int Pixels::width() const { return picture_ ? picture_->width : 0; }

int Pixels::height() const { return picture_ ? picture_->height : 0; }

int Pixels::frameCount() const { return picture_ ? picture_->frames : 1; }

}  // namespace imaging
