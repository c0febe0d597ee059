/*
 * Stands in for the window procedure of a control's parent. WM_NOTIFY goes to onParentNotify,
 * colour requests go to onCtlColor, and some edit notifications invalidate the text box before
 * travelling on. What is not answered here ends in callSavedProc, so the parent's own procedure
 * still gets it. Children are told apart by controlKind, which leaves foreign controls to that
 * procedure.
 */
#include "picture/procedures.h"

#include "picture/state_button.h"
#include "picture/subclassing.h"
#include "picture/window_properties.h"
#include "platform/win32/common_controls.h"
#include "platform/win32/gdi.h"

namespace picture {
namespace {

bool isAnsweredCtlColor(win32::UINT message) {
    switch (message) {
    case win32::WM_CTLCOLORMSGBOX:
    case win32::WM_CTLCOLOREDIT:
    case win32::WM_CTLCOLORLISTBOX:
    case win32::WM_CTLCOLORBTN:
    case win32::WM_CTLCOLORDLG:
    case win32::WM_CTLCOLORSTATIC:
        return true;
    default:  // WM_CTLCOLORSCROLLBAR is left to the parent's own procedure
        return false;
    }
}

// The hollow brush from onCtlColor clears nothing, so text that changed or scrolled needs a
// repaint of the whole control.
bool repaintsTextBox(int code) {
    return code == win32::EN_VSCROLL || code == win32::EN_HSCROLL || code == win32::EN_CHANGE;
}

}  // namespace

// Example: 0x03000064 gives 0x0300, which is EN_CHANGE; the low word 0x0064 is the control's
// identifier.
int highWord(win32::WPARAM value) { return int((value >> 16) & 0xFFFF); }

win32::LRESULT onCtlColor(win32::HWND window, win32::UINT message, win32::WPARAM dc, win32::LPARAM control) {
    const auto controlWindow = reinterpret_cast<win32::HWND>(control);
    const ControlKind kind = controlKind(controlWindow);
    if (kind == ControlKind::None)
        return callSavedProc(window, message, dc, control);
    const auto hdc = reinterpret_cast<win32::HDC>(dc);
    // Only a text box takes its text colour from a property; other kinds keep the colour already
    // set in the DC.
    if (kind == ControlKind::TextBoxKind)
        win32::SetTextColor(hdc, win32::COLORREF(readProperty(controlWindow, key::TextColor)));
    win32::SetBkMode(hdc, win32::TRANSPARENT);
    // A stock brush needs no deletion, so handing it out for each message uses up no GDI handles.
    return reinterpret_cast<win32::LRESULT>(win32::GetStockObject(win32::NULL_BRUSH));
}

win32::LRESULT parentProc(win32::HWND window, win32::UINT message, win32::WPARAM wParam, win32::LPARAM lParam) {
    if (message == win32::WM_NOTIFY)
        return onParentNotify(window, message, wParam, lParam);
    if (isAnsweredCtlColor(message))
        return onCtlColor(window, message, wParam, lParam);
    if (message == win32::WM_COMMAND) {
        const auto control = reinterpret_cast<win32::HWND>(lParam);
        if (controlKind(control) == ControlKind::TextBoxKind && repaintsTextBox(highWord(wParam)))
            win32::InvalidateRect(control, nullptr, win32::TRUE);
    }
    return callSavedProc(window, message, wParam, lParam);
}

}  // namespace picture
