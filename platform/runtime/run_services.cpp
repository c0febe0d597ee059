// The program's run: the start window, the message loop and its end.

#include <cstdio>
#include <cstdlib>

#include "platform/runtime/background_picture.h"
#include "platform/runtime/decode_ahead.h"
#include "platform/runtime/fonts_ahead.h"
#include "platform/runtime/message_pump.h"
#include "platform/runtime/runtime_state.h"
#include "platform/runtime/services.h"
#include "platform/runtime/window_services.h"

namespace runtime {
namespace {

void runEndOfRunRoutine() {
    auto& s = detail::state();
    if (s.endOfRunDone) return;
    s.endOfRunDone = true;
    if (auto routine = std::move(s.endOfRun)) routine();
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
