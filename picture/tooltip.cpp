/*
 * Gives picture controls their tooltips through one shared tooltip window. setToolTip makes that
 * window when there is none, then either adds the control as a tool or, once the control's
 * ToolTips property is set, only replaces the text. Window handle and id 0 name the tool in both
 * messages, so the update finds the entry that was added.
 */
#include <string>

#include "picture/png_picture_box.h"
#include "picture/shared_tooltip.h"
#include "platform/win32/common_controls.h"

namespace picture {
namespace {

// One tooltip window holds the tools of every control; made on first use, never destroyed.
win32::HWND sharedToolTipWindow = nullptr;

constexpr int MaxTipWidth = 1024;

void makeSharedToolTipWindow() {
    sharedToolTipWindow = win32::CreateWindowExA(win32::WS_EX_TOPMOST, win32::TOOLTIPS_CLASSA, "", 0, 0, 0, 0,
                                                 0, nullptr, nullptr, nullptr, nullptr);
    win32::SendMessageA(sharedToolTipWindow, win32::TTM_SETMAXTIPWIDTH, 0, MaxTipWidth);
}

}  // namespace

void PngPictureBox::setToolTip(const char* text, bool atPointer) {
    if (!win32::IsWindow(sharedToolTipWindow))
        makeSharedToolTipWindow();

    // Null text becomes an empty string.
    std::string textCopy = text != nullptr ? text : "";
    win32::TOOLINFOA record;
    record.cbSize = sizeof(win32::TOOLINFOA);
    record.hwnd = handle();
    record.uId = 0;
    record.hinst = nullptr;
    record.lpszText = textCopy.data();
    record.lParam = 0;

    if (getProperty(key::ToolTips) == 0) {
        setProperty(key::ToolTips, 1);
        // atPointer counts only on a control's first call; later calls leave the placement alone.
        // TTF_SUBCLASS lets the tooltip window watch the control's mouse messages itself.
        record.uFlags = win32::TTF_SUBCLASS | (atPointer ? 0 : win32::TTF_CENTERTIP);
        win32::GetClientRect(handle(), &record.rect);
        win32::SendMessageA(sharedToolTipWindow, win32::TTM_ADDTOOLA, 0, reinterpret_cast<win32::LPARAM>(&record));
    } else {
        record.uFlags = 0;
        record.rect = {};
        win32::SendMessageA(sharedToolTipWindow, win32::TTM_UPDATETIPTEXTA, 0,
                            reinterpret_cast<win32::LPARAM>(&record));
    }
}

// For tests: the tooltip window that every control's tool lives in.
win32::HWND sharedToolTip() { return sharedToolTipWindow; }

}  // namespace picture
