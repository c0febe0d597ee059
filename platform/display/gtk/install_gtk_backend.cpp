/*
 * Creates the backend first, so a failure leaves any installed one alone.
 */
#include "platform/display/gtk/gtk_backend.h"

namespace display {

bool installGtkBackend() {
    std::unique_ptr<Backend> gtk = createGtkBackend();
    if (!gtk) return false;
    installBackend(std::move(gtk));
    return true;
}

}  // namespace display
