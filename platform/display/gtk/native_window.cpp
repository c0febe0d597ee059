#include "platform/display/gtk/native_window.h"

#include <gdk/gdkx.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/display/gtk/valid_utf8.h"
#include "platform/display/gtk/x11_upload.h"

namespace display::gtk {

namespace {

// Beyond what any screen shows; keeps made-up sizes from asking for gigabytes.
constexpr int maxExtent = 16384;

int clampExtent(int v) { return std::clamp(v, 1, maxExtent); }

// Opaque white until the window system presents its first paint. Of the window's
// own kind (a server pixmap on X) once the window is realized; in memory otherwise.
cairo_surface_t* newShownSurface(GtkWidget* window, int width, int height) {
    cairo_surface_t* s = nullptr;
    if (GdkWindow* gdkWindow = gtk_widget_get_window(window)) {
        s = gdk_window_create_similar_surface(gdkWindow, CAIRO_CONTENT_COLOR, width, height);
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            s = nullptr;
        }
    }
    if (!s) s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    return s;
}

// GDK writes an old-style title (WM_NAME) beyond ASCII as COMPOUND_TEXT, which tools
// that find windows by that title do not match against a UTF-8 name: write it as
// UTF8_STRING, the same text as _NET_WM_NAME. An ASCII title stays as GDK writes it,
// of type STRING, which is the same bytes and which the oldest tools (XFetchName,
// GStreamer's ximagesrc xname=) accept as the only type.
void writeUtf8WmName(GtkWidget* window, const std::string& title) {
    GdkWindow* gdkWindow = gtk_widget_get_window(window);
    if (!gdkWindow || !GDK_IS_X11_WINDOW(gdkWindow)) return;
    if (std::all_of(title.begin(), title.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return;
    gdk_property_change(gdkWindow, gdk_atom_intern_static_string("WM_NAME"),
                        gdk_atom_intern_static_string("UTF8_STRING"), 8, GDK_PROP_MODE_REPLACE,
                        reinterpret_cast<const guchar*>(title.data()), gint(title.size()));
}

void copyRect(cairo_surface_t* from, cairo_surface_t* to, int x, int y, int width, int height) {
    cairo_t* cr = cairo_create(to);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, from, 0, 0);
    cairo_rectangle(cr, x, y, width, height);
    cairo_fill(cr);
    cairo_destroy(cr);
}

}  // namespace

NativeWindow::NativeWindow(NativeId id, const WindowSpec& spec) : id_(id), popup_(spec.popup) {
    const int width = clampExtent(spec.clientWidth);
    const int height = clampExtent(spec.clientHeight);
    window_ = gtk_window_new(popup_ ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL);
    g_object_ref_sink(window_);  // ours until the destructor, whatever GTK does meanwhile
    GtkWindow* w = GTK_WINDOW(window_);
    gtk_window_set_resizable(w, FALSE);
    gtk_window_set_decorated(w, spec.framed && !popup_);
    if (popup_) {
        gtk_window_set_type_hint(w, GDK_WINDOW_TYPE_HINT_COMBO);
        gtk_window_set_accept_focus(w, FALSE);
        gtk_window_set_focus_on_map(w, FALSE);
        gtk_window_set_skip_taskbar_hint(w, TRUE);
        gtk_window_set_skip_pager_hint(w, TRUE);
    }
    if (spec.topmost) gtk_window_set_keep_above(w, TRUE);
    setIcon(spec.iconWidth, spec.iconHeight, spec.iconPixels);

    area_ = gtk_drawing_area_new();
    gtk_widget_set_size_request(area_, width, height);
    gtk_widget_set_can_focus(area_, TRUE);
    gtk_widget_add_events(area_, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                     GDK_POINTER_MOTION_MASK | GDK_SCROLL_MASK |
                                     GDK_LEAVE_NOTIFY_MASK | GDK_KEY_PRESS_MASK |
                                     GDK_KEY_RELEASE_MASK);
    gtk_container_add(GTK_CONTAINER(window_), area_);
    gtk_widget_show(area_);
    gtk_widget_grab_focus(area_);  // keeps GTK's own focus navigation out of the way
    move(spec.x, spec.y);
    // Realized now, so that the title's properties can be written before the window maps.
    gtk_widget_realize(window_);
    shown_ = newShownSurface(window_, width, height);
    shownWidth_ = width;
    shownHeight_ = height;
    setTitle(spec.title);
}

NativeWindow::~NativeWindow() {
    gtk_widget_destroy(window_);
    g_object_unref(window_);
    cairo_surface_destroy(shown_);
}

void NativeWindow::setTitle(std::string_view title) {
    const std::string valid = validUtf8(title);
    gtk_window_set_title(window(), valid.c_str());
    writeUtf8WmName(window_, valid);
}

void NativeWindow::setDialogOf(const NativeWindow& parent) {
    gtk_window_set_transient_for(window(), parent.window());
    gtk_window_set_type_hint(window(), GDK_WINDOW_TYPE_HINT_DIALOG);
    // Only the hint: GTK's own modality would grab the input of every other window,
    // which the window system already refuses by itself.
    if (GdkWindow* gdkWindow = gtk_widget_get_window(window_)) gdk_window_set_modal_hint(gdkWindow, TRUE);
}

void NativeWindow::move(int x, int y) {
    // North-west gravity: the place is that of the outer corner, frame included.
    gtk_window_move(window(), x, y);
    reportedX = x;
    reportedY = y;
}

void NativeWindow::resize(int clientWidth, int clientHeight) {
    const int width = clampExtent(clientWidth);
    const int height = clampExtent(clientHeight);
    cairo_surface_t* resized = newShownSurface(window_, width, height);
    copyRect(shown_, resized, 0, 0, std::min(width, shownWidth_), std::min(height, shownHeight_));
    cairo_surface_destroy(shown_);
    shown_ = resized;
    shownWidth_ = width;
    shownHeight_ = height;
    gtk_widget_set_size_request(area_, width, height);
    gtk_widget_queue_draw(area_);
}

void NativeWindow::present(cairo_surface_t* surface, int x, int y, int width, int height) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_surface_status(shown_) != CAIRO_STATUS_SUCCESS)
        return;
    // 64 bits: made-up places and sizes must not overflow on the way to the clip.
    const std::int64_t right = std::min<std::int64_t>(
        {std::int64_t(x) + std::max(width, 0), cairo_image_surface_get_width(surface), shownWidth_});
    const std::int64_t bottom = std::min<std::int64_t>(
        {std::int64_t(y) + std::max(height, 0), cairo_image_surface_get_height(surface), shownHeight_});
    x = std::max(x, 0);
    y = std::max(y, 0);
    if (right <= x || bottom <= y) return;
    width = int(right - x);
    height = int(bottom - y);
    cairo_surface_flush(surface);
    if (!uploadToPixmap(surface, shown_, x, y, width, height)) copyRect(surface, shown_, x, y, width, height);
    if (!copyToWindow(shown_, gtk_widget_get_window(window_), x, y, width, height))
        gtk_widget_queue_draw_area(area_, x, y, width, height);
}

void NativeWindow::draw(cairo_t* cr) const {
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, shown_, 0, 0);
    cairo_paint(cr);
}

void NativeWindow::setIcon(int w, int h, const std::vector<std::uint32_t>& iconPixels) {
    if (w <= 0 || h <= 0 || w > 1024 || h > 1024 || iconPixels.size() < std::size_t(w) * h) return;
    std::vector<std::uint32_t> pixels(iconPixels.begin(), iconPixels.begin() + w * h);
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
    if (GdkPixbuf* icon = gdk_pixbuf_get_from_surface(s, 0, 0, w, h)) {
        gtk_window_set_icon(window(), icon);
        g_object_unref(icon);
    }
    cairo_surface_destroy(s);
}

}  // namespace display::gtk
