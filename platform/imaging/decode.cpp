// Decoding through gdk-pixbuf's incremental loader, which is the only way to see
// both its errors and how much of the picture it actually filled in.

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <vector>

#include "platform/imaging/buffer_return.h"
#include "platform/imaging/content_cache.h"
#include "platform/imaging/decoded_picture.h"
#include "platform/imaging/picture_decoder.h"
#include "platform/imaging/gif_structure.h"
#include "platform/imaging/picture_format.h"
#include "platform/imaging/pixbuf_surface.h"

namespace imaging {
namespace {

using detail::DecodedPicture;
using detail::Format;

bool sizeAccepted(int width, int height) {
    return width > 0 && height > 0 && width <= MaxPictureSide && height <= MaxPictureSide &&
           std::int64_t(width) * height <= MaxPicturePixels;
}

// What the loader's signals tell us while it decodes.
struct Progress {
    bool sized = false;  // the header has been read
    bool refused = false;
    int width = 0;  // as the header gives it
    int height = 0;
    int keptWidth = 0;  // as decoded
    int keptHeight = 0;
    std::vector<bool> rowsFilled;
    // Rows are premultiplied as soon as the loader has written them, while they
    // are still in the cache. Only for pictures whose rows are each written whole
    // and never read back by the decoder: PNG without interlacing.
    bool convertRows = false;
    bool convertibleChecked = false;
    bool convertedPartly = false;  // rows converted, then the way was given up
};

// Interlaced PNG rows are filled in over several passes from what the earlier
// passes left in them. The interlace method is the last byte of the header chunk,
// which comes first.
bool pngInterlaced(std::span<const std::uint8_t> bytes) { return bytes.size() <= 28 || bytes[28] != 0; }

void convertUpdatedRows(GdkPixbufLoader* loader, Progress& progress, int x, int width, int first, int last) {
    GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
    if (!progress.convertibleChecked) {
        progress.convertibleChecked = true;
        progress.convertRows = detail::convertibleInPlace(pixbuf);
        if (!progress.convertRows)
            return;
    }
    if (pixbuf == nullptr || x != 0 || width != gdk_pixbuf_get_width(pixbuf) ||
        last > gdk_pixbuf_get_height(pixbuf)) {
        progress.convertRows = false;
        progress.convertedPartly = true;
        return;
    }
    for (int row = first; row < last; ++row)
        detail::convertRowInPlace(pixbuf, row);
}

// The long side brought down to MaxKeptSide, the other in proportion, at least 1.
int reducedSide(int side, int longSide) {
    return std::max(1, int((std::int64_t(side) * MaxKeptSide + longSide / 2) / longSide));
}

void onSizePrepared(GdkPixbufLoader* loader, int width, int height, gpointer data) {
    auto* progress = static_cast<Progress*>(data);
    progress->sized = true;
    progress->width = width;
    progress->height = height;
    if (sizeAccepted(width, height)) {
        const int longSide = std::max(width, height);
        progress->keptWidth = width;
        progress->keptHeight = height;
        if (longSide > MaxKeptSide) {
            // The loader scales the whole picture once it is complete; its rows
            // are reported only then, at the reduced size.
            progress->keptWidth = reducedSide(width, longSide);
            progress->keptHeight = reducedSide(height, longSide);
            progress->convertRows = false;
            gdk_pixbuf_loader_set_size(loader, progress->keptWidth, progress->keptHeight);
        }
        progress->rowsFilled.assign(std::size_t(progress->keptHeight), false);
        return;
    }
    // A size of zero makes the loader stop with an error before it allocates.
    progress->refused = true;
    gdk_pixbuf_loader_set_size(loader, 0, 0);
}

void onAreaUpdated(GdkPixbufLoader* loader, int x, int y, int width, int height, gpointer data) {
    auto* progress = static_cast<Progress*>(data);
    auto& rows = progress->rowsFilled;
    const int first = std::max(y, 0);
    const int last = std::min<std::int64_t>(std::int64_t(y) + height, std::int64_t(rows.size()));
    for (int row = first; row < last; ++row)
        rows[std::size_t(row)] = true;
    if (progress->convertRows && first < last)
        convertUpdatedRows(loader, *progress, x, width, first, last);
}

class Loader {
public:
    explicit Loader(const char* type) : loader_(gdk_pixbuf_loader_new_with_type(type, nullptr)) {}
    ~Loader() {
        if (!loader_)
            return;
        if (!closed_)
            close();
        g_object_unref(loader_);
    }
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    GdkPixbufLoader* get() const { return loader_; }

    bool write(std::span<const std::uint8_t> bytes) {
        GError* error = nullptr;
        const bool ok = gdk_pixbuf_loader_write(loader_, bytes.data(), bytes.size(), &error);
        return succeeded(ok, error);
    }
    bool close() {
        closed_ = true;
        GError* error = nullptr;
        const bool ok = gdk_pixbuf_loader_close(loader_, &error);
        return succeeded(ok, error);
    }

private:
    static bool succeeded(bool ok, GError* error) {
        // Some loaders hand back a picture and an error at once; the error wins.
        const bool clean = ok && error == nullptr;
        g_clear_error(&error);
        return clean;
    }

    GdkPixbufLoader* loader_;
    bool closed_ = false;
};

// The header goes first, alone, or in small pieces until the loader has read the
// size from it, so that a picture over the limits is refused before any of its
// data is inflated; the rest goes in one piece.
constexpr std::size_t HeaderPiece = 4096;

bool writeHeaderFirst(Loader& loader, const Progress& progress, std::span<const std::uint8_t> bytes,
                      std::size_t headerLength) {
    std::size_t at = 0;
    if (headerLength > 0 && headerLength < bytes.size()) {
        if (!loader.write(bytes.first(headerLength)))
            return false;
        at = headerLength;
    }
    while (at < bytes.size() && !progress.sized) {
        const std::size_t piece = std::min(HeaderPiece, bytes.size() - at);
        if (!loader.write(bytes.subspan(at, piece)))
            return false;
        at += piece;
    }
    if (progress.refused)
        return false;
    return at == bytes.size() || loader.write(bytes.subspan(at));
}

enum class RowConversion { AsDecoded, AtTheEnd };

std::shared_ptr<DecodedPicture> decodeWith(std::span<const std::uint8_t> bytes, Format format,
                                           RowConversion conversion) {
    Loader loader(detail::loaderName(format));
    if (!loader.get())
        return {};
    Progress progress;
    progress.convertRows = conversion == RowConversion::AsDecoded && format == Format::Png && !pngInterlaced(bytes);
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(onSizePrepared), &progress);
    g_signal_connect(loader.get(), "area-updated", G_CALLBACK(onAreaUpdated), &progress);
    if (!writeHeaderFirst(loader, progress, bytes, detail::headerLength(format, bytes)))
        return {};
    const bool closed = loader.close();
    if (!closed || progress.refused || !progress.sized)
        return {};

    GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());  // borrowed
    if (!pixbuf || gdk_pixbuf_get_width(pixbuf) != progress.keptWidth ||
        gdk_pixbuf_get_height(pixbuf) != progress.keptHeight)
        return {};
    // The first frame of an animation may cover only part of the screen, so its
    // updates say nothing about completeness; a cut-short GIF is an error anyway.
    if (format != Format::Gif &&
        (progress.rowsFilled.size() != std::size_t(gdk_pixbuf_get_height(pixbuf)) ||
         !std::all_of(progress.rowsFilled.begin(), progress.rowsFilled.end(), [](bool filled) { return filled; })))
        return {};

    if (progress.convertedPartly)
        return decodeWith(bytes, format, RowConversion::AtTheEnd);
    detail::OwnedSurface surface(progress.convertRows ? detail::surfaceOnConvertedPixbuf(pixbuf)
                                                      : detail::surfaceFromPixbuf(pixbuf));
    if (!surface)
        return {};
    int frames = 1;
    if (format == Format::Gif) {
        GdkPixbufAnimation* animation = gdk_pixbuf_loader_get_animation(loader.get());
        if (animation && !gdk_pixbuf_animation_is_static_image(animation))
            frames = detail::gifFrameCount(bytes);
    }
    return std::make_shared<DecodedPicture>(std::move(surface), progress.width, progress.height, frames);
}

std::shared_ptr<DecodedPicture> decodeAnew(std::span<const std::uint8_t> bytes) {
    const Format format = detail::sniffFormat(bytes);
    if (format == Format::Unknown || !detail::structureIsWhole(format, bytes))
        return {};
    return decodeWith(bytes, format, RowConversion::AsDecoded);
}

}  // namespace

Pixels decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        return {};
    detail::configureAllocatorForPictures();
    const std::size_t hash = detail::contentHash(bytes);
    if (auto shared = detail::findDecoded(bytes, hash))
        return Pixels(std::move(shared));
    auto decoded = decodeAnew(bytes);
    if (!decoded)
        return {};
    return Pixels(detail::keepDecoded(std::move(decoded), bytes, hash));
}

}  // namespace imaging
