#pragma once
// A picture file's bytes as the program passes them around: shared and never
// changed once made, so that reading a picture property or handing a logo to
// several boxes passes the same bytes on instead of a copy of megabytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/imaging/picture_decoder.h"

namespace runtime {

class PictureBytes {
public:
    using value_type = std::uint8_t;
    using const_iterator = const std::uint8_t*;
    using iterator = const_iterator;

    PictureBytes() = default;
    PictureBytes(std::vector<std::uint8_t> bytes);  // NOLINT: bytes are bytes, whatever holds them
    PictureBytes(std::initializer_list<std::uint8_t> bytes) : PictureBytes(std::vector<std::uint8_t>(bytes)) {}

    // Room for at most `capacity` bytes, left as the heap gives it, for `fill` to
    // write into; it answers how many it wrote, or nothing for no bytes at all.
    template <typename Fill>
    static PictureBytes filledBy(std::size_t capacity, Fill fill) {
        if (capacity == 0)
            return {};
        std::shared_ptr<std::uint8_t[]> room = std::make_shared_for_overwrite<std::uint8_t[]>(capacity);
        const std::optional<std::size_t> written = fill(room.get());
        if (!written || *written == 0)
            return {};
        PictureBytes bytes;
        bytes.size_ = std::min(*written, capacity);
        const std::uint8_t* start = room.get();
        bytes.storage_ = std::shared_ptr<const std::uint8_t>(std::move(room), start);
        return bytes;
    }

    const std::uint8_t* data() const { return storage_.get(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size_; }
    std::span<const std::uint8_t> span() const { return {data(), size_}; }

    // What holds the bytes, for those who keep them beyond this value.
    const std::shared_ptr<const std::uint8_t>& storage() const { return storage_; }

    friend bool operator==(const PictureBytes& a, const PictureBytes& b) {
        return (a.storage_ == b.storage_ && a.size_ == b.size_) || std::ranges::equal(a.span(), b.span());
    }

private:
    std::shared_ptr<const std::uint8_t> storage_;
    std::size_t size_ = 0;
};

// Decodes as imaging::decode does; a picture kept for its content shares these
// bytes instead of copying them.
imaging::Pixels decodePicture(const PictureBytes& bytes);

}  // namespace runtime
