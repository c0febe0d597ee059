#pragma once
// The in-memory backend: no screen. Tests send input through it and script the
// answers of the file chooser.

#include <deque>
#include <map>

#include "platform/display/display.h"

namespace display {

class HeadlessBackend : public Backend {
public:
    struct Window {
        WindowSpec spec;
        bool visible = false;
        bool enabled = true;
        int presents = 0;  // how often something was presented
    };

    void setSink(InputSink* sink) override { sink_ = sink; }
    NativeId createWindow(const WindowSpec& spec) override;
    void destroyWindow(NativeId window) override;
    void showWindow(NativeId window, bool visible) override;
    void setTitle(NativeId window, std::string_view title) override;
    void setIcon(NativeId window, int width, int height, const std::vector<std::uint32_t>& pixels) override;
    void moveWindow(NativeId window, int x, int y) override;
    void resizeWindow(NativeId window, int clientWidth, int clientHeight) override;
    void raiseWindow(NativeId window) override;
    void setEnabled(NativeId window, bool enabled) override;
    void present(NativeId window, cairo_surface_t* surface, int x, int y, int width, int height) override;
    bool dispatchEvents(bool wait) override;
    void wakeUp() override {}
    std::optional<std::string> chooseFile(const FileChooserRequest& request) override;
    void setTextInputArea(NativeId, int, int, int, int) override {}
    void setTextInputEnabled(NativeId, bool) override {}
    std::string clipboardText() override { return clipboard_; }
    void setClipboardText(std::string_view text) override { clipboard_ = std::string(text); }

    // ---- for tests ----
    InputSink* sink() const { return sink_; }
    const Window* window(NativeId id) const;
    std::vector<NativeId> windowsInCreationOrder() const;
    // Bottom first, as a screen without a window manager stacks them: a new window
    // goes on top, and so does a raised one.
    const std::vector<NativeId>& stackingOrder() const { return stacking_; }
    // Close requests as a window manager sends them (its close box, Alt+F4).
    void requestClose(NativeId window);
    // Answers for the next choosers, in order: a path, or nothing for a cancel.
    void queueChooserAnswer(std::optional<std::string> answer) { answers_.push_back(std::move(answer)); }
    const std::vector<FileChooserRequest>& chooserRequests() const { return requests_; }

private:
    InputSink* sink_ = nullptr;
    NativeId nextId_ = 1;
    std::map<NativeId, Window> windows_;
    std::vector<NativeId> order_;
    std::vector<NativeId> stacking_;
    std::deque<std::optional<std::string>> answers_;
    std::vector<FileChooserRequest> requests_;
    std::string clipboard_;
};

// The headless backend in use, installing one if another was.
HeadlessBackend& headless();

}  // namespace display
