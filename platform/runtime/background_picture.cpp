#include "platform/runtime/background_picture.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <memory>
#include <set>
#include <vector>

#include "platform/imaging/picture_decoder.h"
#include "platform/runtime/form_registry.h"
#include "platform/runtime/prestretched_background.h"
#include "platform/win32/cairo_bridge.h"

namespace runtime::detail {
namespace {

using imaging::OwnedSurface;

struct MadeAhead {
    std::shared_ptr<const FormDesc> form;  // kept alive for the thread
    int width = 0;
    int height = 0;
    std::future<OwnedSurface> surface;
};

std::vector<MadeAhead>& madeAhead() {
    static std::vector<MadeAhead> all;
    return all;
}

OwnedSurface takeMadeAhead(const FormDesc& form, int clientWidth, int clientHeight) {
    auto& all = madeAhead();
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (it->form.get() != &form || it->width != clientWidth || it->height != clientHeight) continue;
        OwnedSurface surface = it->surface.get();
        all.erase(it);
        return surface;
    }
    return nullptr;
}

// Only where the client size is known before the window exists: a frameless
// window's client area is its whole size.
bool madeBeforeItsWindow(const FormDesc& form) { return !form.backgroundPicture.empty() && form.frame == Frame::None; }

}  // namespace

// Pixels only, no handle of ours: this runs on any thread. The decoded picture is
// released as soon as it is stretched.
OwnedSurface stretchBackground(const FormDesc& form, int clientWidth, int clientHeight) {
    if (form.backgroundPicture.empty() || clientWidth <= 0 || clientHeight <= 0) return nullptr;
    imaging::Pixels picture = imaging::decode(form.backgroundPicture);
    if (!picture) return nullptr;
    OwnedSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, clientWidth, clientHeight));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_source_rgb(cr, form.background.r / 255.0, form.background.g / 255.0, form.background.b / 255.0);
    cairo_paint(cr);
    imaging::drawScaled(cr, picture.surface(), 0, 0, clientWidth, clientHeight);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

GdiObject prepareBackground(const FormDesc& form, int clientWidth, int clientHeight) {
    OwnedSurface surface = takeMadeAhead(form, clientWidth, clientHeight);
    if (!surface) surface = loadPrestretched(prestretchedFolder(), form, clientWidth, clientHeight);
    if (!surface) surface = stretchBackground(form, clientWidth, clientHeight);
    if (!surface) return {};
    return GdiObject(win32::bridge::bitmapFromSurface(surface.get()));  // the bitmap holds its own reference
}

void prepareBackgroundsAhead() {
    const std::string folder = prestretchedFolder();
    for (const auto& form : registeredForms()) {
        if (!madeBeforeItsWindow(*form)) continue;
        auto& all = madeAhead();
        if (std::any_of(all.begin(), all.end(), [&](const MadeAhead& job) { return job.form == form; })) continue;
        MadeAhead job{form, form->width, form->height, {}};
        // Even mapping is done on the thread: it reads every page to check the file.
        job.surface = std::async(std::launch::async, [form, folder, w = form->width, h = form->height] {
            if (OwnedSurface mapped = loadPrestretched(folder, *form, w, h)) return mapped;
            return stretchBackground(*form, w, h);
        });
        all.push_back(std::move(job));
    }
}

void dropBackgroundsAhead() { madeAhead().clear(); }  // each future waits for its thread

int writePrestretchedBackgrounds(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::set<std::string> written;
    for (const auto& form : registeredForms()) {
        if (!madeBeforeItsWindow(*form)) continue;
        OwnedSurface surface = stretchBackground(*form, form->width, form->height);
        if (!surface) continue;  // nothing to show at run time either
        const std::string name = savePrestretched(folder, *form, surface.get());
        if (name.empty()) return -1;
        written.insert(name);
    }
    // Files of pictures, colours or sizes that are no longer the program's.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".argb" && !written.count(entry.path().filename().string()))
            std::filesystem::remove(entry.path(), error);
    return int(written.size());
}

}  // namespace runtime::detail
