#pragma once
// Making a form's controls: a child window of the runtime's class for each kind,
// or a windowless entry for transparent labels and the file dialog.

#include "platform/runtime/control.h"

namespace runtime::detail {

// Every control of the form, group boxes first so that their controls can lie in them.
void createControls(LoadedWindow& window);

}  // namespace runtime::detail
