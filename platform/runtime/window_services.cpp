// Loading, destroying and finding windows, and the services on a control's window.

#include "platform/runtime/window_services.h"

#include "platform/runtime/background_picture.h"
#include "platform/runtime/combo_box.h"
#include "platform/runtime/control_factory.h"
#include "platform/runtime/focus_order.h"
#include "platform/runtime/form_registry.h"
#include "platform/runtime/message_pump.h"
#include "platform/runtime/runtime_state.h"
#include "platform/runtime/transparent_labels.h"
#include "platform/runtime/window_classes.h"
#include "platform/runtime/window_icon.h"

namespace runtime {
namespace detail {
namespace {

// The zeros for position and size are ignored because of the two flags; just the stacking order
// changes.
void bringToFront(const LoadedWindow& window) {
    win32::SetWindowPos(window.hwnd, win32::HWND_TOP, 0, 0, 0, 0,
                        win32::SWP_NOMOVE | win32::SWP_NOSIZE);
    win32::SetForegroundWindow(window.hwnd);
}

// While a modal window is open the other windows take no input; they get it back
// when the modal window goes, however it goes.
void disableOthers(LoadedWindow& modal) {
    for (const auto& [hwnd, other] : state().windowByHandle) {
        // Records just the windows it disables itself, which keeps nested modal windows right. If
        // B has disabled A and then opens C, C disables B alone; closing C gives input back to B
        // while A stays disabled until B goes.
        if (other.get() == &modal || !win32::IsWindowEnabled(hwnd)) continue;
        win32::EnableWindow(hwnd, win32::FALSE);
        modal.disabledWhileModal.push_back(hwnd);
    }
}

// The window whose event opens a modal window: the innermost handler's window
// that is still there, else the active one.
win32::HWND openerOfModal() {
    const auto& handling = state().handlingWindows;
    // A handler may have destroyed its own window before opening the modal one, so the search
    // moves outwards to the next handler whose window is still loaded.
    for (auto it = handling.rbegin(); it != handling.rend(); ++it)
        if (auto window = loadedWindow(*it)) return window->hwnd;
    win32::HWND active = win32::GetActiveWindow();
    return windowFor(active) ? active : nullptr;
}

// Compares the object as well as the name, so the loop ends even if the form was closed and loaded
// again by a handler in the meantime. It also ends when the message pump reports that there is
// nothing more to handle.
void runModalLoop(const std::shared_ptr<LoadedWindow>& window) {
    while (loadedWindow(window->form->name) == window) {
        if (!handleNextMessage()) break;
    }
}

}  // namespace

std::shared_ptr<LoadedWindow> buildWindow(const std::shared_ptr<const FormDesc>& form, win32::HWND owner) {
    registerWindowClasses();
    win32::LONG style = win32::WS_CLIPCHILDREN;
    style |= form->frame == Frame::None ? win32::WS_POPUP : (win32::WS_CAPTION | win32::WS_SYSMENU);
    win32::HWND hwnd = win32::CreateWindowExA(0, FormClass, form->title.c_str(), style, form->x, form->y,
                                              form->width, form->height, owner, nullptr,
                                              win32::GetModuleHandleA(nullptr), nullptr);
    if (!hwnd) return nullptr;
    applyFormIcon(hwnd, *form);
    auto window = std::make_shared<LoadedWindow>();
    window->form = form;
    window->hwnd = hwnd;
    const Color& bg = form->background;
    window->backgroundBrush = GdiObject(win32::CreateSolidBrush(win32::RGB(bg.r, bg.g, bg.b)));
    win32::RECT client;
    win32::GetClientRect(hwnd, &client);
    // A client rectangle starts at 0,0, so right and bottom are its width and height. It is asked
    // of the real window because a caption and borders make the client area smaller than the
    // form's size.
    window->background = prepareBackground(*form, int(client.right), int(client.bottom));
    auto& s = state();
    // Entered after the window exists, so lookups by handle find nothing during CreateWindowExA,
    // and before createControls, so they succeed while the controls are made. A failed creation
    // leaves no entry behind.
    s.windows[form->name] = window;
    s.windowByHandle[hwnd] = window;
    createControls(*window);
    // Shown once the controls exist, so that it first appears complete.
    win32::ShowWindow(hwnd, win32::SW_SHOW);
    focusFirstControl(*window);
    return window;
}

void destroyLoadedWindow(const std::shared_ptr<LoadedWindow>& window) {
    if (!window) return;
    auto keep = window;  // its procedures may still be running below us
    // Forgotten before it is destroyed: messages sent during destruction no longer find the
    // window, and the windows a modal one had disabled are enabled in time to take the activation.
    forgetWindow(keep);
    win32::DestroyWindow(keep->hwnd);
}

void destroyAllWindows() {
    // Works on a copy, because destroyLoadedWindow erases from the map and would invalidate the
    // iterator of a loop over it.
    std::vector<std::shared_ptr<LoadedWindow>> all;
    for (const auto& [name, window] : state().windows) all.push_back(window);
    for (const auto& window : all) destroyLoadedWindow(window);
}

}  // namespace detail

void loadWindow(std::string_view form, Modal modal) {
    // A form that is already loaded returns at once, even for Modal::Yes; no second modal loop
    // starts.
    if (auto loaded = detail::loadedWindow(form)) {
        detail::bringToFront(*loaded);
        return;
    }
    auto desc = detail::sharedForm(form);
    if (!desc) return;
    // The run ends when the last window goes, so loading another one has to revive it, or
    // runMessageLoop would return immediately.
    detail::state().ended = false;
    auto window = detail::buildWindow(desc, modal == Modal::Yes ? detail::openerOfModal() : nullptr);
    if (!window) return;
    if (modal == Modal::Yes) {
        window->modal = true;
        // Done before the creation handler runs, so the other windows are already shut off during
        // it; windows that the handler itself loads come later and stay enabled.
        detail::disableOthers(*window);
    }
    window->created = true;
    // The handler may destroy this very window. The local pointer keeps the object alive, and a
    // modal loop then ends at its first test.
    detail::raise(desc, desc->onCreated, {});
    if (modal == Modal::Yes) {
        detail::runModalLoop(window);
        return;
    }
    // Above the windows that its creation loaded: the desk above the overlays,
    // the score panel above its score windows.
    if (detail::loadedWindow(form) == window) detail::bringToFront(*window);
}

void destroyWindow(std::string_view form) { detail::destroyLoadedWindow(detail::loadedWindow(form)); }

bool isWindowLoaded(std::string_view form) { return detail::loadedWindow(form) != nullptr; }

win32::HWND windowHandle(std::string_view form) {
    auto window = detail::loadedWindow(form);
    return window ? window->hwnd : nullptr;
}

win32::HWND controlHandle(ControlRef ref) {
    auto [window, control] = detail::findControl(ref);
    return control ? control->hwnd : nullptr;
}

void setStackingOrder(ControlRef ref, int position) {
    if (position != 2) return;
    auto [window, control] = detail::findControl(ref);
    if (!control) return;
    // A transparent label has no native window to reorder; its place is its position in the
    // window's label list.
    if (control->kind() == ControlKind::TransparentLabel) {
        detail::sendLabelToBottom(*window, *control);
        return;
    }
    if (!control->hwnd) return;
    // SWP_NOACTIVATE keeps the reordering from moving the activation.
    win32::SetWindowPos(control->hwnd, win32::HWND_BOTTOM, 0, 0, 0, 0,
                        win32::SWP_NOMOVE | win32::SWP_NOSIZE | win32::SWP_NOACTIVATE);
}

void selectMatchingEntry(ControlRef comboBox, std::string_view text) {
    auto [window, control] = detail::findControl(comboBox);
    // Controls other than combo boxes have no combo part and are left alone.
    if (!control || !control->combo) return;
    detail::selectMatching(*control, text);
}

}  // namespace runtime
