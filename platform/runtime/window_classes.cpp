/*
 * Registers the runtime's window classes from a table that pairs each name with its procedure, so
 * a further kind of window needs one more row.
 */
#include "platform/runtime/window_classes.h"

namespace runtime::detail {

// buildWindow calls this before each window it creates, not once at start-up, so it has to stay
// harmless when repeated.
void registerWindowClasses() {
    struct ClassRow {
        const char* name;
        win32::WNDPROC proc;
    };
    static constexpr ClassRow rows[] = {
        {FormClass, formProc},       {ButtonClass, buttonProc},   {EditClass, editProc},
        {ComboClass, comboProc},     {DropListClass, dropListProc}, {LabelClass, labelProc},
        {PictureClass, pictureProc}, {GroupClass, groupProc},
    };
    for (const auto& row : rows) {
        win32::WNDCLASSEXA wc;
        wc.lpfnWndProc = row.proc;
        wc.hInstance = win32::GetModuleHandleA(nullptr);
        wc.hCursor = win32::LoadCursorA(nullptr, win32::MAKEINTRESOURCEA(win32::IDC_ARROW));
        wc.lpszClassName = row.name;
        win32::RegisterClassExA(&wc);  // 0 when already registered, which is fine
    }
}

}  // namespace runtime::detail
