#pragma once
// The windowing runtime's services: windows by form name, control properties by
// window and control name, and the program's run.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/picture_bytes.h"
#include "platform/win32/types.h"

namespace runtime {

// A control, always named together with its window (form name).
struct ControlRef {
    std::string_view window;
    std::string_view control;
};

enum class Modal { No, Yes };

// ---- the run ------------------------------------------------------------------
// Starts on threads what loading the start window will need, before the display is
// up: the registered forms' backgrounds, the decoding of the given pictures (which
// must stay valid to the end of the start window's load) and the fonts. loadStartWindow takes what
// it finds made, and starts the backgrounds itself when this was not called.
void prepareStartUp(std::span<const std::span<const std::uint8_t>> pictures);
void loadStartWindow(std::string_view form);
void runMessageLoop();  // returns when the run ends: no window is left, or endRun was asked
void setEndOfRunRoutine(std::function<void()> routine);
// Runs the end-of-run routine once, then ends the process with the code.
[[noreturn]] void exitProgram(int exitCode);
// For tests: runs the end-of-run routine once (as exitProgram does) without ending
// the process, and destroys every window left.
void endRunForTests();
// True once the run has ended (the last window went, or the desk was closed).
bool runEnded();

// ---- windows ------------------------------------------------------------------
// Not modal: returns once the window exists and its creation event has run.
// Modal: returns when the window has closed; meanwhile only its events are handled.
// Loading a loaded window brings it to the front and rebuilds nothing.
void loadWindow(std::string_view form, Modal modal);
void destroyWindow(std::string_view form);
bool isWindowLoaded(std::string_view form);
win32::HWND windowHandle(std::string_view form);  // nullptr when not loaded

// ---- control properties -----------------------------------------------------------
// readProperty / writeProperty take a property tag: Visible, Text, Picture, Dialog.
// A write into a window that is not loaded changes nothing; a read from it gives an empty value.
// Text is an edit box's text, a label's, transparent label's or button's caption, or a combo
// box's shown text (read only: inside its list-entry event, the entry just chosen). Writing
// an edit box's text raises its text-changed event. Picture bytes read back as written;
// undecodable bytes show nothing.
struct VisibleProperty {};
struct TextProperty {};
struct PictureProperty {};
struct DialogProperty {};
inline constexpr VisibleProperty Visible;
inline constexpr TextProperty Text;
inline constexpr PictureProperty Picture;
inline constexpr DialogProperty Dialog;

// The file-open dialog's fields.
enum class DialogKind { Open };
struct FileDialogFields {
    DialogKind kind = DialogKind::Open;
    std::string title;
    std::string fileName;
    std::string filter;   // "name|pattern|name|pattern"; a name without a pattern matches every file
    int filterIndex = 1;  // 1-based; beyond the filters present selects the first
};

bool readProperty(ControlRef control, VisibleProperty);
std::string readProperty(ControlRef control, TextProperty);
PictureBytes readProperty(ControlRef control, PictureProperty);
FileDialogFields readProperty(ControlRef control, DialogProperty);
void writeProperty(ControlRef control, VisibleProperty, bool visible);
void writeProperty(ControlRef control, TextProperty, std::string_view text);
void writeProperty(ControlRef control, PictureProperty, PictureBytes bytes);
void writeProperty(ControlRef control, DialogProperty, const FileDialogFields& fields);

// Shows the dialog; afterwards the file name is the chosen path, or as it was when cancelled.
void openFileDialog(ControlRef dialog);

// ---- other services ---------------------------------------------------------------
win32::HWND controlHandle(ControlRef control);  // the control's native window
std::string runDirectory();                  // the executable's directory, no trailing separator
// A path that names a file as it is reads that file; below the run directory a backslash
// separates, as the program builds its picture paths. Empty bytes when unreadable.
PictureBytes readWholeFile(std::string_view path);
std::string toText(std::int64_t value);      // decimal, "-" before a negative value
// A non-empty text selects the first entry that begins with it, ignoring ASCII case;
// none: the list stays. The empty text selects the empty entry. Raises no event.
void selectMatchingEntry(ControlRef comboBox, std::string_view text);
// 2 moves the control to the bottom of its siblings; other values leave it.
void setStackingOrder(ControlRef control, int position);

// Where runDirectory points; tests point it at a folder of their own.
void setRunDirectoryForTests(std::string directory);

}  // namespace runtime
