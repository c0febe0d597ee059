#include "platform/imaging/content_cache.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace imaging::detail {
namespace {

// Raw pointers, not weak ones: a picture takes itself out in its destructor, under
// the same lock, so an entry found under the lock is never freed memory. A picture
// whose last owner is just going cannot be locked any more and counts as absent.
struct Cache {
    std::mutex lock;
    std::unordered_multimap<std::size_t, DecodedPicture*> byHash;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

bool sameBytes(const DecodedPicture& picture, std::span<const std::uint8_t> bytes) {
    return picture.bytes.size() == bytes.size() &&
           (bytes.empty() || std::memcmp(picture.bytes.data(), bytes.data(), bytes.size()) == 0);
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

std::size_t contentHash(std::span<const std::uint8_t> bytes) {
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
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
            picture->bytes.assign(bytes.begin(), bytes.end());
            picture->hash = hash;
            picture->self = picture;
            picture->cached = true;
            c.byHash.emplace(hash, picture.get());
            return picture;
        }
    }
    return earlier;  // ours is released here, outside the lock
}

std::size_t decodedPicturesAlive() {
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    return c.byHash.size();
}

DecodedPicture::~DecodedPicture() {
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
