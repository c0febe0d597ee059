#pragma once
// What the runtime keeps for a loaded window and for each of its controls.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/imaging/picture_decoder.h"
#include "platform/runtime/form.h"
#include "platform/runtime/gdi_handles.h"
#include "platform/runtime/services.h"
#include "platform/win32/types.h"

namespace runtime::detail {

// The text of an edit box, or of a combo box's field, with its caret and selection.
struct EditState {
    win32::HWND hwnd = nullptr;
    std::string text;       // always valid UTF-8
    std::size_t caret = 0;  // byte offsets on code point boundaries
    std::size_t anchor = 0;
    int scroll = 0;         // pixels of text hidden at the left
    bool dragging = false;
    bool scrollPending = false;  // the caret moved: scroll at the next paint
};

struct ComboState {
    win32::HWND list = nullptr;  // the dropped-down list, nullptr while closed
    int chosen = -1;             // index of the entry shown, -1 for none
    int top = 0;                 // first entry visible in the list
    int hot = -1;                // entry under the pointer or moved to by keys
    bool draggingThumb = false;
    int thumbGrab = 0;
};

struct Control {
    std::shared_ptr<const FormDesc> form;  // keeps desc alive while a handler runs
    const ControlDesc* desc = nullptr;
    win32::HWND hwnd = nullptr;    // nullptr for transparent labels and the file dialog
    win32::HWND holder = nullptr;  // the window it lies in: the form or its group box
    win32::HFONT font = nullptr;
    std::string caption;           // labels, buttons, group boxes
    bool visible = true;           // transparent labels only; windows keep their own flag
    std::optional<win32::RECT> captionExtent;  // transparent labels: where the caption draws, once measured
    bool pressed = false;          // button held down
    PictureBytes picture;
    imaging::Pixels pixels;
    FileDialogFields dialog;
    std::unique_ptr<EditState> edit;    // edit boxes and combo boxes
    std::unique_ptr<ComboState> combo;  // combo boxes

    ControlKind kind() const { return desc->kind; }
    bool takesFocus() const {
        return kind() == ControlKind::Button || kind() == ControlKind::EditBox ||
               kind() == ControlKind::ComboBox;
    }
    // The window that takes the keyboard focus for this control.
    win32::HWND focusWindow() const { return edit ? edit->hwnd : hwnd; }
};

struct LoadedWindow {
    std::shared_ptr<const FormDesc> form;
    win32::HWND hwnd = nullptr;
    std::vector<std::shared_ptr<Control>> controls;  // in table order
    std::vector<Control*> labels;  // transparent labels, bottom of the stacking order first
    GdiObject background;          // the background picture stretched over the colour, or null
    GdiObject backgroundBrush;
    std::vector<win32::HWND> disabledWhileModal;  // re-enabled when this modal window goes
    bool modal = false;
    bool created = false;

    Control* find(std::string_view name) const;
};

}  // namespace runtime::detail
