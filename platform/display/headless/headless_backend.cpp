// The in-memory backend: it keeps what it is told about each window, records the
// chooser requests and answers them from a queue, and never waits.

#include "platform/display/headless/headless_backend.h"

#include <algorithm>

namespace display {

NativeId HeadlessBackend::createWindow(const WindowSpec& spec) {
    // Ids count up from 1 and are not reused after a destroy, so an old id cannot come to mean a
    // newer window.
    NativeId id = nextId_++;
    // A new window starts hidden, enabled and with no presents counted, whatever the spec says.
    windows_[id] = Window{spec, false, true, 0};
    order_.push_back(id);
    stacking_.push_back(id);
    return id;
}

void HeadlessBackend::destroyWindow(NativeId window) {
    // The id stays in order_, where windowsInCreationOrder filters it out. An unknown id changes
    // nothing here.
    windows_.erase(window);
    std::erase(stacking_, window);
}

void HeadlessBackend::showWindow(NativeId window, bool visible) {
    if (auto it = windows_.find(window); it != windows_.end()) it->second.visible = visible;
}

void HeadlessBackend::setTitle(NativeId window, std::string_view title) {
    if (auto it = windows_.find(window); it != windows_.end()) it->second.spec.title = std::string(title);
}

void HeadlessBackend::setIcon(NativeId window, int width, int height, const std::vector<std::uint32_t>& pixels) {
    if (auto it = windows_.find(window); it != windows_.end()) {
        // The stored spec is overwritten in place, so after changes it describes the window as it
        // is now, not as it was created. The pixel count is not compared with the size.
        it->second.spec.iconWidth = width;
        it->second.spec.iconHeight = height;
        it->second.spec.iconPixels = pixels;
    }
}

void HeadlessBackend::moveWindow(NativeId window, int x, int y) {
    if (auto it = windows_.find(window); it != windows_.end()) {
        it->second.spec.x = x;
        it->second.spec.y = y;
    }
}

void HeadlessBackend::resizeWindow(NativeId window, int clientWidth, int clientHeight) {
    if (auto it = windows_.find(window); it != windows_.end()) {
        it->second.spec.clientWidth = clientWidth;
        it->second.spec.clientHeight = clientHeight;
    }
}

void HeadlessBackend::raiseWindow(NativeId window) {
    auto it = windows_.find(window);
    // A hidden window keeps its place in the stack. With 1, 2, 3 from the bottom and all visible,
    // raising 1 gives 2, 3, 1.
    if (it == windows_.end() || !it->second.visible) return;
    std::erase(stacking_, window);
    stacking_.push_back(window);
}

void HeadlessBackend::requestClose(NativeId window) {
    // This only reports the wish to close; the window stays until destroyWindow is called. Without
    // a sink the request is dropped.
    if (sink_ && windows_.count(window)) sink_->closeRequested(window);
}

void HeadlessBackend::setEnabled(NativeId window, bool enabled) {
    if (auto it = windows_.find(window); it != windows_.end()) it->second.enabled = enabled;
}

void HeadlessBackend::present(NativeId window, cairo_surface_t*, int, int, int width, int height) {
    // An empty rectangle does not count as a present.
    if (width <= 0 || height <= 0) return;
    if (auto it = windows_.find(window); it != windows_.end()) ++it->second.presents;
}

bool HeadlessBackend::dispatchEvents(bool) { return false; }

std::optional<std::string> HeadlessBackend::chooseFile(const FileChooserRequest& request) {
    requests_.push_back(request);
    // The request is recorded even when no answer is queued. The caller sees the same empty result
    // for an empty queue and for a queued cancel.
    if (answers_.empty()) return std::nullopt;
    auto answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

const HeadlessBackend::Window* HeadlessBackend::window(NativeId id) const {
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : &it->second;
}

std::vector<NativeId> HeadlessBackend::windowsInCreationOrder() const {
    std::vector<NativeId> live;
    // Ids are appended as they are given out, so filtering order_ keeps creation order: after
    // creating 1, 2, 3 and destroying 2 the result is 1, 3.
    std::copy_if(order_.begin(), order_.end(), std::back_inserter(live),
                 [&](NativeId id) { return windows_.count(id) > 0; });
    return live;
}

HeadlessBackend& headless() {
    // A headless backend already in use is returned with its windows, queued answers and recorded
    // requests intact; a fresh one is made only when another kind is installed.
    if (auto* h = dynamic_cast<HeadlessBackend*>(&backend())) return *h;
    installBackend(std::make_unique<HeadlessBackend>());
    return static_cast<HeadlessBackend&>(backend());
}

}  // namespace display
