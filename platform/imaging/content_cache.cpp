#include "platform/imaging/content_cache.h"

#include "platform/imaging/buffer_return.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace imaging::detail {
namespace {

// Raw pointers, not weak ones: a picture takes itself out in its destructor, under
// the same lock, so an entry found under the lock is never freed memory. A picture
// whose last owner is just going cannot be locked any more and counts as absent.
struct Cache {
    std::mutex lock;
    std::unordered_multimap<std::size_t, DecodedPicture*> byHash;
};

// Never destroyed: pictures held by other statics may go after this one would.
Cache& cache() {
    static Cache* instance = new Cache;
    return *instance;
}

// The shared bytes of the scope open on this thread, if any.
thread_local std::shared_ptr<const std::uint8_t> scopeHolder;
thread_local std::span<const std::uint8_t> scopeBytes;

bool sameBytes(const DecodedPicture& picture, std::span<const std::uint8_t> bytes) {
    const std::span<const std::uint8_t> own = picture.bytes;
    if (own.size() != bytes.size())
        return false;
    // The picture's bytes never change, so the same place holds the same bytes.
    return bytes.empty() || own.data() == bytes.data() || std::memcmp(own.data(), bytes.data(), bytes.size()) == 0;
}

// The bytes a newly findable picture keeps: the scope's own when these are they.
void keepBytes(DecodedPicture& picture, std::span<const std::uint8_t> bytes) {
    if (scopeHolder && scopeBytes.data() == bytes.data() && scopeBytes.size() == bytes.size()) {
        picture.bytesHolder = scopeHolder;
        picture.bytes = bytes;
        return;
    }
    std::shared_ptr<std::uint8_t[]> copy = std::make_shared_for_overwrite<std::uint8_t[]>(bytes.size());
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    picture.bytes = std::span<const std::uint8_t>(copy.get(), bytes.size());
    picture.bytesHolder = std::shared_ptr<const std::uint8_t>(std::move(copy), picture.bytes.data());
}

// Under the cache's lock.
std::shared_ptr<DecodedPicture> findLocked(Cache& c, std::span<const std::uint8_t> bytes, std::size_t hash) {
    auto [first, last] = c.byHash.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        DecodedPicture* picture = it->second;
        if (!sameBytes(*picture, bytes))
            continue;
        if (auto alive = picture->self.lock())
            return alive;
    }
    return nullptr;
}

}  // namespace

// The hash only picks the candidates that are compared whole, so it need not read
// every byte of a file of several megabytes: the size, the first and last bytes
// (headers, checksums) and pieces spread over the rest tell pictures apart.
std::size_t contentHash(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t Whole = 64 * 1024;
    constexpr std::size_t Pieces = 64;
    constexpr std::size_t Piece = 256;
    const auto hashOf = [](std::span<const std::uint8_t> part) {
        return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(part.data()), part.size()));
    };
    std::size_t hash = bytes.size();
    const auto mix = [&hash](std::size_t h) { hash ^= h + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2); };
    if (bytes.size() <= Whole) {
        mix(hashOf(bytes));
        return hash;
    }
    mix(hashOf(bytes.first(Piece)));
    mix(hashOf(bytes.last(Piece)));
    const std::size_t step = (bytes.size() - Piece) / Pieces;
    for (std::size_t i = 1; i < Pieces; ++i)
        mix(hashOf(bytes.subspan(i * step, Piece)));
    return hash;
}

std::shared_ptr<DecodedPicture> findDecoded(std::span<const std::uint8_t> bytes, std::size_t hash) {
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    return findLocked(c, bytes, hash);
}

std::shared_ptr<DecodedPicture> keepDecoded(std::shared_ptr<DecodedPicture> picture,
                                            std::span<const std::uint8_t> bytes, std::size_t hash) {
    if (!picture)
        return picture;
    Cache& c = cache();
    std::shared_ptr<DecodedPicture> earlier;
    {
        std::lock_guard guard(c.lock);
        earlier = findLocked(c, bytes, hash);
        if (!earlier) {
            keepBytes(*picture, bytes);
            picture->hash = hash;
            picture->self = picture;
            picture->cached = true;
            c.byHash.emplace(hash, picture.get());
            return picture;
        }
    }
    return earlier;  // ours is released here, outside the lock
}

SharedBytesScope::SharedBytesScope(std::shared_ptr<const std::uint8_t> holder, std::span<const std::uint8_t> bytes)
    : outerHolder_(std::exchange(scopeHolder, std::move(holder))), outerBytes_(std::exchange(scopeBytes, bytes)) {}

SharedBytesScope::~SharedBytesScope() {
    scopeHolder = std::move(outerHolder_);
    scopeBytes = outerBytes_;
}

std::size_t decodedPicturesAlive() {
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    return c.byHash.size();
}

DecodedPicture::~DecodedPicture() {
    if (surface) {
        std::size_t bytes = std::size_t(cairo_image_surface_get_stride(surface.get())) *
                            std::size_t(std::max(0, cairo_image_surface_get_height(surface.get())));
        for (const auto& kept : reductions)
            bytes += std::size_t(cairo_image_surface_get_stride(kept.surface.get())) *
                     std::size_t(std::max(0, cairo_image_surface_get_height(kept.surface.get())));
        reductions.clear();
        surface.reset();  // freed before the returner is woken
        pictureMemoryFreed(bytes);
    }
    if (!cached)
        return;
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    auto [first, last] = c.byHash.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        if (it->second == this) {
            c.byHash.erase(it);
            break;
        }
    }
}

}  // namespace imaging::detail
