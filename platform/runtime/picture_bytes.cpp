#include "platform/runtime/picture_bytes.h"

#include "platform/imaging/content_cache.h"

namespace runtime {

PictureBytes::PictureBytes(std::vector<std::uint8_t> bytes) {
    if (bytes.empty())
        return;
    size_ = bytes.size();
    auto held = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    const std::uint8_t* start = held->data();
    storage_ = std::shared_ptr<const std::uint8_t>(std::move(held), start);
}

// A box given the same bytes again is then matched without comparing them.
imaging::Pixels decodePicture(const PictureBytes& bytes) {
    imaging::detail::SharedBytesScope shared(bytes.storage(), bytes.span());
    return imaging::decode(bytes.span());
}

}  // namespace runtime
