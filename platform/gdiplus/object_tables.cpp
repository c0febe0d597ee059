/*
 * Owns the live images and graphics objects and tells whether a pointer is one of them. Each kind
 * has its own table, keyed by the object's address; adopting hands out that address, and erasing
 * destroys the object.
 */
#include <memory>
#include <unordered_map>

#include "platform/gdiplus/gdiplus_objects.h"

namespace gdiplus::detail {
namespace {

template <typename T>
class Table {
public:
    T* adopt(std::unique_ptr<T> object) {
        // Taken before the move, which leaves object empty.
        T* key = object.get();
        objects_.emplace(key, std::move(object));
        return key;
    }
    // Only the pointer's value is compared, nothing is read through it, so null or a released
    // pointer may be asked about.
    T* find(T* key) const { return objects_.count(key) ? key : nullptr; }
    // False when the pointer is not in the table, as on a second release.
    bool erase(T* key) { return objects_.erase(key) != 0; }
    std::size_t size() const { return objects_.size(); }

private:
    std::unordered_map<T*, std::unique_ptr<T>> objects_;
};

Table<GpImage>& images() {
    // Made at first use, so it is ready even for a call during static initialisation.
    static Table<GpImage> table;
    return table;
}

Table<GpGraphics>& graphics() {
    static Table<GpGraphics> table;
    return table;
}

}  // namespace

GpImage* adoptImage(std::unique_ptr<GpImage> image) { return images().adopt(std::move(image)); }
GpImage* liveImage(GpImage* image) { return images().find(image); }
bool disposeImage(GpImage* image) { return images().erase(image); }

GpGraphics* adoptGraphics(std::unique_ptr<GpGraphics> g) { return graphics().adopt(std::move(g)); }
GpGraphics* liveGraphics(GpGraphics* g) { return graphics().find(g); }
bool deleteGraphics(GpGraphics* g) { return graphics().erase(g); }

}  // namespace gdiplus::detail

namespace gdiplus {

std::size_t GdipImagesAlive() { return detail::images().size(); }

}  // namespace gdiplus
