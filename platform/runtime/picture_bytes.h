#pragma once
// A picture file's bytes as the program passes them around: shared and never
// changed once made, so that reading a picture property or handing a logo to
// several boxes passes the same bytes on instead of a copy of megabytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "platform/imaging/picture_decoder.h"

namespace runtime {

class PictureBytes {
public:
    using value_type = std::uint8_t;
    using const_iterator = const std::uint8_t*;
    using iterator = const_iterator;
    using Storage = std::shared_ptr<const std::vector<std::uint8_t>>;

    PictureBytes() = default;
    PictureBytes(std::vector<std::uint8_t> bytes)  // NOLINT: bytes are bytes, whatever holds them
        : storage_(bytes.empty() ? nullptr : std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))) {}
    PictureBytes(std::initializer_list<std::uint8_t> bytes) : PictureBytes(std::vector<std::uint8_t>(bytes)) {}

    const std::uint8_t* data() const { return storage_ ? storage_->data() : nullptr; }
    std::size_t size() const { return storage_ ? storage_->size() : 0; }
    bool empty() const { return size() == 0; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size(); }
    std::span<const std::uint8_t> span() const { return {data(), size()}; }

    // What holds the bytes, for those who keep them beyond this value.
    const Storage& storage() const { return storage_; }

    friend bool operator==(const PictureBytes& a, const PictureBytes& b) {
        return a.storage_ == b.storage_ || std::ranges::equal(a.span(), b.span());
    }

private:
    Storage storage_;
};

imaging::Pixels decodePicture(const PictureBytes& bytes);

}  // namespace runtime
