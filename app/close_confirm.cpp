#include <string_view>

#include "app/program_run.h"
#include "desk/window_names.h"
#include "platform/runtime/services.h"

namespace app {

// Touches nothing after the load: confirmClose may have destroyed the desk meanwhile.
void openCloseConfirm(const runtime::Event&) {
    runtime::loadWindow(desk::window::closeConfirm, runtime::Modal::Yes);
}

void cancelClose(const runtime::Event&) { runtime::destroyWindow(desk::window::closeConfirm); }

// The desk goes right after the confirmation; of the others, whichever is still loaded.
// The manual score window and the credits are modal and cannot be open here.
void confirmClose(const runtime::Event&) {
    using namespace desk::window;
    runtime::destroyWindow(closeConfirm);
    runtime::destroyWindow(controlDesk);
    for (std::string_view form : {banPick, cutscene, scorePanel, survivorScore, hunterScore, nameStrip})
        if (runtime::isWindowLoaded(form))
            runtime::destroyWindow(form);
}

}  // namespace app
