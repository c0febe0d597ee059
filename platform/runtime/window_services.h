#pragma once
// Building and destroying loaded windows, for the services and the procedures.

#include <memory>

#include "platform/runtime/control.h"

namespace runtime::detail {

// Builds the window and its controls from the form and shows it; no event runs.
// An owner makes it a dialog of that window, kept above it.
std::shared_ptr<LoadedWindow> buildWindow(const std::shared_ptr<const FormDesc>& form,
                                          win32::HWND owner = nullptr);
void destroyLoadedWindow(const std::shared_ptr<LoadedWindow>& window);
void destroyAllWindows();

}  // namespace runtime::detail
