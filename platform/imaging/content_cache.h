#pragma once
// The live decoded pictures by content, so that bytes identical to those of a
// picture still shown are not decoded again. It holds no picture alive: a picture
// leaves it when its last Pixels goes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/imaging/decoded_picture.h"

namespace imaging::detail {

std::size_t contentHash(std::span<const std::uint8_t> bytes);

// A live picture decoded from exactly these bytes, or null.
std::shared_ptr<DecodedPicture> findDecoded(std::span<const std::uint8_t> bytes, std::size_t hash);

// Makes a newly decoded picture findable by its bytes. When another thread decoded
// the same bytes meanwhile, gives that picture instead, so that all share one.
std::shared_ptr<DecodedPicture> keepDecoded(std::shared_ptr<DecodedPicture> picture,
                                            std::span<const std::uint8_t> bytes, std::size_t hash);

// While one lives on a thread, the bytes decoded there that are exactly these are
// kept by sharing their storage, never changed, instead of by a copy; bytes found
// to lie where a live picture's own bytes lie are known equal without comparing.
class SharedBytesScope {
public:
    // holder keeps bytes alive and unchanged for as long as anyone holds it.
    SharedBytesScope(std::shared_ptr<const std::uint8_t> holder, std::span<const std::uint8_t> bytes);
    ~SharedBytesScope();
    SharedBytesScope(const SharedBytesScope&) = delete;
    SharedBytesScope& operator=(const SharedBytesScope&) = delete;

private:
    std::shared_ptr<const std::uint8_t> outerHolder_;
    std::span<const std::uint8_t> outerBytes_;
};

// How many decoded pictures are findable now.
std::size_t decodedPicturesAlive();

}  // namespace imaging::detail
