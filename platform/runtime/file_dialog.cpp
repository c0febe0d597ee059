// The file-open dialog: the backend's chooser with the fields the handler set.

#include "platform/display/display.h"
#include "platform/runtime/file_filter.h"
#include "platform/runtime/native_window.h"
#include "platform/runtime/runtime_state.h"
#include "platform/runtime/services.h"

namespace runtime {

void openFileDialog(ControlRef dialog) {
    auto [window, control] = detail::findControl(dialog);
    if (!control || control->kind() != ControlKind::FileDialog) return;
    display::FileChooserRequest request;
    request.parent = detail::nativeWindowOf(window->hwnd);
    request.title = control->dialog.title;
    request.filters = detail::parseFileFilter(control->dialog.filter);
    request.initialFilter = detail::initialFilterIndex(control->dialog.filterIndex, request.filters.size());
    request.initialPath = control->dialog.fileName;
    auto keep = window;  // the chooser runs its own loop
    std::optional<std::string> chosen = display::backend().chooseFile(request);
    if (!chosen) return;  // cancelled: the file name stays as set
    // The window may have gone while the chooser was open.
    auto [stillLoaded, stillThere] = detail::findControl(dialog);
    if (stillThere) stillThere->dialog.fileName = std::move(*chosen);
}

}  // namespace runtime
