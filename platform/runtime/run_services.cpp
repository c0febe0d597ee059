// The program's run: the start window, the message loop and its end.

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/runtime/background_picture.h"
#include "platform/runtime/decode_ahead.h"
#include "platform/runtime/fonts_ahead.h"
#include "platform/runtime/message_pump.h"
#include "platform/runtime/runtime_state.h"
#include "platform/runtime/services.h"
#include "platform/runtime/window_services.h"
#include "platform/win32/window.h"

namespace runtime {
namespace {

void runEndOfRunRoutine() {
    auto& s = detail::state();
    if (s.endOfRunDone) return;
    s.endOfRunDone = true;
    if (auto routine = std::move(s.endOfRun)) routine();
}

// As a program's start does after showing its windows: each painted and presented
// now, before the display's first events, so that the display shows each window
// with its pixels when it maps it, rather than blank first and then again. The
// overlays first, the start window, the one most text is laid out for, last.
void paintStartWindowsNow(std::string_view startWindow) {
    std::vector<win32::HWND> order;
    win32::HWND start = nullptr;
    for (const auto& [name, window] : detail::state().windows) {
        if (name == startWindow)
            start = window->hwnd;
        else
            order.push_back(window->hwnd);
    }
    if (start) order.push_back(start);
    for (win32::HWND hwnd : order) win32::UpdateWindow(hwnd);  // a handle already gone is refused
}

}  // namespace

void prepareStartUp(std::span<const std::span<const std::uint8_t>> pictures) {
    detail::prepareBackgroundsAhead();
    for (auto picture : pictures) detail::decodeAhead(picture);
    detail::warmFontsAhead();
}

void loadStartWindow(std::string_view form) {
    auto& s = detail::state();
    s.startWindow = std::string(form);
    s.ended = false;
    detail::prepareBackgroundsAhead();
    detail::joinFontsAhead();
    loadWindow(form, Modal::No);
    detail::dropDecodedAhead();
    paintStartWindowsNow(form);
}

void runMessageLoop() {
    while (!detail::state().ended) {
        if (!detail::handleNextMessage()) break;
    }
}

void setEndOfRunRoutine(std::function<void()> routine) {
    auto& s = detail::state();
    s.endOfRun = std::move(routine);
    s.endOfRunDone = false;
}

void exitProgram(int exitCode) {
    runEndOfRunRoutine();
    detail::destroyAllWindows();
    std::fflush(stdout);
    std::fflush(stderr);
    // No static destructors: nothing of ours needs them, and the display
    // libraries do not all survive being torn down in an arbitrary order.
    std::_Exit(exitCode);
}

void endRunForTests() {
    runEndOfRunRoutine();
    detail::destroyAllWindows();
    detail::endRun();
}

bool runEnded() { return detail::state().ended; }

}  // namespace runtime
