// Arbitrary bytes through the road every picture of a slot takes: loadImageFromBytes
// copies them into a fixed global block, makes a stream on it, decodes with GDI+ and
// selects the first frame; a decoded picture is drawn scaled, then disposed with its
// block and stream. Anything left behind is a leak and stops the run, and so does any
// CRITICAL from the libraries below: it means bad input reached them unchecked.

#include <cairo.h>
#include <glib.h>

#include <cstdio>
#include <cstdlib>
#include <span>

#include "picture/image_from_bytes.h"
#include "picture/picture_memory.h"
#include "picture/picture_module.h"
#include "platform/com/com.h"
#include "platform/gdiplus/gdiplus_objects.h"

namespace {

// An abort, unlike the breakpoint trap of G_DEBUG=fatal-criticals, has libFuzzer keep
// the input that caused it.
void stopOnCritical(const char* domain, GLogLevelFlags level, const char* message, gpointer) {
    std::fprintf(stderr, "%s: %s\n", domain ? domain : "(no domain)", message);
    if (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_ERROR | G_LOG_FLAG_FATAL))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_log_set_default_handler(stopOnCritical, nullptr);
    picture::initPictureModule();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t blocks = com::GlobalBlocksAlive();
    const std::size_t images = gdiplus::GdipImagesAlive();

    gdiplus::GpImage* image = picture::loadImageFromBytes(std::span(data, size));
    if (image != nullptr) {
        cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
        cairo_t* cr = cairo_create(target);
        imaging::drawScaled(cr, image->pixels.surface(), 1, 1, 14, 13);
        cairo_destroy(cr);
        cairo_surface_destroy(target);
        picture::disposePicture(image);
    }

    if (com::GlobalBlocksAlive() != blocks || gdiplus::GdipImagesAlive() != images ||
        picture::picturesHoldingMemory() != 0)
        std::abort();
    return 0;
}
