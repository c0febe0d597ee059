#pragma once
// Our stand-in for the Win32 window services, in namespace win32.

#include "platform/win32/common_controls.h"
#include "platform/win32/gdi.h"
#include "platform/win32/thread.h"
#include "platform/win32/types.h"
#include "platform/win32/window.h"
