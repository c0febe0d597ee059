// bpdesk: the desk, the three broadcast overlays and the score windows as real
// windows. It takes no command line.

#include <glib.h>

#include <cstdio>
#include <string>

#include "app/program_run.h"
#include "assets/builtin_pictures.h"
#include "forms/all_forms.h"
#include "platform/display/gtk/gtk_backend.h"
#include "platform/runtime/services.h"

namespace {

// One line that says what is missing: the program's windows need a graphical session.
std::string noDisplayMessage() {
    const char* x11 = g_getenv("DISPLAY");
    const char* wayland = g_getenv("WAYLAND_DISPLAY");
    std::string tried;
    if (x11 && *x11) tried += std::string("DISPLAY=") + x11;
    if (wayland && *wayland) tried += (tried.empty() ? "" : ", ") + std::string("WAYLAND_DISPLAY=") + wayland;
    const std::string what = tried.empty() ? "no graphical session (DISPLAY and WAYLAND_DISPLAY are unset)"
                                           : "cannot open the display (" + tried + ")";
    return "bpdesk: " + what + "; start bpdesk on a desktop, X11 or Wayland\n";
}

}  // namespace

int main() {
    g_set_prgname("bpdesk");
    // The forms are plain descriptions that need no display: registered first, so
    // that the overlays' backgrounds and the logos that the ban/pick overlay shows
    // from its start are made on threads while the display comes up.
    forms::registerAllForms();
    const std::span<const std::uint8_t> shownAtStart[] = {assets::organiserLogo(), assets::gameLogo()};
    runtime::prepareStartUp(shownAtStart);
    if (!display::installGtkBackend()) {
        std::fputs(noDisplayMessage().c_str(), stderr);
        return 1;
    }
    app::runProgram();
}
