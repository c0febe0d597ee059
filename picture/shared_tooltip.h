#pragma once
// The one tooltip window that holds the tools of every picture control.

#include "platform/win32/window.h"

namespace picture {

// nullptr until the first setToolTip of any control.
win32::HWND sharedToolTip();

}  // namespace picture
