#pragma once
// What a Pixels handle shares: the decoded pixels, the picture's own size, and the
// reduced copies that scaled draws made of it.

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/imaging/picture_decoder.h"

namespace imaging::detail {

using OwnedSurface = imaging::OwnedSurface;

// A copy of the pixels reduced for drawing at one size.
struct KeptReduction {
    double width = 0;
    double height = 0;
    OwnedSurface surface;
};

struct DecodedPicture {
    DecodedPicture(OwnedSurface kept, int pictureWidth, int pictureHeight, int frameCount)
        : surface(std::move(kept)), width(pictureWidth), height(pictureHeight), frames(frameCount) {}
    ~DecodedPicture();  // leaves the content cache
    DecodedPicture(const DecodedPicture&) = delete;
    DecodedPicture& operator=(const DecodedPicture&) = delete;

    OwnedSurface surface;  // never replaced while the picture lives
    const int width;
    const int height;
    int frames;

    // Set by the content cache while the picture is findable there: the bytes it
    // was decoded from, never changed, shared with their owner when it shares them.
    std::shared_ptr<const std::uint8_t> bytesHolder;
    std::span<const std::uint8_t> bytes;
    std::size_t hash = 0;
    bool cached = false;
    std::weak_ptr<DecodedPicture> self;

    // Most recently drawn size first; a handful, since a picture is drawn at the
    // sizes of the few boxes that show it.
    std::mutex reductionsLock;
    std::vector<KeptReduction> reductions;
};

}  // namespace imaging::detail
