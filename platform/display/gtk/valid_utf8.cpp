#include "platform/display/gtk/valid_utf8.h"

#include <glib.h>

namespace display::gtk {

std::string validUtf8(std::string_view text) {
    // A NUL would end the text early in every C interface below us.
    const std::string_view upToNul = text.substr(0, text.find('\0'));
    if (g_utf8_validate(upToNul.data(), gssize(upToNul.size()), nullptr)) return std::string(upToNul);
    gchar* made = g_utf8_make_valid(upToNul.data(), gssize(upToNul.size()));
    std::string result(made);
    g_free(made);
    return result;
}

}  // namespace display::gtk
