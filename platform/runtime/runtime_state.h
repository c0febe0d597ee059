#pragma once
// The runtime's one state: loaded windows by form name and by handle, the run.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/control.h"

namespace runtime::detail {

struct RuntimeState {
    std::map<std::string, std::shared_ptr<LoadedWindow>, std::less<>> windows;
    std::unordered_map<win32::HWND, std::shared_ptr<LoadedWindow>> windowByHandle;
    std::unordered_map<win32::HWND, std::shared_ptr<Control>> controlByHandle;
    std::string startWindow;
    std::function<void()> endOfRun;
    bool endOfRunDone = false;
    bool ended = false;
    std::string runDirectoryOverride;
    // The windows whose handlers are running, innermost last: a modal window
    // belongs to the window whose event opened it.
    std::vector<std::string> handlingWindows;
};

RuntimeState& state();

// Lookups by handle; empty for a handle that is not (or no longer) ours. Window
// procedures hold the result while they run, so a handler that destroys the
// window cannot free what the procedure still uses.
std::shared_ptr<LoadedWindow> windowFor(win32::HWND hwnd);
std::shared_ptr<Control> controlFor(win32::HWND hwnd);
std::shared_ptr<LoadedWindow> loadedWindow(std::string_view form);
// The control and the window it belongs to; both empty when either is missing.
std::pair<std::shared_ptr<LoadedWindow>, Control*> findControl(ControlRef ref);

// Runs a handler of the form, if set. The form stays alive during the call.
void raise(const std::shared_ptr<const FormDesc>& form, const Handler& handler,
           std::string_view control, int keyCode = 0);

// Forgets a window that is going (its handle is dead or about to be) and ends the
// run when it was the last one. Idempotent.
void forgetWindow(const std::shared_ptr<LoadedWindow>& window);
void endRun();

}  // namespace runtime::detail
