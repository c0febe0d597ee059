/*
 * Gives each kind of runtime window a class name and a procedure. registerWindowClasses ties the
 * two together, and it must have run before a window is created by one of these names.
 */
#pragma once
// The runtime's window classes, one procedure per kind of window.

#include "platform/win32/window.h"

namespace runtime::detail {

// The shared prefix keeps these names apart from the system's own classes, such as Button and
// Edit.
inline constexpr const char* FormClass = "BpRuntimeForm";
inline constexpr const char* ButtonClass = "BpRuntimeButton";
inline constexpr const char* EditClass = "BpRuntimeEdit";
inline constexpr const char* ComboClass = "BpRuntimeCombo";
inline constexpr const char* DropListClass = "BpRuntimeDropList";
inline constexpr const char* LabelClass = "BpRuntimeLabel";
inline constexpr const char* PictureClass = "BpRuntimePicture";
inline constexpr const char* GroupClass = "BpRuntimeGroup";

// The procedures share one signature because registration keeps them in a single table column of
// type WNDPROC.
win32::LRESULT formProc(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);
win32::LRESULT buttonProc(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);
win32::LRESULT editProc(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);
win32::LRESULT comboProc(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);
win32::LRESULT dropListProc(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);
win32::LRESULT labelProc(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);
win32::LRESULT pictureProc(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);
win32::LRESULT groupProc(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);

// Registers every class; classes already registered stay as they are.
void registerWindowClasses();

}  // namespace runtime::detail
