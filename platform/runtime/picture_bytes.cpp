#include "platform/runtime/picture_bytes.h"

#include "platform/imaging/content_cache.h"

namespace runtime {

// The decoded picture, when it is kept for its content, shares these bytes rather
// than copying them, and a box given the same bytes again is matched without
// comparing them.
imaging::Pixels decodePicture(const PictureBytes& bytes) {
    imaging::detail::SharedBytesScope shared(bytes.storage());
    return imaging::decode(bytes.span());
}

}  // namespace runtime
