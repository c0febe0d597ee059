// bpdesk: the desk, the three broadcast overlays and the score windows as real
// windows. It takes no command line.

#include <glib.h>

#include <cstdio>

#include "app/program_run.h"
#include "forms/all_forms.h"
#include "platform/display/gtk/gtk_backend.h"

int main() {
    g_set_prgname("bpdesk");
    if (!display::installGtkBackend()) {
        std::fputs("bpdesk: cannot open a display\n", stderr);
        return 1;
    }
    forms::registerAllForms();
    app::runProgram();
}
