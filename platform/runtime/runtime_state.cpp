/*
 * Keeps the one table of loaded windows and controls, and runs handlers against it. Lookups copy
 * shared pointers out of the maps, so a result stays usable after its entry is erased. raise holds
 * the form's name on a stack while a handler runs; forgetWindow undoes a window's entries and its
 * hold on other windows' input, and ends the run with the last one.
 */
#include "platform/runtime/runtime_state.h"

#include "platform/win32/window.h"

namespace runtime::detail {

RuntimeState& state() {
    static RuntimeState instance;
    return instance;
}

Control* LoadedWindow::find(std::string_view name) const {
    for (const auto& control : controls)
        if (control->desc->name == name) return control.get();
    return nullptr;
}

std::shared_ptr<LoadedWindow> windowFor(win32::HWND hwnd) {
    auto& s = state();
    auto it = s.windowByHandle.find(hwnd);
    return it == s.windowByHandle.end() ? nullptr : it->second;
}

std::shared_ptr<Control> controlFor(win32::HWND hwnd) {
    auto& s = state();
    auto it = s.controlByHandle.find(hwnd);
    return it == s.controlByHandle.end() ? nullptr : it->second;
}

std::shared_ptr<LoadedWindow> loadedWindow(std::string_view form) {
    auto& s = state();
    auto it = s.windows.find(form);
    return it == s.windows.end() ? nullptr : it->second;
}

// The bare control pointer is good as long as the window's control list holds it, so keep the
// first half of the pair while using the second.
std::pair<std::shared_ptr<LoadedWindow>, Control*> findControl(ControlRef ref) {
    auto window = loadedWindow(ref.window);
    if (!window) return {};
    Control* control = window->find(ref.control);
    if (!control) return {};
    return {window, control};
}

void raise(const std::shared_ptr<const FormDesc>& form, const Handler& handler,
           std::string_view control, int keyCode) {
    if (!handler) return;
    auto keep = form;
    // A handler may replace the very function object it was called through, so a copy is what
    // runs.
    Handler call = handler;
    auto& handling = state().handlingWindows;
    handling.push_back(keep->name);
    // Popped by a destructor, so the stack stays right even when the handler throws.
    struct Pop {
        std::vector<std::string>& handling;
        ~Pop() { handling.pop_back(); }
    } pop{handling};
    call(Event{keep->name, control, keyCode});
}

void forgetWindow(const std::shared_ptr<LoadedWindow>& window) {
    if (!window) return;
    auto& s = state();
    auto named = s.windows.find(window->form->name);
    // Compares the object and not just the name: a repeated call stops here, and a newer window of
    // the same form is left alone.
    if (named == s.windows.end() || named->second != window) return;
    s.windows.erase(named);
    s.windowByHandle.erase(window->hwnd);
    for (const auto& control : window->controls) {
        if (control->hwnd) s.controlByHandle.erase(control->hwnd);
        if (control->edit && control->edit->hwnd) s.controlByHandle.erase(control->edit->hwnd);
        if (control->combo && control->combo->list) {
            // Out of the map first, so that messages sent during its destruction no longer find
            // the control.
            s.controlByHandle.erase(control->combo->list);
            win32::DestroyWindow(control->combo->list);
            control->combo->list = nullptr;
        }
    }
    for (win32::HWND other : window->disabledWhileModal)
        if (windowFor(other)) win32::EnableWindow(other, win32::TRUE);
    window->disabledWhileModal.clear();
    if (s.windows.empty()) endRun();
}

void endRun() {
    auto& s = state();
    if (s.ended) return;
    s.ended = true;
    win32::PostQuitMessage(0);  // wakes a loop that waits for input
}

}  // namespace runtime::detail
