/*
 * Takes messages from the queue and dispatches them, and paints damaged windows itself where
 * nothing else would prompt it. One entry point is a single step of a loop and returns false when
 * the loop should stop; the other drains the queue and carries on past WM_QUIT.
 */
#include "platform/runtime/message_pump.h"

#include "platform/runtime/native_window.h"
#include "platform/runtime/runtime_state.h"
#include "platform/win32/window.h"

namespace runtime::detail {
namespace {

bool dispatch(const win32::MSG& msg) {
    if (msg.message == win32::WM_QUIT) return false;  // the run ended; state says so already
    win32::TranslateMessage(&msg);
    win32::DispatchMessageA(&msg);
    return true;
}

void paintDamagedWindows() {
    std::vector<win32::HWND> tops;
    // The handles are copied first, since a paint handler run by UpdateWindow could change the
    // tables being walked.
    for (const auto& [hwnd, window] : state().windowByHandle) tops.push_back(hwnd);
    for (const auto& [hwnd, control] : state().controlByHandle)
        if (control->combo && control->combo->list == hwnd) tops.push_back(hwnd);
    for (win32::HWND top : tops) win32::UpdateWindow(top);
}

}  // namespace

bool handleNextMessage() {
    if (state().ended) return false;
    win32::MSG msg;
    // The flag is read again because the handler just run may have ended the run.
    if (win32::PeekMessageA(&msg, nullptr, 0, 0, win32::PM_REMOVE)) return dispatch(msg) && !state().ended;
    if (headlessDisplay()) {
        paintDamagedWindows();
        return false;
    }
    if (!win32::GetMessageA(&msg, nullptr, 0, 0)) return false;
    return dispatch(msg) && !state().ended;
}

void handlePendingMessages() {
    // Painting can post messages of its own; a bound keeps a window that keeps
    // invalidating itself from holding the caller forever.
    for (int round = 0; round < 1000; ++round) {
        win32::MSG msg;
        bool any = false;
        while (win32::PeekMessageA(&msg, nullptr, 0, 0, win32::PM_REMOVE)) {
            any = true;
            dispatch(msg);
        }
        paintDamagedWindows();
        // A round is the last only if it took no message and its painting posted none, so a round
        // that handled three messages is followed by another.
        if (!any && !win32::PeekMessageA(&msg, nullptr, 0, 0, win32::PM_NOREMOVE)) return;
    }
}

}  // namespace runtime::detail
