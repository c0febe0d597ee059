/*
 * Runs GTK windows behind the Backend interface, with calls going out by window id and input
 * coming back through one queue. Signal handlers turn GDK events into closures in pending_, and
 * dispatchEvents runs GTK one iteration at a time and hands those closures to the sink in between.
 * A single input method context serves all windows, and imWindow_ records which one it currently
 * works for. The factory at the end must make its GDK settings before GTK is initialised, since
 * opening the display reads them.
 */
#include "platform/display/gtk/gtk_backend.h"

#include <gtk/gtk.h>

#include <atomic>
#include <deque>
#include <functional>
#include <map>

#include "platform/display/gtk/file_chooser.h"
#include "platform/display/gtk/key_mapping.h"
#include "platform/display/gtk/native_window.h"
#include "platform/display/gtk/settings_backend.h"
#include "platform/display/gtk/valid_utf8.h"

namespace display {

namespace {

using gtk::NativeWindow;

class GtkBackend;

// What each window's signal handlers get: the window and the backend it reports to.
struct WindowEntry {
    WindowEntry(GtkBackend* b, NativeId id, const WindowSpec& spec)
        : backend(b), native(std::make_unique<NativeWindow>(id, spec)) {}
    // Runs before the native member is destroyed. Taking a GTK window down can still emit signals,
    // and their handlers would then reach an entry that is going away. Matching on the data
    // pointer removes all handlers connected with this entry in one call per widget.
    ~WindowEntry() {
        g_signal_handlers_disconnect_matched(native->area(), G_SIGNAL_MATCH_DATA, 0, 0, nullptr,
                                             nullptr, this);
        g_signal_handlers_disconnect_matched(native->window(), G_SIGNAL_MATCH_DATA, 0, 0, nullptr,
                                             nullptr, this);
    }
    // The entry's address is the user data of its signal handlers, so it must stay where it was
    // allocated.
    WindowEntry(const WindowEntry&) = delete;
    WindowEntry& operator=(const WindowEntry&) = delete;

    GtkBackend* backend;
    std::unique_ptr<NativeWindow> native;
};

// GTK's signal handlers only record input; dispatchEvents hands it to the sink
// after GTK's own dispatch has returned. So a handler of ours may destroy the
// window whose input it handles, or run a nested modal loop, without GTK being
// in the middle of an emission for that window.
class GtkBackend final : public Backend {
public:
    GtkBackend() {
        im_ = gtk_im_multicontext_new();
        // We draw no preedit text; the input method shows it in its own window.
        gtk_im_context_set_use_preedit(im_, FALSE);
        g_signal_connect(im_, "commit", G_CALLBACK(onCommit), this);
    }

    ~GtkBackend() override {
        windows_.clear();
        // The context calls back with this backend as its data, so the handler goes before our
        // reference does: the context could live on if something else holds it.
        g_signal_handlers_disconnect_matched(im_, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
        g_object_unref(im_);
    }

    void setSink(InputSink* sink) override { sink_ = sink; }

    NativeId createWindow(const WindowSpec& spec) override {
        // Ids count up and are not handed out again, so input still queued for a destroyed window
        // cannot reach a newer one. Starting at 1 leaves 0 free to mean "no window" in imWindow_.
        const NativeId id = nextId_++;
        auto entry = std::make_unique<WindowEntry>(this, id, spec);
        if (NativeWindow* parent = find(spec.transientFor)) entry->native->setDialogOf(*parent);
        // Connected only once the window is built and placed, so signals emitted during its
        // construction are not recorded. The later move into the map moves the pointer, not the
        // entry, and the handlers' data stays valid.
        connectSignals(*entry);
        windows_.emplace(id, std::move(entry));
        return id;
    }

    void destroyWindow(NativeId window) override {
        auto it = windows_.find(window);
        if (it == windows_.end()) return;
        // The input method must let go of the GDK window before that window is destroyed. Input
        // already queued for this id needs no clearing, as deliverPending skips ids it can't find.
        if (imWindow_ == window) {
            gtk_im_context_focus_out(im_);
            gtk_im_context_set_client_window(im_, nullptr);
            imWindow_ = 0;
        }
        windows_.erase(it);
    }

    void showWindow(NativeId window, bool visible) override {
        if (NativeWindow* w = find(window)) {
            if (visible)
                gtk_widget_show(GTK_WIDGET(w->window()));
            else
                gtk_widget_hide(GTK_WIDGET(w->window()));
        }
    }

    void setTitle(NativeId window, std::string_view title) override {
        if (NativeWindow* w = find(window)) w->setTitle(title);
    }

    void setIcon(NativeId window, int width, int height, const std::vector<std::uint32_t>& pixels) override {
        if (NativeWindow* w = find(window)) w->setIcon(width, height, pixels);
    }

    void moveWindow(NativeId window, int x, int y) override {
        if (NativeWindow* w = find(window)) w->move(x, y);
    }

    void resizeWindow(NativeId window, int clientWidth, int clientHeight) override {
        if (NativeWindow* w = find(window)) w->resize(clientWidth, clientHeight);
    }

    void raiseWindow(NativeId window) override {
        NativeWindow* w = find(window);
        // Presenting a hidden window would show it, so raising leaves hidden ones alone.
        if (!w || !gtk_widget_get_visible(GTK_WIDGET(w->window()))) return;
        // A popup is only restacked: gtk_window_present would also ask for the keyboard focus,
        // which popups are set up not to take.
        if (w->popup()) {
            gdk_window_raise(gtk_widget_get_window(GTK_WIDGET(w->window())));
        } else {
            gtk_window_present(w->window());
        }
    }

    void setEnabled(NativeId window, bool enabled) override {
        if (NativeWindow* w = find(window)) {
            // The mouse and key handlers test this flag before recording. Focus, close and move
            // reports still come from a disabled window, and input queued before the change is
            // still delivered.
            w->enabled = enabled;
            gtk_widget_set_sensitive(w->area(), enabled);
        }
    }

    void present(NativeId window, cairo_surface_t* surface, int x, int y, int width,
                 int height) override {
        if (NativeWindow* w = find(window)) w->present(surface, x, y, width, height);
    }

    // Delivers what is there and, if asked to wait, blocks only when that was nothing. It returns
    // false after a wait that wakeUp ended without any input.
    bool dispatchEvents(bool wait) override {
        bool delivered = drain();
        if (wait && !delivered) {
            // The flag is tested before each blocking iteration, so a wakeUp that came before the
            // wait is not lost. Iterations that deliver nothing, such as a redraw, lead to another
            // wait.
            while (!delivered && !woken_.exchange(false)) {
                gtk_main_iteration_do(TRUE);
                delivered = deliverPending();
            }
            // One event often brings others with it; take those too before returning. drain stands
            // on the left so that it runs even when delivered is already true.
            delivered = drain() || delivered;
        }
        return delivered;
    }

    void wakeUp() override {
        // The flag is set before the context is woken. Waking alone would end one iteration, and
        // the loop in dispatchEvents, finding no flag, would block again.
        woken_ = true;
        g_main_context_wakeup(nullptr);
    }

    std::optional<std::string> chooseFile(const FileChooserRequest& request) override {
        // An id that names no window gives a chooser without a parent.
        NativeWindow* parent = find(request.parent);
        return gtk::runFileChooser(parent ? parent->window() : nullptr, request);
    }

    void setTextInputArea(NativeId window, int x, int y, int width, int height) override {
        NativeWindow* w = find(window);
        if (!w) return;
        // Kept for each window even while the input method works for another; onFocus passes it on
        // when this window gets the focus.
        w->textInputArea = GdkRectangle{x, y, width, height};
        if (imWindow_ == window) gtk_im_context_set_cursor_location(im_, &w->textInputArea);
    }

    void setTextInputEnabled(NativeId window, bool enabled) override {
        NativeWindow* w = find(window);
        // An unchanged setting returns early, so that the context isn't told of the same focus
        // change twice.
        if (!w || w->textInput == enabled) return;
        w->textInput = enabled;
        // For a window the input method isn't working for, the stored flag is enough: onFocus
        // reads it later.
        if (imWindow_ != window) return;
        if (enabled) {
            gtk_im_context_focus_in(im_);
        } else {
            // Ends a composition in progress before the context loses the focus, so that it
            // doesn't linger into the next use.
            gtk_im_context_reset(im_);
            gtk_im_context_focus_out(im_);
        }
    }

    std::string clipboardText() override {
        GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
        // GTK runs the main loop while it waits for the clipboard's owner to answer. Our handlers
        // may record input meanwhile, but it stays queued until the next dispatch. The result is
        // null when there is no text, and otherwise ours to free.
        gchar* text = gtk_clipboard_wait_for_text(clipboard);
        if (!text) return {};
        std::string result(text);
        g_free(text);
        return result;
    }

    void setClipboardText(std::string_view text) override {
        const std::string valid = gtk::validUtf8(text);
        GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
        gtk_clipboard_set_text(clipboard, valid.data(), gint(valid.size()));
        // Asks a clipboard manager, if there is one, to keep the text after this program exits.
        gtk_clipboard_store(clipboard);
    }

private:
    using Delivery = std::function<void(InputSink&)>;

    // Returns null for an unknown id, which the public methods take as "do nothing"; a caller may
    // thus name a window already destroyed.
    NativeWindow* find(NativeId id) const {
        auto it = windows_.find(id);
        return it == windows_.end() ? nullptr : it->second->native.get();
    }

    // A delivery runs after its handler has returned and the GDK event is gone, so it must capture
    // values and never the event or the entry.
    void queue(NativeId window, Delivery delivery) {
        pending_.push_back({window, std::move(delivery)});
    }

    // Hands recorded input to the sink, oldest first; input for a window destroyed
    // meanwhile is dropped. A delivery may dispatch again (a modal loop) and take
    // later entries itself.
    bool deliverPending() {
        bool delivered = false;
        while (!pending_.empty()) {
            // Taken out of the queue before it is called: the delivery may dispatch again or
            // destroy windows, and the entry must be neither seen twice nor changed under the
            // call.
            auto [window, delivery] = std::move(pending_.front());
            pending_.pop_front();
            // Looked up at delivery time, because an earlier delivery may have destroyed the
            // window. With no sink set, input is discarded, not saved up.
            if (!sink_ || !find(window)) continue;
            delivery(*sink_);
            delivered = true;
        }
        return delivered;
    }

    // Delivers after each single GTK iteration, so that the effects of one input, such as a window
    // closed or disabled, are in place before the next event is handled.
    bool drain() {
        bool delivered = deliverPending();
        while (gtk_events_pending()) {
            gtk_main_iteration_do(FALSE);
            delivered = deliverPending() || delivered;
        }
        return delivered;
    }

    // Mouse signals come from the drawing area, which makes their coordinates relative to the
    // client area. Key signals are taken at the top-level window, where returning TRUE stops GTK's
    // own key handling.
    void connectSignals(WindowEntry& e) {
        NativeWindow& w = *e.native;
        g_signal_connect(w.area(), "draw", G_CALLBACK(onDraw), &e);
        g_signal_connect(w.area(), "button-press-event", G_CALLBACK(onButton), &e);
        g_signal_connect(w.area(), "button-release-event", G_CALLBACK(onButton), &e);
        g_signal_connect(w.area(), "motion-notify-event", G_CALLBACK(onMotion), &e);
        g_signal_connect(w.area(), "scroll-event", G_CALLBACK(onScroll), &e);
        g_signal_connect(w.area(), "leave-notify-event", G_CALLBACK(onLeave), &e);
        g_signal_connect(w.window(), "key-press-event", G_CALLBACK(onKey), &e);
        g_signal_connect(w.window(), "key-release-event", G_CALLBACK(onKey), &e);
        g_signal_connect(w.window(), "focus-in-event", G_CALLBACK(onFocus), &e);
        g_signal_connect(w.window(), "focus-out-event", G_CALLBACK(onFocus), &e);
        g_signal_connect(w.window(), "delete-event", G_CALLBACK(onDelete), &e);
        g_signal_connect(w.window(), "configure-event", G_CALLBACK(onConfigure), &e);
    }

    static gboolean onDraw(GtkWidget*, cairo_t* cr, WindowEntry* entry) {
        // Drawing can't be queued like input, since the cairo context is good only during this
        // emission.
        entry->native->draw(cr);
        return TRUE;
    }

    static gboolean onButton(GtkWidget*, GdkEventButton* e, WindowEntry* entry) {
        NativeWindow* w = entry->native.get();
        GtkBackend* self = entry->backend;
        // GTK adds double- and triple-press events after the plain presses; the
        // window system counts clicks itself.
        if (!w->enabled || (e->type != GDK_BUTTON_PRESS && e->type != GDK_BUTTON_RELEASE))
            return TRUE;
        MouseButton button;
        switch (e->button) {
            case 1: button = MouseButton::Left; break;
            case 2: button = MouseButton::Middle; break;
            case 3: button = MouseButton::Right; break;
            default: return TRUE;
        }
        const bool down = e->type == GDK_BUTTON_PRESS;
        const int x = int(e->x), y = int(e->y);
        unsigned modifiers = gtk::modifiersFor(e->state);
        // The state is that before the event; report the left button as it is after.
        if (button == MouseButton::Left)
            modifiers = down ? (modifiers | ModLeftButton) : (modifiers & ~ModLeftButton);
        self->queue(w->id(), [id = w->id(), button, down, x, y, modifiers](InputSink& s) {
            s.mouseButton(id, button, down, x, y, modifiers);
        });
        return TRUE;
    }

    static gboolean onMotion(GtkWidget*, GdkEventMotion* e, WindowEntry* entry) {
        NativeWindow* w = entry->native.get();
        GtkBackend* self = entry->backend;
        if (!w->enabled) return TRUE;
        const int x = int(e->x), y = int(e->y);
        const unsigned modifiers = gtk::modifiersFor(e->state);
        self->queue(w->id(), [id = w->id(), x, y, modifiers](InputSink& s) {
            s.mouseMove(id, x, y, modifiers);
        });
        return TRUE;
    }

    static gboolean onScroll(GtkWidget*, GdkEventScroll* e, WindowEntry* entry) {
        NativeWindow* w = entry->native.get();
        GtkBackend* self = entry->backend;
        if (!w->enabled) return TRUE;
        // Up is +1 and down is -1 for each event; sideways and smooth scrolling leave 0 and are
        // not reported.
        int notches = 0;
        if (e->direction == GDK_SCROLL_UP) notches = 1;
        if (e->direction == GDK_SCROLL_DOWN) notches = -1;
        if (notches == 0) return TRUE;
        const int x = int(e->x), y = int(e->y);
        self->queue(w->id(), [id = w->id(), notches, x, y](InputSink& s) {
            s.mouseWheel(id, notches, x, y);
        });
        return TRUE;
    }

    static gboolean onLeave(GtkWidget*, GdkEventCrossing* e, WindowEntry* entry) {
        NativeWindow* w = entry->native.get();
        GtkBackend* self = entry->backend;
        // Crossings caused by a grab beginning or ending aren't real departures, and with an
        // inferior detail the pointer has only entered a child window.
        if (!w->enabled || e->mode != GDK_CROSSING_NORMAL || e->detail == GDK_NOTIFY_INFERIOR)
            return TRUE;
        self->queue(w->id(), [id = w->id()](InputSink& s) { s.mouseLeave(id); });
        return TRUE;
    }

    static gboolean onKey(GtkWidget*, GdkEventKey* e, WindowEntry* entry) {
        NativeWindow* w = entry->native.get();
        GtkBackend* self = entry->backend;
        if (!w->enabled) return TRUE;
        const bool down = e->type == GDK_KEY_PRESS;
        unsigned virtualKey = gtk::virtualKeyFor(e->keyval);
        // With Shift held the key value may be a symbol without a code. On a US layout Shift+1
        // gives an exclamation mark, so the key is looked up again as plain 1 and reported as
        // 0x31.
        if (virtualKey == 0) virtualKey = gtk::virtualKeyFor(baseKeyval(e));
        const unsigned modifiers = gtk::modifiersFor(e->state);
        const NativeId id = w->id();
        auto report = [id, virtualKey, down, modifiers](InputSink& s) {
            s.key(id, virtualKey, down, modifiers);
        };

        // onCommit runs inside the filter call and appends its text to the queue, so the size
        // before it tells what the key committed. Typing "a" adds one entry equal to the key's own
        // character, and the key report is then inserted at this position, ahead of the text.
        const std::size_t before = self->pending_.size();
        const bool filtered = w->textInput && self->imWindow_ == id &&
                              gtk_im_context_filter_keypress(self->im_, e);
        if (!filtered) {
            // Keys without a code are dropped here, presses and releases alike.
            if (virtualKey != 0) self->queue(id, report);
            return TRUE;
        }
        // The input method took the key. Plain typing (the key's own character
        // committed at once) is reported as the key and then its text; a key that
        // went into a composition reports only what the composition commits.
        if (down && virtualKey != 0 && self->pending_.size() == before + 1 &&
            self->lastCommit_ == ownCharacter(e->keyval))
            self->pending_.insert(self->pending_.begin() + std::ptrdiff_t(before), {id, report});
        return TRUE;
    }

    static gboolean onFocus(GtkWidget*, GdkEventFocus* e, WindowEntry* entry) {
        NativeWindow* w = entry->native.get();
        GtkBackend& b = *entry->backend;
        const bool focused = e->in != 0;
        if (focused) {
            // The context needs its client window before it is told of the focus. It stays with
            // this window after a focus-out, until another gets the focus or this one is
            // destroyed.
            if (b.imWindow_ != w->id()) {
                gtk_im_context_set_client_window(b.im_, gtk_widget_get_window(w->area()));
                b.imWindow_ = w->id();
            }
            gtk_im_context_set_cursor_location(b.im_, &w->textInputArea);
            if (w->textInput) gtk_im_context_focus_in(b.im_);
        } else if (b.imWindow_ == w->id()) {
            gtk_im_context_focus_out(b.im_);
        }
        b.queue(w->id(), [id = w->id(), focused](InputSink& s) { s.focusChanged(id, focused); });
        // FALSE lets GTK's own focus handling run as well.
        return FALSE;
    }

    static gboolean onDelete(GtkWidget*, GdkEvent*, WindowEntry* entry) {
        NativeWindow* w = entry->native.get();
        GtkBackend* self = entry->backend;
        // The window system decides whether the window goes.
        self->queue(w->id(), [id = w->id()](InputSink& s) { s.closeRequested(id); });
        // TRUE keeps GTK from destroying the window by default.
        return TRUE;
    }

    static gboolean onConfigure(GtkWidget*, GdkEventConfigure*, WindowEntry* entry) {
        NativeWindow* w = entry->native.get();
        GtkBackend* self = entry->backend;
        int x = 0, y = 0;
        gtk_window_get_position(w->window(), &x, &y);
        // Configure events also come for size changes and for our own moves. NativeWindow::move
        // stores the place it asked for, so a move to (100, 80) that ends there is not reported,
        // while a user's drag on to (140, 80) is.
        if (x != w->reportedX || y != w->reportedY) {
            w->reportedX = x;
            w->reportedY = y;
            self->queue(w->id(), [id = w->id(), x, y](InputSink& s) { s.moved(id, x, y); });
        }
        return FALSE;
    }

    static void onCommit(GtkIMContext*, const gchar* text, GtkBackend* b) {
        if (!b->imWindow_ || !text || !*text) return;
        std::string committed(text);
        // onKey compares this with the key's own character right after the filter call.
        b->lastCommit_ = committed;
        b->queue(b->imWindow_, [id = b->imWindow_, committed](InputSink& s) { s.text(id, committed); });
    }

    // The key value of the key with no modifier held: Shift+1 is still the key 1.
    static unsigned baseKeyval(const GdkEventKey* e) {
        guint keyval = 0;
        // Translates the hardware key in the first layout group with no modifiers. A key that maps
        // to nothing gives 0, for which virtualKeyFor has no code either.
        GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_window_get_display(e->window));
        if (!gdk_keymap_translate_keyboard_state(keymap, e->hardware_keycode, GdkModifierType(0),
                                                 0, &keyval, nullptr, nullptr, nullptr))
            return 0;
        return keyval;
    }

    static std::string ownCharacter(unsigned keyval) {
        const gunichar c = gdk_keyval_to_unicode(keyval);
        if (c == 0) return {};
        // g_unichar_to_utf8 writes at most six bytes and no terminator; the zeros end the string.
        char utf8[8] = {};
        g_unichar_to_utf8(c, utf8);
        return utf8;
    }

    InputSink* sink_ = nullptr;
    NativeId nextId_ = 1;
    std::map<NativeId, std::unique_ptr<WindowEntry>> windows_;
    std::deque<std::pair<NativeId, Delivery>> pending_;
    // Atomic, so that wakeUp can set it from a thread other than the dispatching one.
    std::atomic<bool> woken_{false};
    GtkIMContext* im_ = nullptr;
    NativeId imWindow_ = 0;  // the window the input method works for
    std::string lastCommit_;
};

}  // namespace

std::unique_ptr<Backend> createGtkBackend() {
    // We draw with cairo only. Without this GDK probes OpenGL at start-up, which loads a
    // software renderer and its compiler: some 50 MB of memory for nothing.
    g_setenv("GDK_GL", "disable", FALSE);
    keepSettingsInMemoryWithoutSessionBus();
    // On a Wayland desktop, through XWayland when it is there: only X lets a window
    // keep its place and be found by title by the capture software. GDK_BACKEND still wins.
    gdk_set_allowed_backends("x11,*");
    // Unlike gtk_init, this reports a display that can't be opened instead of ending the program.
    if (!gtk_init_check(nullptr, nullptr)) return nullptr;
    return std::make_unique<GtkBackend>();
}

}  // namespace display
