#pragma once
// The native file-open chooser, modal over its parent.

#include <gtk/gtk.h>

#include <optional>
#include <string>

#include "platform/display/display.h"

namespace display::gtk {

// The chosen path (as the file system spells it), or nothing when cancelled.
std::optional<std::string> runFileChooser(GtkWindow* parent, const FileChooserRequest& request);

}  // namespace display::gtk
