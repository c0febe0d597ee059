#pragma once
// One top-level window of ours on the GTK display: a GtkWindow holding a drawing
// area of the exact client size, and our copy of the pixels last presented, which
// the area's draw handler shows. The copy is kept where the window's pixels live,
// on the X server, wherever GDK can: a present sends only what changed, and every
// draw after it is a copy within the server instead of sending the whole window.

#include <gtk/gtk.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/display/display.h"

namespace display::gtk {

class NativeWindow {
public:
    NativeWindow(NativeId id, const WindowSpec& spec);
    ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    NativeId id() const { return id_; }
    GtkWindow* window() const { return GTK_WINDOW(window_); }
    GtkWidget* area() const { return area_; }
    bool popup() const { return popup_; }

    void setTitle(std::string_view title);
    // A dialog of the parent: kept above it by the window manager, and modal for it.
    void setDialogOf(const NativeWindow& parent);
    // Premultiplied ARGB32, row by row; ignored when the pixels do not fill the size.
    void setIcon(int width, int height, const std::vector<std::uint32_t>& pixels);
    void move(int x, int y);
    void resize(int clientWidth, int clientHeight);
    // Copies the rectangle of the window system's surface and asks GTK to redraw it.
    void present(cairo_surface_t* surface, int x, int y, int width, int height);
    void draw(cairo_t* cr) const;

    // Input state kept by the backend.
    bool enabled = true;
    bool textInput = true;
    GdkRectangle textInputArea{0, 0, 0, 0};
    int reportedX = 0;
    int reportedY = 0;

private:
    NativeId id_;
    bool popup_;
    GtkWidget* window_ = nullptr;
    GtkWidget* area_ = nullptr;
    cairo_surface_t* shown_ = nullptr;  // client size, what the screen shows
    int shownWidth_ = 0;
    int shownHeight_ = 0;
};

}  // namespace display::gtk
